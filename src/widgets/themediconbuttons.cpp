#include "themediconbuttons.h"

#include "themecolors.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QVariant>

namespace {

const char kNormalIcon[] = "tidelumenNormalIcon";
const char kHoverIcon[] = "tidelumenHoverIcon";
const char kCheckedIcon[] = "tidelumenCheckedIcon";
const char kWatched[] = "tidelumenIconWatched";

// The shape at `size` in `colour`. Scaled down, a thin stroke is left with no pixel fully covered
// and would show as a faint grey; its coverage is stretched so the densest pixels are opaque.
QIcon tinted(const QImage &shape, const QSize &size, const QColor &colour)
{
    QImage out = shape.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32);
    int densest = 0;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            densest = qMax(densest, qAlpha(out.pixel(x, y)));
    if (densest == 0)
        return QIcon();
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const int alpha = qMin(255, qAlpha(out.pixel(x, y)) * 255 / densest);
            out.setPixel(x, y, qRgba(colour.red(), colour.green(), colour.blue(), alpha));
        }
    }
    return QIcon(QPixmap::fromImage(out));
}

} // namespace

ThemedIconButtons::ThemedIconButtons(QObject *parent) : QObject(parent) {}

void ThemedIconButtons::apply(QAbstractButton *button, const QString &picture, const QColor &normal,
                              const QColor &hover)
{
    const QImage shape(picture);
    if (shape.isNull())
        return;
    button->setProperty("picture", picture);
    apply(button, shape, Look{normal, hover, QColor(), QColor()});
}

void ThemedIconButtons::apply(QAbstractButton *button, const QString &picture, const ThemeColors &theme)
{
    const QImage shape(picture);
    if (shape.isNull())
        return;
    button->setProperty("picture", picture);
    apply(button, shape, themeLook(button, theme));
}

void ThemedIconButtons::apply(QAbstractButton *button, const QImage &shape, const Look &look)
{
    const QSize size = shape.size().boundedTo(button->size());
    button->setProperty(kNormalIcon, tinted(shape, size, look.normal));
    button->setProperty(kHoverIcon, tinted(shape, size, look.hover));
    button->setProperty(kCheckedIcon,
                        look.checkedGround.isValid() ? tinted(shape, size, look.checkedShape) : QVariant());
    const QString type = QLatin1String(button->metaObject()->className());
    QString sheet = QStringLiteral("%1{border: none; background: transparent;}").arg(type);
    if (look.checkedGround.isValid())
        sheet += QStringLiteral("%1:checked{background: %2; border-radius: 6px;}")
                     .arg(type, ThemeColors::css(look.checkedGround));
    if (button->styleSheet() != sheet)
        button->setStyleSheet(sheet);
    button->setIconSize(size);
    showState(button, button->underMouse() || button->isDown());
    if (!button->property(kWatched).toBool()) {
        button->setProperty(kWatched, true);
        button->installEventFilter(this);
        // A button checked by its group (another one clicked) leaves the highlight.
        connect(button, &QAbstractButton::toggled, this,
                [button] { showState(button, button->underMouse()); });
    }
}

bool ThemedIconButtons::showsOwnPicture(const QAbstractButton *button)
{
    const qint64 shown = button->icon().cacheKey();
    for (const char *own : {kNormalIcon, kHoverIcon, kCheckedIcon}) {
        const QVariant icon = button->property(own);
        if (icon.isValid() && icon.value<QIcon>().cacheKey() == shown)
            return true;
    }
    return false;
}

QIcon ThemedIconButtons::shapeIn(const QImage &shape, const QSize &size, const QColor &colour)
{
    return tinted(shape, size, colour);
}

ThemedIconButtons::Look ThemedIconButtons::themeLook(const QAbstractButton *button, const ThemeColors &theme)
{
    Look look{ThemeColors::toColor(theme.TextDefaultColor), ThemeColors::toColor(theme.TextCheckedColor),
              QColor(), QColor()};
    if (button->isCheckable()) {
        look.checkedGround = checkedGround(theme);
        look.checkedShape = onCheckedGround(theme);
    }
    return look;
}

QColor ThemedIconButtons::checkedGround(const ThemeColors &theme)
{
    return ThemeColors::toColor(theme.TextCheckedColor);
}

QColor ThemedIconButtons::onCheckedGround(const ThemeColors &theme)
{
    QColor page = ThemeColors::toColor(theme.DeviceRightBgColor);
    page.setAlpha(255);
    return ThemeColors::readableOn(page, checkedGround(theme), 4.5);
}

ThemedIconButtons *ThemedIconButtons::of(QWidget *owner)
{
    auto *icons = owner->findChild<ThemedIconButtons *>(QString(), Qt::FindDirectChildrenOnly);
    return icons ? icons : new ThemedIconButtons(owner);
}

void ThemedIconButtons::showState(QAbstractButton *button, bool highlighted)
{
    const QVariant checked = button->property(kCheckedIcon);
    if (button->isChecked())
        button->setIcon((checked.isValid() ? checked : button->property(kHoverIcon)).value<QIcon>());
    else
        button->setIcon(button->property(highlighted ? kHoverIcon : kNormalIcon).value<QIcon>());
}

bool ThemedIconButtons::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseButtonPress:
        showState(button, true);
        break;
    case QEvent::Leave:
        showState(button, false);
        break;
    default:
        break;
    }
    return false;
}
