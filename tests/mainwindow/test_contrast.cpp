// Text stays readable in every theme: the main window, the profile drop-down list and the title
// bar, then every page and dialog, are rendered, and for each visible text the contrast ratio
// (WCAG 2) between its background (the most frequent colour of its area) and its text (the colour
// of its area that differs most from that background) is computed from the pixels drawn. On the
// same pages no text is drawn in a weight thinner than normal (a style sheet's numeric weight is a
// CSS one, so a Qt weight written there comes out thin). The page walk also opens every list with a
// choice, scrolls every pane to its end and opens every menu (its entries read on their rows); on
// all of it no text is cut or lies over another, no widget is laid out lower than it needs, the
// tab row's, key-type row's and close crosses' pictures stand out by 3:1, no scroll bar is left in
// the desktop's colours, and every scroll-bar handle stands out from its track by 3:1. Every other
// control is found by walking the widgets (widgetchecks.h): each picture button, each check-box and
// radio indicator checked and unchecked, each slider handle, and the checked button of each choice
// against the others stand out by 3:1, and each open list's rows are as high as the lists' sheet
// makes them. Run offscreen and, as its own test, on an X server with a window manager, where the
// pixels are read from the screen.
#include "accessiblenames.h"
#include "contrastcheck.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "devicepageprobe.h"
#include "dmainwidget.h"
#include "hiddevicemanager.h"
#include "simulatedwindow.h"
#include "testenv.h"
#include "textfit.h"
#include "themecolors.h"
#include "themedviews.h"
#include "widgetchecks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

using contrastcheck::contrast;
using contrastcheck::describe;
using contrastcheck::read;
using contrastcheck::Reading;

// The visible texts of `root`: labels with plain text, buttons and combo boxes.
QList<QWidget *> textWidgets(QWidget *root)
{
    QList<QWidget *> out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root) || w->width() < 4 || w->height() < 4)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (!label->text().trimmed().isEmpty() && !label->text().contains(QLatin1Char('<')))
                out << w;
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (!button->text().trimmed().isEmpty())
                out << w;
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (!combo->currentText().isEmpty())
                out << w;
        }
    }
    return out;
}

constexpr double kText = 4.5;
constexpr double kIcon = 3.0; // non-text controls: the window buttons

class ThemeContrast : public testing::TestWithParam<int>
{
};

TEST_P(ThemeContrast, TextIsReadableInTheWindowTheDropDownAndTheTitleBar)
{
    const int theme = GetParam();
    DDataManager *dm = DDataManager::getInstance();
    QSettings(dm->userConfigPath() + QStringLiteral("/QuelmoConfig.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("Theme/selectThemeIndex"), theme);
    dm->setBgImageUsing(false);
    {
        SimulatedMainWindow sim("TL87", QStringLiteral(TL_OUTPUT_DIR)); // the keyboard pictures lie there
        DMainWidget &window = sim.window();
        window.resize(1400, 860);
        ASSERT_TRUE(sim.open());
        auto *page = sim.page;
        ASSERT_TRUE(QTest::qWaitFor([&] { return devicepage::currentCard(*page) != nullptr; },
                                    testenv::kMustHappenMs));
        const QImage shot = window.grab().toImage();
        shot.save(QStringLiteral(TL_SHOT_DIR "/theme-%1.png").arg(theme));

        for (QWidget *w : textWidgets(&window)) {
            const QRect area(w->mapTo(&window, QPoint(0, 0)), w->size());
            const Reading r = read(shot, area);
            EXPECT_GE(r.ratio, kText) << w->metaObject()->className() << " " << w->objectName().toStdString()
                                      << ": " << describe(r).toStdString();
        }
        for (const char *name :
             {"pushButton_Setting", "pushButton_Min", "pushButton_Max", "pushButton_Close"}) {
            auto *button = window.findChild<QWidget *>(QLatin1String(name));
            ASSERT_NE(button, nullptr) << name;
            const Reading r = read(shot, QRect(button->mapTo(&window, QPoint(0, 0)), button->size()));
            EXPECT_GE(r.ratio, kIcon) << name << ": " << describe(r).toStdString();
        }

        // The profile list opened: every entry, the one under the pointer and the others.
        auto *combo = window.findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
        ASSERT_NE(combo, nullptr);
        combo->addItem(QStringLiteral("Second profile"));
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }, testenv::kMustHappenMs));
        const QImage list = view->grab().toImage();
        list.save(QStringLiteral(TL_SHOT_DIR "/theme-%1-list.png").arg(theme));
        for (int row = 0; row < combo->count(); ++row) {
            const Reading r = read(list, view->visualRect(view->model()->index(row, 0)));
            EXPECT_GE(r.ratio, kText) << "list entry " << row << ": " << describe(r).toStdString();
        }
        combo->hidePopup();
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeContrast, testing::Range(0, 5));

QString nameOf(const QWidget *w)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

// Texts drawn in `shown` whose font is thinner than normal.
QStringList thinTexts(QWidget *shown)
{
    QStringList out;
    QList<QWidget *> all = shown->findChildren<QWidget *>();
    all.prepend(shown);
    for (QWidget *w : all) {
        if ((!w->isVisibleTo(shown) && w != shown) || w->window() != shown->window())
            continue;
        w->ensurePolished();
        if (w->font().weight() < QFont::Normal)
            out << QStringLiteral("%1: weight %2").arg(nameOf(w)).arg(w->font().weight());
    }
    return out;
}

struct TextArea
{
    QString what;
    QRect rect;      // in `shown`
    QRgb foreground; // the colour the widget draws its text in
};

// The areas of `shown` that carry text, with what names them: labels with plain text, buttons,
// combo boxes, filled-in fields and the rows of lists.
QList<TextArea> textAreas(QWidget *shown)
{
    QList<TextArea> out;
    // Only the part that is not clipped away by a parent (scrolled out, slid aside) is read.
    auto add = [&](QWidget *w, const QRect &local, const QString &what) {
        const QRect seen = local.intersected(w->visibleRegion().boundingRect());
        // A sliver left at a scrolled pane's edge shows a border, not the text: it is read once
        // scrolled into sight.
        if (seen.width() >= 4 && seen.height() >= 4 && seen.height() * 2 >= local.height())
            out.append({what, QRect(w->mapTo(shown, seen.topLeft()), seen.size()),
                        w->palette().color(w->foregroundRole()).rgb()});
    };
    QList<QWidget *> all = shown->findChildren<QWidget *>();
    all.prepend(shown);
    for (QWidget *w : all) {
        if ((!w->isVisibleTo(shown) && w != shown) || w->window() != shown->window() || !w->isEnabled() ||
            w->width() < 4 || w->height() < 4)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (!label->text().trimmed().isEmpty() && label->textFormat() != Qt::RichText &&
                !label->text().contains(QLatin1Char('<')))
                add(w, w->rect(),
                    nameOf(w) + QStringLiteral(" \"") + label->text().left(30) + QLatin1Char('"'));
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (!button->text().trimmed().isEmpty())
                add(w, w->rect(),
                    nameOf(w) + QStringLiteral(" \"") + button->text().left(30) + QLatin1Char('"'));
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (!combo->currentText().isEmpty())
                add(w, w->rect(),
                    nameOf(w) + QStringLiteral(" \"") + combo->currentText().left(30) + QLatin1Char('"'));
        } else if (auto *field = qobject_cast<QLineEdit *>(w)) {
            if (!field->text().isEmpty())
                add(w, w->rect(),
                    nameOf(w) + QStringLiteral(" \"") + field->text().left(30) + QLatin1Char('"'));
        } else if (auto *menu = qobject_cast<QMenu *>(w)) {
            // Each entry on its row, in the colour the menu draws its texts in.
            for (QAction *action : menu->actions()) {
                if (action->isVisible() && !action->isSeparator() && !action->text().isEmpty())
                    add(w, menu->actionGeometry(action),
                        QStringLiteral("%1 entry \"%2\"").arg(nameOf(w), action->text()));
            }
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            if (!view->model())
                continue;
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
                const QRect r = view->visualRect(index).intersected(view->viewport()->rect());
                if (r.height() >= 4 && !index.data().toString().isEmpty())
                    add(view->viewport(), r,
                        QStringLiteral("%1 row \"%2\"").arg(nameOf(view), index.data().toString()));
            }
        }
    }
    return out;
}

// Contrast faults of `shown` as drawn in `image`: texts below 4.5:1, a progress fill below 3:1
// against its track.
QStringList dimAreas(QWidget *shown, const QImage &image)
{
    QStringList out;
    for (const TextArea &area : textAreas(shown)) {
        const Reading r = contrastcheck::readText(image, area.rect, area.foreground);
        if (r.ratio < kText)
            out << QStringLiteral("%1: %2").arg(area.what, describe(r));
    }
    for (QProgressBar *bar : shown->findChildren<QProgressBar *>()) {
        if (!bar->isVisibleTo(shown) || bar->value() <= bar->minimum() || bar->value() >= bar->maximum())
            continue;
        const QPoint origin = bar->mapTo(shown, QPoint(0, 0));
        const double done = double(bar->value() - bar->minimum()) / (bar->maximum() - bar->minimum());
        const int y = origin.y() + bar->height() / 2;
        const QRgb fill = image.pixel(origin.x() + int(bar->width() * done / 2), y) | 0xff000000u;
        const QRgb track = image.pixel(origin.x() + int(bar->width() * (1 + done) / 2), y) | 0xff000000u;
        if (contrast(fill, track) < kIcon)
            out << QStringLiteral("%1: fill %2 on track %3: %4")
                       .arg(nameOf(bar), QColor(fill).name(), QColor(track).name())
                       .arg(contrast(fill, track), 0, 'f', 2);
    }
    return out;
}

// Picture buttons a user finds the page's parts by: the tab row, the key-type row and each dialog's
// close cross. Their shape must stand out from what is drawn behind it by 3:1 (non-text contrast).
QStringList dimPictures(QWidget *shown, const QImage &image)
{
    static const QSet<QString> tabs = {
        QStringLiteral("toolButton_CustomKey"),   QStringLiteral("toolButton_TriggerSetting"),
        QStringLiteral("toolButton_SeniorKey"),   QStringLiteral("toolButton_LightConfig"),
        QStringLiteral("toolButton_Performance"), QStringLiteral("toolButton_MacroDialog")};
    QStringList out;
    for (QAbstractButton *button : shown->findChildren<QAbstractButton *>()) {
        // A disabled button may be drawn faint on purpose (the close cross during an update).
        if (!button->isVisibleTo(shown) || button->window() != shown->window() || !button->text().isEmpty() ||
            !button->isEnabled())
            continue;
        // The key types are the checkable picture buttons of one group on the key page.
        bool typeRow = false;
        for (const QObject *o = button->parent(); o && !typeRow; o = o->parent())
            typeRow = o->inherits("DCustomKeysPage") && button->group() && button->isCheckable();
        if (!tabs.contains(button->objectName()) && !typeRow &&
            button->objectName() != QLatin1String("pushButton_Close"))
            continue;
        const Reading r = read(image, QRect(button->mapTo(shown, QPoint(0, 0)), button->size()));
        if (r.ratio < kIcon)
            out << QStringLiteral("%1 picture: %2").arg(nameOf(button), describe(r));
    }
    return out;
}

// Scroll bars drawn by the desktop style (a white bar across a dark page): no sheet above them
// gives their colours.
QStringList unthemedScrollBars(QWidget *shown)
{
    QStringList out;
    for (QScrollBar *bar : shown->window()->findChildren<QScrollBar *>()) {
        if (!bar->isVisible() || bar->window() != shown->window())
            continue;
        bool themed = qApp->styleSheet().contains(QLatin1String("QScrollBar"));
        for (const QWidget *w = bar; w && !themed; w = w->parentWidget())
            themed = w->styleSheet().contains(QLatin1String("QScrollBar"));
        if (!themed)
            out << QStringLiteral("%1 %2: a scroll bar in the desktop's colours")
                       .arg(nameOf(bar->parentWidget()), bar->orientation() == Qt::Horizontal
                                                             ? QStringLiteral("across")
                                                             : QStringLiteral("down"));
    }
    return out;
}

// Scroll-bar handles that do not stand out from their track by 3:1 (non-text contrast): the
// handle is the control a user finds and drags, read at its centre and at the centre of the longer
// stretch of track beside it.
QStringList dimScrollBars(QWidget *shown, const QImage &image)
{
    QStringList out;
    for (QScrollBar *bar : shown->window()->findChildren<QScrollBar *>()) {
        if (!bar->isVisible() || bar->window() != shown->window() || bar->maximum() <= bar->minimum())
            continue;
        const QStyleOptionSlider opt = controlcontrast::sliderOption(bar);
        auto rect = [&](QStyle::SubControl part) {
            return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
        };
        const QRect handle = rect(QStyle::SC_ScrollBarSlider);
        const QRect before = rect(QStyle::SC_ScrollBarSubPage), after = rect(QStyle::SC_ScrollBarAddPage);
        const QRect track =
            before.width() * before.height() >= after.width() * after.height() ? before : after;
        if (handle.isEmpty() || track.width() < 2 || track.height() < 2)
            continue;
        const QRect seen = bar->visibleRegion().boundingRect();
        if (!seen.contains(handle.center()) || !seen.contains(track.center()))
            continue;
        const QRgb h = image.pixel(bar->mapTo(shown, handle.center())) | 0xff000000u;
        const QRgb t = image.pixel(bar->mapTo(shown, track.center())) | 0xff000000u;
        if (contrast(h, t) < kIcon)
            out << QStringLiteral("%1 %2: scroll handle %3 on track %4: %5")
                       .arg(nameOf(bar->parentWidget()),
                            bar->orientation() == Qt::Horizontal ? QStringLiteral("across")
                                                                 : QStringLiteral("down"),
                            QColor(h).name(), QColor(t).name())
                       .arg(contrast(h, t), 0, 'f', 2);
    }
    return out;
}

// What the screen shows of `shown`: on an X server the screen's own pixels (what the server and the
// window manager made of the window and the pop-ups over it), offscreen the widget's rendering.
QImage pictureOf(QWidget *shown)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return shown->grab().toImage();
    QCoreApplication::processEvents();
    QApplication::sync();
    const QPoint at = shown->mapToGlobal(QPoint(0, 0));
    return shown->screen()->grabWindow(0, at.x(), at.y(), shown->width(), shown->height()).toImage();
}

// The height the program's list sheet gives a row of an open list.
int listRowHeight()
{
    const QRegularExpression item(QStringLiteral("QAbstractItemView::item\\{[^}]*height:\\s*(\\d+)px"));
    const QRegularExpressionMatch m =
        item.match(ThemeColors::comboListSheet(DDataManager::getInstance()->getThemeColors()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// An open drop-down list: its rows as drawn, each as high as the program's lists make them.
QStringList lowRows(QWidget *shown, QMap<QString, int> *lists)
{
    QStringList out;
    auto *combo = shown->parentWidget() ? qobject_cast<QComboBox *>(shown->parentWidget()) : nullptr;
    if (!combo || !shown->isWindow())
        return out;
    lists->insert(combo->objectName(), combo->count());
    QAbstractItemView *view = combo->view();
    for (int row = 0; row < combo->count(); ++row) {
        const QRect r =
            view->visualRect(view->model()->index(row, combo->modelColumn(), combo->rootModelIndex()));
        if (!r.intersects(view->viewport()->rect()) || r.bottom() > view->viewport()->height())
            continue;
        if (r.height() < listRowHeight())
            out << QStringLiteral("list %1 row \"%2\": %3 px high, the lists' rows are %4")
                       .arg(combo->objectName(), combo->itemText(row))
                       .arg(r.height())
                       .arg(listRowHeight());
    }
    return out;
}

class PageContrast : public testing::TestWithParam<int>
{
};

// Every page and dialog, opened as the user opens them, in each theme.
TEST_P(PageContrast, EveryPageAndDialogIsReadableAndBoldWhereAsked)
{
    const int theme = GetParam();
    qputenv("TIDELUMEN_SIMULATE", "TL68HE,TL87");
    DDataManager *dm = DDataManager::getInstance();
    QSettings(dm->userConfigPath() + QStringLiteral("/QuelmoConfig.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("Theme/selectThemeIndex"), theme);
    const QString appDirWas = dm->applicationDirPath();
    dm->setApplicationDirPath(QStringLiteral(TL_OUTPUT_DIR)); // the keyboard pictures lie there

    ASSERT_GT(listRowHeight(), 0) << "the lists' sheet gives their rows no height";
    QStringList thin, dim, cut, unnamed, views;
    QSet<QString> thinSeen; // a widget is named once, in the first view that shows it
    QSet<QString> dimSeen, cutSeen, unnamedSeen;
    // What the walk covered: the lists opened with their entries, and each control measured.
    QMap<QString, int> lists;
    QMap<QString, controlcontrast::Measure> measured;
    const QString platform = QGuiApplication::platformName();
    themedviews::walk([&](const QString &where, QWidget *shown) {
        views << where;
        const QImage image = pictureOf(shown);
        image.save(QStringLiteral(TL_SHOT_DIR "/views-%1-%2-%3.png")
                       .arg(platform)
                       .arg(theme)
                       .arg(where)
                       .replace(QLatin1Char(' '), QLatin1Char('-')));
        QStringList faults = lowRows(shown, &lists);
        for (const controlcontrast::Measure &m : widgetchecks::run(shown, image)) {
            const QString key = m.kind + QLatin1Char(' ') + m.what.section(QLatin1Char(':'), 0, 0);
            if (!measured.contains(key) || m.ratio < measured.value(key).ratio)
                measured.insert(key, m);
            if (m.ratio < widgetchecks::least(m.kind))
                faults << QStringLiteral("%1 %2").arg(m.kind, m.what);
        }
        for (const QString &f : faults) {
            if (!dimSeen.contains(f))
                dimSeen.insert(f), dim << where + QStringLiteral(": ") + f;
        }
        for (const QString &f : thinTexts(shown)) {
            if (!thinSeen.contains(f))
                thinSeen.insert(f), thin << where + QStringLiteral(": ") + f;
        }
        for (const QString &f : dimAreas(shown, image) + dimPictures(shown, image) +
                                    unthemedScrollBars(shown) + dimScrollBars(shown, image)) {
            if (!dimSeen.contains(f))
                dimSeen.insert(f), dim << where + QStringLiteral(": ") + f;
        }
        for (const QString &f : textfit::windowFitProblems(shown)) {
            if (!cutSeen.contains(f))
                cutSeen.insert(f), cut << where + QStringLiteral(": ") + f;
        }
        for (const QString &f : accessiblenames::unnamedIconControls(shown)) {
            if (!unnamedSeen.contains(f))
                unnamedSeen.insert(f), unnamed << where + QStringLiteral(": ") + f;
        }
    });
    dm->setApplicationDirPath(appDirWas);
    qunsetenv("TIDELUMEN_SIMULATE");

    // The coverage, for the record: lists with their entries, and per kind of control how many were
    // measured and the lowest ratio.
    QStringList coverage;
    QStringList listed;
    for (auto it = lists.cbegin(); it != lists.cend(); ++it)
        listed << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
    coverage << QStringLiteral("%1, theme %2: %3 lists opened: %4")
                    .arg(platform)
                    .arg(theme)
                    .arg(lists.size())
                    .arg(listed.join(QStringLiteral(", ")));
    for (const char *kind : {"icon", "indicator", "handle", "group", "painted", "painted-known"}) {
        int count = 0;
        const controlcontrast::Measure *lowest = nullptr;
        for (const controlcontrast::Measure &m : qAsConst(measured)) {
            if (m.kind != QLatin1String(kind))
                continue;
            ++count;
            if (!lowest || m.ratio < lowest->ratio)
                lowest = &m;
        }
        coverage << QStringLiteral("  %1: %2 measured, lowest %3")
                        .arg(QLatin1String(kind))
                        .arg(count)
                        .arg(lowest ? lowest->what : QStringLiteral("-"));
    }
    // Each painted widget class with its lowest reading.
    QMap<QString, const controlcontrast::Measure *> paintedLowest;
    for (const controlcontrast::Measure &m : qAsConst(measured)) {
        if (!m.kind.startsWith(QLatin1String("painted")))
            continue;
        const QString cls = m.what.section(QLatin1Char(' '), 0, 0);
        if (!paintedLowest.contains(cls) || m.ratio < paintedLowest.value(cls)->ratio)
            paintedLowest.insert(cls, &m);
    }
    for (auto it = paintedLowest.cbegin(); it != paintedLowest.cend(); ++it)
        coverage << QStringLiteral("    painted %1: lowest %2").arg(it.key(), it.value()->what);
    std::cout << coverage.join(QLatin1Char('\n')).toStdString() << std::endl;
    QFile record(QStringLiteral(TL_SHOT_DIR "/walk-coverage-%1-%2.txt").arg(platform).arg(theme));
    if (record.open(QIODevice::WriteOnly | QIODevice::Text))
        record.write(coverage.join(QLatin1Char('\n')).toUtf8() + '\n');

    for (const char *view : {"virtual keyboard", "macro editor", "advanced keys", "language list", "about",
                             "firmware information", "firmware update", "tray menu", "Performance"})
        EXPECT_TRUE(views.contains(QLatin1String(view))) << view << " was not reached";
    EXPECT_TRUE(thin.isEmpty()) << "drawn thin:\n" << thin.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dim.isEmpty()) << "too little contrast:\n" << dim.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(cut.isEmpty()) << "texts cut or overlapping:\n" << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(unnamed.isEmpty()) << "read without a name:\n"
                                   << unnamed.join(QLatin1Char('\n')).toStdString();
    // Each list with a choice was opened: the profiles (three made on the way) on the device page and
    // the key page, on the key pages the macros and the advanced keys, and the languages.
    for (const char *list : {"comboBox_profileList", "comboBox_Profile", "comboBox_Macro",
                             "comboBox_SeniorKeys", "comboBox_Language"}) {
        const bool opened = std::any_of(views.cbegin(), views.cend(), [list](const QString &v) {
            return v.endsWith(QStringLiteral(": list ") + QLatin1String(list));
        });
        EXPECT_TRUE(opened) << "the list " << list << " was not opened; views:\n"
                            << views.join(QLatin1Char('\n')).toStdString();
    }
    // And each menu: the profile row's and a macro row's.
    for (const char *menu :
         {"main window: menu pushButton_ProfileOperate", "macro editor: menu pushButton_MacroOperate"})
        EXPECT_TRUE(views.contains(QLatin1String(menu))) << menu << " was not opened";
}

INSTANTIATE_TEST_SUITE_P(Themes, PageContrast, testing::Range(0, 5));

} // namespace
