// A window with its own title bar fitted into less room than its design needs: the window takes
// no more than the room, the title bar stays, and the content keeps its design size in a scroll
// area.
#include "screenfit.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A dialog laid out like ours: a frame holding the title bar, then the body (a hidden part among
// it), 600x400 in all.
struct Dialog
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QFrame *title = nullptr;
    QFrame *body = nullptr;
    QLabel *hiddenPart = nullptr;
    QPushButton *close = nullptr;

    explicit Dialog(bool fixed)
    {
        auto *outer = new QVBoxLayout(window.get());
        outer->setContentsMargins(0, 0, 0, 0);
        auto *frame = new QFrame(window.get());
        outer->addWidget(frame);
        auto *column = new QVBoxLayout(frame);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        title = new QFrame(frame);
        title->setFixedHeight(40);
        close = new QPushButton(QStringLiteral("x"), title);
        new QHBoxLayout(title);
        title->layout()->addWidget(close);
        column->addWidget(title);
        body = new QFrame(frame);
        auto *bodyColumn = new QVBoxLayout(body);
        bodyColumn->addWidget(new QLabel(QStringLiteral("content"), body));
        hiddenPart = new QLabel(QStringLiteral("hidden"), body);
        bodyColumn->addWidget(hiddenPart);
        hiddenPart->hide();
        column->addWidget(body, 1);
        if (fixed)
            window->setFixedSize(600, 400);
        else
            window->setMinimumSize(600, 400);
    }
};

TEST(ScreenFit, ContentScrollsInsideAWindowThatFitsTheRoom)
{
    for (const bool fixed : {true, false}) {
        SCOPED_TRACE(fixed ? "fixed size" : "minimum size");
        Dialog d(fixed);
        const QRect room(100, 50, 500, 300);
        ASSERT_TRUE(screenfit::fitToRoom(d.window.get(), d.title, QSize(600, 400), room));
        EXPECT_EQ(d.window->minimumSize(), QSize(500, 300));
        if (fixed) {
            EXPECT_EQ(d.window->maximumSize(), QSize(500, 300));
        }
        d.window->show();
        EXPECT_EQ(d.window->size(), QSize(500, 300));
        EXPECT_EQ(d.window->pos(), room.topLeft());

        // The title bar stays outside the scrolling part, at full width.
        auto *scroll = d.window->findChild<QScrollArea *>(QStringLiteral("scrollArea_FitScreen"));
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->isAncestorOf(d.title));
        EXPECT_EQ(d.title->width(), 500);
        EXPECT_TRUE(d.close->isVisible());
        // The body keeps its design size (the window's 600 wide, 400 less the title bar) and scrolls.
        EXPECT_TRUE(scroll->isAncestorOf(d.body));
        EXPECT_EQ(d.body->size(), QSize(600, 360));
        EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
        EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
        EXPECT_FALSE(d.hiddenPart->isVisible()) << "a part hidden on purpose stays hidden";
    }
}

TEST(ScreenFit, AWindowThatFitsIsLeftAsItIs)
{
    Dialog d(true);
    EXPECT_FALSE(screenfit::fitToRoom(d.window.get(), d.title, QSize(600, 400), QRect(0, 0, 600, 400)));
    EXPECT_EQ(d.window->findChild<QScrollArea *>(), nullptr);
    EXPECT_EQ(d.window->minimumSize(), QSize(600, 400));
    // No room known (no screen): nothing to fit into.
    EXPECT_FALSE(screenfit::fitToRoom(d.window.get(), d.title, QSize(600, 400), QRect()));
}

} // namespace

namespace {

// A 300x200 pop-up asking for a place in a 1920x1050 room that starts at (0, 30) (a panel above).
struct PlaceCase
{
    const char *what;
    QPoint wanted;
    QSize size;
    QPoint placed;
};

TEST(ScreenFit, APopupIsKeptInTheRoomMovedOnlyAsFarAsItRunsOver)
{
    const QRect room(0, 30, 1920, 1050);
    const PlaceCase cases[] = {
        {"inside", {800, 400}, {300, 200}, {800, 400}},
        {"touching the right edge", {1620, 400}, {300, 200}, {1620, 400}},
        {"75 px past the right edge", {1695, 400}, {300, 200}, {1620, 400}},
        {"past the left edge", {-40, 400}, {300, 200}, {0, 400}},
        {"under the panel", {800, 10}, {300, 200}, {800, 30}},
        {"past the bottom", {800, 1000}, {300, 200}, {800, 880}},
        {"past a corner", {1800, 1000}, {300, 200}, {1620, 880}},
        {"wider than the room", {500, 400}, {2000, 200}, {0, 400}},
        {"taller than the room", {800, 400}, {300, 1200}, {800, 30}},
    };
    for (const PlaceCase &c : cases)
        EXPECT_EQ(screenfit::keepInRoom(c.wanted, c.size, room), c.placed) << c.what;
    EXPECT_EQ(screenfit::keepInRoom({1695, 400}, {300, 200}, QRect()), QPoint(1695, 400))
        << "no room to look at: left where it asked to be";
}

} // namespace
