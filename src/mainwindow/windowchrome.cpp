#include "windowchrome.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Width of the resize band along each edge, in pixels.
constexpr int kZone = 4;

Qt::CursorShape cursorFor(WindowChrome::ResizeDirection d)
{
    switch (d) {
    case WindowChrome::UP:
    case WindowChrome::DOWN:
        return Qt::SizeVerCursor;
    case WindowChrome::LEFT:
    case WindowChrome::RIGHT:
        return Qt::SizeHorCursor;
    case WindowChrome::LEFTTOP:
    case WindowChrome::RIGHTBOTTOM:
        return Qt::SizeFDiagCursor;
    case WindowChrome::LEFTBOTTOM:
    case WindowChrome::RIGHTTOP:
        return Qt::SizeBDiagCursor;
    case WindowChrome::NONE:
        break;
    }
    return Qt::ArrowCursor;
}

Qt::Edges edgesFor(WindowChrome::ResizeDirection d)
{
    switch (d) {
    case WindowChrome::UP:
        return Qt::TopEdge;
    case WindowChrome::DOWN:
        return Qt::BottomEdge;
    case WindowChrome::LEFT:
        return Qt::LeftEdge;
    case WindowChrome::RIGHT:
        return Qt::RightEdge;
    case WindowChrome::LEFTTOP:
        return Qt::LeftEdge | Qt::TopEdge;
    case WindowChrome::LEFTBOTTOM:
        return Qt::LeftEdge | Qt::BottomEdge;
    case WindowChrome::RIGHTBOTTOM:
        return Qt::RightEdge | Qt::BottomEdge;
    case WindowChrome::RIGHTTOP:
        return Qt::RightEdge | Qt::TopEdge;
    case WindowChrome::NONE:
        break;
    }
    return {};
}

// A Wayland client cannot place its own window; the compositor moves and resizes it instead.
bool compositorPlacesWindows()
{
    static const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return wayland;
}

} // namespace

WindowChrome::WindowChrome(QWidget *window, std::function<bool(const QPoint &)> inTitleArea)
    : m_window(window), m_inTitleArea(std::move(inTitleArea))
{
    m_window->setMouseTracking(true);
    m_window->setCursor(Qt::ArrowCursor);
}

WindowChrome::ResizeDirection WindowChrome::zoneAt(const QRect &window, const QPoint &global)
{
    const int x = global.x();
    const int y = global.y();
    const bool left = window.left() <= x && x <= window.left() + kZone;
    const bool right = window.right() - kZone <= x && x <= window.right();
    const bool top = window.top() <= y && y <= window.top() + kZone;
    const bool bottom = window.bottom() - kZone <= y && y <= window.bottom();
    if (left && top)
        return LEFTTOP;
    if (right && bottom)
        return RIGHTBOTTOM;
    if (left && bottom)
        return LEFTBOTTOM;
    if (right && top)
        return RIGHTTOP;
    if (left)
        return LEFT;
    if (right)
        return RIGHT;
    if (top)
        return UP;
    if (bottom)
        return DOWN;
    return NONE;
}

bool WindowChrome::isMaximised() const
{
    return m_window->isMaximized() || m_window->isFullScreen();
}

QRect WindowChrome::globalRect() const
{
    // A top-level widget's geometry is already in screen coordinates.
    return m_window->isWindow() ? m_window->geometry()
                                : QRect(m_window->mapToGlobal(QPoint(0, 0)), m_window->size());
}

void WindowChrome::setCursorShape(Qt::CursorShape shape)
{
    if (shape == m_cursorShape)
        return;
    m_cursorShape = shape;
    m_window->setCursor(shape);
}

void WindowChrome::pointerAt(const QPoint &global)
{
    // Runs for every mouse move of the program: a few comparisons, and the cursor only on change.
    if (m_leftPressed)
        return;
    setCursorShape(cursorFor(isMaximised() ? NONE : zoneAt(globalRect(), global)));
}

void WindowChrome::toggleMaximised()
{
    if (isMaximised()) {
        m_window->showNormal();
        setCursorShape(Qt::ArrowCursor);
    } else {
        m_window->showMaximized();
    }
}

bool WindowChrome::press(QMouseEvent *event)
{
    m_dragging = false;
    if (event->button() != Qt::LeftButton)
        return event->button() == Qt::RightButton;
    const bool maximised = isMaximised();
    m_leftPressed = true;
    m_pressGlobal = event->globalPos();
    m_pressGeometry = m_window->geometry();
    m_direction = maximised ? NONE : zoneAt(globalRect(), event->globalPos());
    const bool inTitle = m_direction == NONE && m_inTitleArea(event->pos());
    QWindow *handle = m_window->windowHandle();
    if (compositorPlacesWindows() && handle && !maximised) {
        if (m_direction != NONE)
            handle->startSystemResize(edgesFor(m_direction));
        else if (inTitle)
            handle->startSystemMove();
        m_leftPressed = false;
        m_direction = NONE;
        return true;
    }
    if (inTitle) {
        m_dragOffset = event->globalPos() - m_window->frameGeometry().topLeft();
        m_dragging = true;
        event->accept();
    }
    return true;
}

bool WindowChrome::doubleClick(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_inTitleArea(event->pos()))
        return false;
    toggleMaximised();
    event->accept();
    return true;
}

bool WindowChrome::move(QMouseEvent *event)
{
    const QPoint g = event->globalPos();
    const bool maximised = isMaximised();
    if (!m_leftPressed) {
        m_direction = maximised ? NONE : zoneAt(globalRect(), g);
        setCursorShape(cursorFor(m_direction));
        return false;
    }
    if (m_dragging) {
        if (!maximised)
            m_window->move(g - m_dragOffset);
        event->accept();
        return true;
    }
    if (maximised || m_direction == NONE)
        return true;
    // Each dragged edge follows the mouse until the window reaches its minimum size; the opposite
    // edge stays where it is.
    const QPoint d = g - m_pressGlobal;
    QRect r = m_pressGeometry;
    const bool left = m_direction == LEFT || m_direction == LEFTTOP || m_direction == LEFTBOTTOM;
    const bool right = m_direction == RIGHT || m_direction == RIGHTTOP || m_direction == RIGHTBOTTOM;
    const bool top = m_direction == UP || m_direction == LEFTTOP || m_direction == RIGHTTOP;
    const bool bottom = m_direction == DOWN || m_direction == LEFTBOTTOM || m_direction == RIGHTBOTTOM;
    if (left)
        r.setLeft(qMin(r.left() + d.x(), r.right() + 1 - m_window->minimumWidth()));
    if (right)
        r.setRight(qMax(r.right() + d.x(), r.left() - 1 + m_window->minimumWidth()));
    if (top)
        r.setTop(qMin(r.top() + d.y(), r.bottom() + 1 - m_window->minimumHeight()));
    if (bottom)
        r.setBottom(qMax(r.bottom() + d.y(), r.top() - 1 + m_window->minimumHeight()));
    if (r != m_window->geometry())
        m_window->setGeometry(r);
    return true;
}

void WindowChrome::release(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_leftPressed = false;
    m_dragging = false;
    if (m_direction != NONE) {
        setCursorShape(Qt::ArrowCursor);
        m_direction = NONE;
    }
}
