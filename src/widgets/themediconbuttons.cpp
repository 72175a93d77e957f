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
    const QSize size = shape.size().boundedTo(button->size());
    button->setProperty("picture", picture);
    button->setProperty(kNormalIcon, tinted(shape, size, normal));
    button->setProperty(kHoverIcon, tinted(shape, size, hover));
    button->setStyleSheet(QStringLiteral("%1{border: none; background: transparent;}")
                              .arg(QLatin1String(button->metaObject()->className())));
    button->setIconSize(size);
    showState(button, button->underMouse() || button->isDown() || button->isChecked());
    if (!button->property(kWatched).toBool()) {
        button->setProperty(kWatched, true);
        button->installEventFilter(this);
        // A button checked by its group (another one clicked) leaves the highlight.
        connect(button, &QAbstractButton::toggled, this,
                [button](bool on) { showState(button, on || button->underMouse()); });
    }
}

void ThemedIconButtons::apply(QAbstractButton *button, const QString &picture, const ThemeColors &theme)
{
    apply(button, picture, ThemeColors::toColor(theme.TextDefaultColor),
          ThemeColors::toColor(theme.TextCheckedColor));
}

ThemedIconButtons *ThemedIconButtons::of(QWidget *owner)
{
    auto *icons = owner->findChild<ThemedIconButtons *>(QString(), Qt::FindDirectChildrenOnly);
    return icons ? icons : new ThemedIconButtons(owner);
}

void ThemedIconButtons::showState(QAbstractButton *button, bool highlighted)
{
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
        showState(button, button->isChecked());
        break;
    default:
        break;
    }
    return false;
}
