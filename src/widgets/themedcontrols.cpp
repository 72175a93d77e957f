#include "themedcontrols.h"

#include "ddatamanager.h"
#include "slidercustomwidget.h"
#include "themecolors.h"
#include "themediconbuttons.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QWidget>

namespace {

// What this file adds to a widget's own sheet starts here; the rest is the page's.
const QString kMark = QStringLiteral("/*theme controls*/");
// The one-colour shape a button showed before it was themed here.
const char kShape[] = "tidelumenControlShape";
// The combo box's sheet its open list last took.
const char kListSheet[] = "tidelumenControlListSheet";
// The picture made here for a button with a text.
const char kTinted[] = "tidelumenControlTinted";

QString ownSheet(const QWidget *w)
{
    const QString sheet = w->styleSheet();
    const int at = sheet.indexOf(kMark);
    return at < 0 ? sheet : sheet.left(at);
}

// The page's sheet with `added` after it (a later rule of one sheet wins over an earlier one).
void addToSheet(QWidget *w, const QString &added)
{
    const QString sheet = ownSheet(w) + kMark + added;
    if (sheet != w->styleSheet())
        w->setStyleSheet(sheet);
}

// A picture of one colour (its pixels differ in coverage only): a shape to be drawn in the theme's
// colours. A picture of several colours (a logo, a keyboard) is left as it is.
bool oneColour(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QColor first;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 160)
                continue;
            const QColor c = QColor::fromRgb(p);
            if (!first.isValid())
                first = c;
            else if (qAbs(c.red() - first.red()) + qAbs(c.green() - first.green()) +
                         qAbs(c.blue() - first.blue()) >
                     60)
                return false;
        }
    }
    return first.isValid();
}

// The first picture the button's own sheet draws (the one shown when nothing happens to it).
QImage sheetPicture(const QAbstractButton *button)
{
    static const QRegularExpression url(QStringLiteral("image\\s*:\\s*url\\(\\s*([^)\\s]+)\\s*\\)"));
    const QRegularExpressionMatch m = url.match(ownSheet(button));
    return m.hasMatch() ? QImage(m.captured(1).remove(QLatin1Char('"'))) : QImage();
}

QColor opaque(const QString &components)
{
    QColor c = ThemeColors::toColor(components);
    c.setAlpha(255);
    return c;
}

// A checkable button of a choice (one of a group, exclusive), not an indicator.
bool choice(const QAbstractButton *button)
{
    return button->isCheckable() && button->group() && button->group()->exclusive() &&
           !qobject_cast<const QCheckBox *>(button) && !qobject_cast<const QRadioButton *>(button);
}

void themePicture(QAbstractButton *button, const ThemeColors &c)
{
    // A page's own themed pictures (the tab row, the title bar) are its own.
    if (button->property("picture").isValid() && !button->property(kShape).isValid())
        return;
    QImage shape = sheetPicture(button);
    const bool fromSheet = !shape.isNull();
    // The picture the page last gave the button, or the one kept from it when the button shows
    // what was made here.
    const bool ownIcon =
        !button->icon().isNull() && (button->property(kTinted).toLongLong() == button->icon().cacheKey() ||
                                     ThemedIconButtons::showsOwnPicture(button));
    if (!fromSheet) {
        if (ownIcon && button->property(kShape).isValid())
            shape = button->property(kShape).value<QImage>();
        else if (!button->icon().isNull())
            shape = button->icon().pixmap(button->iconSize()).toImage();
    }
    if (shape.isNull() || !oneColour(shape))
        return;
    button->setProperty(kShape, shape);
    if (!button->text().trimmed().isEmpty()) {
        // Beside a text, the picture takes the text's colour: it is read with it.
        if (fromSheet)
            return;
        button->ensurePolished();
        const QColor text = button->palette().color(button->foregroundRole());
        button->setIcon(ThemedIconButtons::shapeIn(shape, button->iconSize(), text));
        button->setProperty(kTinted, button->icon().cacheKey());
        return;
    }
    button->setProperty("picture", QStringLiteral("themed"));
    ThemedIconButtons::of(button->window())->apply(button, shape, ThemedIconButtons::themeLook(button, c));
}

void themeIndicator(QAbstractButton *button, const ThemeColors &c)
{
    const bool box = qobject_cast<QCheckBox *>(button) != nullptr;
    const QString type = box ? QStringLiteral("QCheckBox") : QStringLiteral("QRadioButton");
    // An empty ring when unchecked, filled inside when checked, in the theme's text colours, as large
    // as the pictures they replace (13 px). Each state is named, as the pages name theirs: a later
    // rule wins only over one as specific.
    const QString ring =
        QStringLiteral("width: 5px; height: 5px; padding: 2px; border: 2px solid %1; border-radius: %2;"
                       " background: transparent; background-clip: content; image: none;"
                       " border-image: none;")
            .arg(ThemeColors::css(c.TextDefaultColor), box ? QStringLiteral("3px") : QStringLiteral("6px"));
    addToSheet(button, QStringLiteral("%1::indicator{%2}%1::indicator:unchecked{%2}"
                                      "%1::indicator:checked{%2 border-color: %3; background: %3;}")
                           .arg(type, ring, ThemeColors::css(c.TextCheckedColor)));
}

void themeSlider(QSlider *slider, const ThemeColors &c)
{
    const QString handle = ThemeColors::css(ThemedControls::handleColour(c));
    const QString track = ThemeColors::css(ThemedControls::trackColour(c));
    QString sheet;
    for (const char *way : {"horizontal", "vertical"})
        sheet += QStringLiteral("QSlider::groove:%3{background: %1; border: none; border-image: none;}"
                                "QSlider::add-page:%3{background: %1; border-image: none;}"
                                "QSlider::sub-page:%3{background: %2; border-image: none;}"
                                "QSlider::handle:%3{background: %2; border-image: none; image: none;"
                                " border-radius: 8px;}")
                     .arg(track, handle, QLatin1String(way));
    addToSheet(slider, sheet);
}

// A text button of a choice: the checked one on a ground of its own.
void themeChoice(QAbstractButton *button, const ThemeColors &c)
{
    addToSheet(button,
               QStringLiteral("QAbstractButton:checked{background-color: %1; color: %2; border-radius: 8px;}")
                   .arg(ThemeColors::css(ThemedIconButtons::checkedGround(c)),
                        ThemeColors::css(ThemedIconButtons::onCheckedGround(c))));
}

// The open list draws its rows as a list, with the rules the combo box's sheet gives its items
// (their height and colours); the menu-like rows Qt picks for some styles take the desktop's.
void themeList(QComboBox *combo)
{
    if (!qobject_cast<const QStyledItemDelegate *>(combo->itemDelegate()))
        combo->setItemDelegate(new QStyledItemDelegate(combo));
    // The list is a window of its own, which did not always follow a sheet set on the combo box
    // after it was made: it takes the sheet again whenever that has changed.
    const QVariant listSheet = combo->property(kListSheet);
    if (listSheet.isValid() && listSheet.toString() == combo->styleSheet())
        return;
    combo->setProperty(kListSheet, combo->styleSheet());
    QAbstractItemView *view = combo->view();
    for (QWidget *w : {view->window(), static_cast<QWidget *>(view), view->viewport()}) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
}

// The chevrons our combo boxes' sheets draw their arrow with, made for a dark ground.
const QString kArrowClosed = QStringLiteral(":/images/publicIco/comboxDef.png");
const QString kArrowOpen = QStringLiteral(":/images/publicIco/comboxSel.png");

bool drawsOurArrow(const QComboBox *combo)
{
    for (const QWidget *w = combo; w; w = w->parentWidget()) {
        if (ownSheet(w).contains(kArrowClosed))
            return true;
    }
    return qApp->styleSheet().contains(kArrowClosed);
}

// The one-colour picture `resource` in `colour`, as a file a style sheet can name; empty when it
// cannot be made. The files stay in the program's data folder for the next start: one per picture
// and colour, and the themes have few colours. (A temporary folder would outlive a killed program.)
QString pictureFile(const QString &resource, const QColor &colour)
{
    // Every combo box shown asks again: the file is looked for once per picture and colour.
    static QHash<QString, QString> made;
    const QString data = DDataManager::getInstance()->appDataPath();
    const QString key =
        data + QLatin1Char('\n') + resource + QLatin1Char('\n') + colour.name(QColor::HexArgb);
    if (made.contains(key))
        return made.value(key);
    // A quote would end the sheet's url() early.
    if (data.isEmpty() || data.contains(QLatin1Char('"')))
        return QString();
    const QDir folder(data + QStringLiteral("/controls"));
    if (!folder.mkpath(QStringLiteral(".")))
        return QString();
    const QString path = folder.filePath(
        QStringLiteral("%1-%2.png")
            .arg(QFileInfo(resource).completeBaseName(), colour.name(QColor::HexArgb).mid(1)));
    if (!QFileInfo(path).isFile()) {
        const QImage shape(resource);
        if (shape.isNull())
            return QString();
        const QImage tinted =
            ThemedIconButtons::shapeIn(shape, shape.size(), colour).pixmap(shape.size()).toImage();
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !tinted.save(&file, "PNG") || !file.commit())
            return QString();
    }
    made.insert(key, path);
    return path;
}

// The drop-down arrow in the combo box's text colour, which its sheet makes readable on its ground.
void themeArrow(QComboBox *combo)
{
    if (!drawsOurArrow(combo))
        return;
    combo->ensurePolished();
    const QColor text = combo->palette().color(combo->foregroundRole());
    const QString closed = pictureFile(kArrowClosed, text);
    const QString open = pictureFile(kArrowOpen, text);
    // Without the files the page's own arrow stays.
    if (closed.isEmpty() || open.isEmpty())
        return;
    addToSheet(combo,
               QStringLiteral("QComboBox::down-arrow, QComboBox::down-arrow:hover{border-image: url(\"%1\");}"
                              "QComboBox::down-arrow:on{border-image: url(\"%2\");}")
                   .arg(closed, open));
}

void themeWidget(QWidget *w, const ThemeColors &c)
{
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        themeArrow(combo);
        themeList(combo);
    } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
        themeIndicator(static_cast<QAbstractButton *>(w), c);
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        themePicture(button, c);
        // A swatch (a choice drawn in its own colour) keeps its colour.
        if (choice(button) && !button->property("picture").isValid() &&
            (!button->text().trimmed().isEmpty() || !ownSheet(button).contains(QLatin1String("background"))))
            themeChoice(button, c);
    } else if (auto *slider = qobject_cast<QSlider *>(w)) {
        themeSlider(slider, c);
    } else if (auto *stepped = qobject_cast<sliderCustomWidget *>(w)) {
        stepped->setHandleColor(ThemedControls::handleColour(c));
        stepped->setGrooveColor(ThemedControls::trackColour(c));
        stepped->setTickColor(ThemedControls::trackColour(c));
    }
}

ThemedControls *s_instance = nullptr;

} // namespace

ThemedControls::ThemedControls(QObject *parent) : QObject(parent) {}

ThemedControls *ThemedControls::install()
{
    if (!s_instance) {
        s_instance = new ThemedControls(qApp);
        qApp->installEventFilter(s_instance);
        connect(s_instance, &QObject::destroyed, [] { s_instance = nullptr; });
    }
    return s_instance;
}

void ThemedControls::retheme()
{
    if (!s_instance)
        return;
    for (QWidget *top : QApplication::topLevelWidgets())
        s_instance->themeTree(top);
}

QColor ThemedControls::trackColour(const ThemeColors &theme)
{
    return opaque(theme.DeviceSliderHorizontalVerticalColor);
}

QColor ThemedControls::handleColour(const ThemeColors &theme)
{
    // Well past 3:1: the handle is drawn as a glow, lighter towards its rim.
    return ThemeColors::readableOn(opaque(theme.DeviceSliderEllipseColor), trackColour(theme), 4.5);
}

void ThemedControls::themeTree(QWidget *root)
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : qAsConst(widgets))
        themeWidget(w, c);
}

void ThemedControls::themePending()
{
    m_scheduled = false;
    const QList<QPointer<QWidget>> pending = m_pending;
    m_pending.clear();
    QSet<QWidget *> roots;
    for (const QPointer<QWidget> &w : pending) {
        if (w)
            roots.insert(w);
    }
    // A widget shown with its window is themed with it.
    for (QWidget *w : qAsConst(roots)) {
        bool inner = false;
        for (QWidget *p = w->parentWidget(); p && !inner; p = p->parentWidget())
            inner = roots.contains(p);
        if (!inner)
            themeTree(w);
    }
}

bool ThemedControls::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        // A list may be opened as soon as its combo box is shown: it is ready by then.
        if (auto *combo = qobject_cast<QComboBox *>(watched))
            themeList(combo);
        // The rest once the page has set its own sheets (some do so while being shown).
        m_pending.append(static_cast<QWidget *>(watched));
        if (!m_scheduled) {
            m_scheduled = true;
            QTimer::singleShot(0, this, &ThemedControls::themePending);
        }
    }
    return QObject::eventFilter(watched, event);
}
