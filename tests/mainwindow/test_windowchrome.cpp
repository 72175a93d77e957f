// The frameless window's chrome on a plain window: the zones along its edges, a drag on its title
// area and on its edges.
#include "testenv.h"
#include "windowchrome.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(WindowChromeZones, ResizeZonesInTheirOrder)
{
    const QRect win(QPoint(100, 100), QPoint(899, 599));
    using D = WindowChrome;
    const struct
    {
        QPoint p;
        D::ResizeDirection d;
    } rows[] = {
        {{100, 100}, D::LEFTTOP},
        {{104, 104}, D::LEFTTOP},
        {{105, 105}, D::NONE},
        {{105, 104}, D::UP},
        {{899, 599}, D::RIGHTBOTTOM},
        {{100, 599}, D::LEFTBOTTOM},
        {{899, 100}, D::RIGHTTOP},
        {{102, 300}, D::LEFT},
        {{897, 300}, D::RIGHT},
        {{500, 101}, D::UP},
        {{500, 598}, D::DOWN},
        {{105, 300}, D::NONE},
        {{99, 300}, D::NONE},
        {{500, 300}, D::NONE},
        // Each side test looks at one coordinate only.
        {{102, 50}, D::LEFT},
    };
    for (const auto &r : rows)
        EXPECT_EQ(D::zoneAt(win, r.p), r.d) << r.p.x() << "," << r.p.y();
}

// A press at `from` and a drag to `to` (global points), as the window hands them to the chrome.
struct DragCase
{
    const char *name;
    QPoint from, to;
    QRect expected;
};

TEST(WindowChromeDrag, TheTitleMovesTheWindowAndAnEdgeResizesItDownToItsMinimum)
{
    const QRect start(QPoint(100, 100), QSize(400, 300));
    const DragCase cases[] = {
        {"title area", {300, 110}, {350, 160}, start.translated(50, 50)},
        {"right edge", {499, 250}, {559, 250}, QRect(start.topLeft(), QSize(460, 300))},
        {"bottom edge", {300, 399}, {300, 419}, QRect(start.topLeft(), QSize(400, 320))},
        {"left edge past the minimum width",
         {100, 250},
         {450, 250},
         QRect(QPoint(300, 100), QSize(200, 300))},
        {"top-left corner", {100, 100}, {90, 80}, QRect(QPoint(90, 80), QSize(410, 320))},
        {"neither title nor edge", {300, 250}, {350, 300}, start},
    };
    for (const DragCase &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setMinimumSize(200, 100);
        window.setGeometry(start);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kMustHappenMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.geometry() == start; }, testenv::kMustHappenMs));
        WindowChrome chrome(&window, [](const QPoint &pos) { return pos.y() < 30; });
        auto send = [&](QEvent::Type type, const QPoint &global, Qt::MouseButtons buttons) {
            QMouseEvent event(type, window.mapFromGlobal(global), global,
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                              Qt::NoModifier);
            if (type == QEvent::MouseButtonPress)
                EXPECT_TRUE(chrome.press(&event));
            else if (type == QEvent::MouseMove)
                chrome.move(&event);
            else
                chrome.release(&event);
        };
        send(QEvent::MouseButtonPress, c.from, Qt::LeftButton);
        send(QEvent::MouseMove, c.to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, c.to, Qt::NoButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == c.expected; }, testenv::kMustHappenMs))
            << window.geometry().x() << "," << window.geometry().y() << " " << window.geometry().width()
            << "x" << window.geometry().height();
        // After the release a move only changes the cursor.
        send(QEvent::MouseMove, c.to + QPoint(30, 30), Qt::NoButton);
        EXPECT_EQ(window.geometry(), c.expected);
    }
}

} // namespace
