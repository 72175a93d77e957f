#pragma once

#include <QPoint>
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

// Where a box of `size` that asks for the top left corner `wanted` lies inside `room`: moved only as
// far as it runs past an edge (a box larger than the room keeps its top left corner in it). An
// empty room leaves it where it asked to be.
QPoint keepInRoom(const QPoint &wanted, const QSize &size, const QRect &room);

// Moves the pop-up window `popup` to `wanted` (global), kept inside the available geometry of the
// screen the spot lies on. Returns how far it was moved away from `wanted`.
QPoint placePopup(QWidget *popup, const QPoint &wanted);

// Moves the window `dialog` so that it is centred over the window `over` (both as the window
// system frames them), kept inside the room of `over`'s screen. Done at once and again once the
// event loop has run, when a dialog just shown has taken its final size and `over` its place.
void centreOver(QWidget *dialog, const QWidget *over);

} // namespace screenfit
