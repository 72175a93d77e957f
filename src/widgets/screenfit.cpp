#include "screenfit.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

namespace screenfit {

namespace {

// The room a screen leaves for windows. The offscreen platform (rendering without a display) has a
// nominal 800x600 screen that no one looks at: nothing to fit into there.
QRect roomOf(const QScreen *screen)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {};
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QRect roomFor(const QWidget *window)
{
    return roomOf(window ? window->screen() : nullptr);
}

bool fitToScreen(QWidget *window, QWidget *titleBar, const QSize &designSize)
{
    return fitToRoom(window, titleBar, designSize, roomFor(window));
}

bool fitToRoom(QWidget *window, QWidget *titleBar, const QSize &designSize, const QRect &room)
{
    if (!window || !titleBar || room.isEmpty() ||
        (designSize.width() <= room.width() && designSize.height() <= room.height()))
        return false;
    QWidget *frame = titleBar->parentWidget();
    auto *layout = frame ? qobject_cast<QBoxLayout *>(frame->layout()) : nullptr;
    const int titleIndex = layout ? layout->indexOf(titleBar) : -1;
    if (titleIndex < 0)
        return false;

    // Laid out at the design size first: what lies below the title bar then shows how much room
    // the content needs, which the scroll area keeps for it.
    const bool fixed = window->minimumSize() == window->maximumSize();
    if (fixed)
        window->setFixedSize(designSize);
    else
        window->resize(designSize);
    // A window not shown yet gets no resize events, so its layouts are applied from the window down
    // to the title bar's frame by hand.
    QList<QWidget *> chain;
    for (QWidget *w = frame; w; w = w->parentWidget()) {
        chain.prepend(w);
        if (w == window)
            break;
    }
    for (QWidget *w : qAsConst(chain)) {
        if (w->layout())
            w->layout()->setGeometry(w->contentsRect());
    }
    QRect body;
    for (int i = titleIndex + 1; i < layout->count(); ++i)
        body |= layout->itemAt(i)->geometry();

    auto *scroll = new QScrollArea(frame);
    scroll->setObjectName(QStringLiteral("scrollArea_FitScreen"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("widget_FitScreenContents"));
    auto *column = new QVBoxLayout(contents);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(layout->spacing());
    while (layout->count() > titleIndex + 1) {
        QLayoutItem *item = layout->takeAt(titleIndex + 1);
        if (QLayout *inner = item->layout()) {
            // Adding a layout moves its widgets along.
            inner->setParent(nullptr);
            column->addLayout(inner);
            continue;
        }
        // A widget keeps whether it was hidden on purpose across the new parent.
        if (QWidget *w = item->widget())
            w->setParent(contents);
        column->addItem(item);
    }
    contents->setMinimumSize(body.size());
    scroll->setWidget(contents);
    // setWidget makes the contents paint a background of their own; the window's shows through.
    contents->setAutoFillBackground(false);
    layout->addWidget(scroll, 1);

    const QSize fitted = designSize.boundedTo(room.size());
    if (fixed) {
        window->setFixedSize(fitted);
    } else {
        window->setMinimumSize(window->minimumSize().boundedTo(room.size()));
        window->resize(fitted);
    }
    window->move(room.topLeft());
    return true;
}

QPoint keepInRoom(const QPoint &wanted, const QSize &size, const QRect &room)
{
    if (room.isEmpty())
        return wanted;
    // Past the right or bottom edge first, so that a box larger than the room ends at its top left.
    const int x = qMax(room.left(), qMin(wanted.x(), room.right() + 1 - size.width()));
    const int y = qMax(room.top(), qMin(wanted.y(), room.bottom() + 1 - size.height()));
    return {x, y};
}

QPoint placePopup(QWidget *popup, const QPoint &wanted)
{
    if (!popup)
        return {};
    // The screen the pop-up would mostly lie on.
    const QScreen *screen = QGuiApplication::screenAt(QRect(wanted, popup->size()).center());
    if (!screen)
        screen = QGuiApplication::screenAt(wanted);
    const QPoint placed = keepInRoom(wanted, popup->size(), roomOf(screen));
    popup->move(placed);
    return placed - wanted;
}

namespace {
void centreNow(QWidget *dialog, const QWidget *over)
{
    const QRect frame = over->frameGeometry();
    const QSize size = dialog->frameGeometry().size();
    const QPoint wanted =
        frame.topLeft() + QPoint((frame.width() - size.width()) / 2, (frame.height() - size.height()) / 2);
    // The frame's corner is asked for; move() places the frame where it is given.
    dialog->move(keepInRoom(wanted, size, roomFor(over)));
}
} // namespace

void centreOver(QWidget *dialog, const QWidget *over)
{
    if (!dialog || !over)
        return;
    centreNow(dialog, over);
    QTimer::singleShot(0, dialog, [dialog, guard = QPointer<const QWidget>(over)] {
        if (guard)
            centreNow(dialog, guard);
    });
}

} // namespace screenfit
