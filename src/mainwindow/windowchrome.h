#pragma once

#include <QPoint>
#include <QRect>

#include <functional>

class QMouseEvent;
class QWidget;

// The frameless window's own chrome: the resize zones along its edges and the cursor they show, a
// drag on the title area that moves the window, a drag on an edge that resizes it (the compositor
// does both on Wayland), and the maximise/restore of the title bar. The window forwards its mouse
// events; where its title area is, it says itself.
class WindowChrome
{
public:
    enum ResizeDirection
    {
        UP = 0,
        DOWN,
        LEFT,
        RIGHT,
        LEFTTOP,
        LEFTBOTTOM,
        RIGHTBOTTOM,
        RIGHTTOP,
        NONE
    };

    // `inTitleArea` tells whether a point in the window's coordinates lies on its title bar.
    WindowChrome(QWidget *window, std::function<bool(const QPoint &)> inTitleArea);

    // Zone test of a global point against a window rectangle (global coordinates).
    static ResizeDirection zoneAt(const QRect &window, const QPoint &global);

    // A mouse move anywhere in the program, at a global position: the cursor shows the zone there.
    void pointerAt(const QPoint &global);
    // The window's mouse events; true when the chrome took the event.
    bool press(QMouseEvent *event);
    bool move(QMouseEvent *event);
    void release(QMouseEvent *event);
    bool doubleClick(QMouseEvent *event);
    // The title bar's maximise button: maximises, or restores a maximised window.
    void toggleMaximised();
    bool isMaximised() const;
    // Shows `shape` over the window (set only on change: this runs for every mouse move).
    void setCursorShape(Qt::CursorShape shape);

private:
    QRect globalRect() const;

    QWidget *m_window;
    std::function<bool(const QPoint &)> m_inTitleArea;
    QPoint m_dragOffset;
    bool m_dragging = false;
    bool m_leftPressed = false;
    ResizeDirection m_direction = NONE;
    QRect m_pressGeometry;
    QPoint m_pressGlobal;
    Qt::CursorShape m_cursorShape = Qt::ArrowCursor;
};
