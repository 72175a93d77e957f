#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace screenfit {

// The room a window has on its screen (the primary screen before it is shown): the screen's
// available geometry, in device-independent pixels. Empty where there is no screen to look at.
QRect roomFor(const QWidget *window);

// For a window laid out at `designSize` with its own title bar `titleBar`: when that size does
// not fit into `room`, the window is made no larger than the room and everything below the title
// bar goes into a scroll area that keeps the design's size, so that the title bar and its
// buttons stay in reach and the rest scrolls. A window with a fixed size keeps a fixed (smaller)
// size; any other gets a minimum size that fits. Returns true when the window was fitted.
bool fitToRoom(QWidget *window, QWidget *titleBar, const QSize &designSize, const QRect &room);

// The same, in the room of the window's screen.
bool fitToScreen(QWidget *window, QWidget *titleBar, const QSize &designSize);

} // namespace screenfit
