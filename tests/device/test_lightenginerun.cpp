// The light engine's run on its own: a page in a window, shown, hidden, its window minimised, the
// page moved to another window, and a page that is its own window.
#include "lightdealmain.h"
#include "lightenginerun.h"
#include "testenv.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

class LightEngineRunTest : public testing::Test
{
protected:
    void SetUp() override
    {
        page = new QWidget(&window);
        (new QVBoxLayout(&window))->addWidget(page);
        run = std::make_unique<LightEngineRun>(&engine, page);
        window.resize(300, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kMustHappenMs));
    }

    lightDealMain engine;
    QWidget window;
    QWidget *page = nullptr;
    std::unique_ptr<LightEngineRun> run;
};

// The engine counts as on screen only while the page is shown in a window that is not minimised.
TEST_F(LightEngineRunTest, OnScreenFollowsThePageAndItsWindowsState)
{
    EXPECT_TRUE(engine.isOnScreen());
    page->hide();
    EXPECT_FALSE(engine.isOnScreen());
    page->show();
    EXPECT_TRUE(engine.isOnScreen());

    window.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(engine.isOnScreen());
    window.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(engine.isOnScreen());

    // Restored while the page is hidden: still resting.
    page->hide();
    window.setWindowState(Qt::WindowMinimized);
    window.setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(engine.isOnScreen());
}

// Moved into another window, the page follows that window's state, no longer the first one's.
TEST_F(LightEngineRunTest, APageMovedToAnotherWindowFollowsThatWindow)
{
    QWidget other;
    (new QVBoxLayout(&other))->addWidget(page);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other, testenv::kMustHappenMs));
    page->show();
    EXPECT_TRUE(engine.isOnScreen());

    window.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(engine.isOnScreen());
    other.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(engine.isOnScreen());
    other.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(engine.isOnScreen());
}

// A page shown as its own window is minimised with it, and shown again when restored.
TEST(LightEngineRun, APageThatIsItsOwnWindowRestsWhileMinimised)
{
    lightDealMain engine;
    QWidget page;
    LightEngineRun run(&engine, &page);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, testenv::kMustHappenMs));
    EXPECT_TRUE(engine.isOnScreen());
    page.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(engine.isOnScreen());
    page.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(engine.isOnScreen());
}

} // namespace
