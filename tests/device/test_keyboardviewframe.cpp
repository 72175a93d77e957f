// The shown keyboard's view on its own: built into a frame of a window for a shipped model, built
// again for another, zoomed, and a view installed from outside.
#include "dragshowarea.h"
#include "fixedtext.h"
#include "hiddevicejoinframe.h"
#include "hidstructinfoall.h"
#include "keyboardbutcustom.h"
#include "keyboardviewframe.h"
#include "keyselectframe.h"
#include "testenv.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

hidStructInfoAll recordOf(std::string_view model)
{
    hidStructInfoAll r{};
    fixedtext::copy(r.modelKey, model);
    return r;
}

class KeyboardViewFrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        frame = new QWidget(&window);
        frame->setLayout(new QVBoxLayout);
        zoomLabel = new QLabel(&window);
        layout->addWidget(frame);
        layout->addWidget(zoomLabel);
        window.resize(900, 500);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kMustHappenMs));
        frameViews = std::make_unique<KeyboardViewFrame>(frame, zoomLabel);
    }

    QWidget window;
    QWidget *frame = nullptr;
    QLabel *zoomLabel = nullptr;
    std::unique_ptr<KeyboardViewFrame> frameViews;
};

// The view is made in one scrolling area of the frame, under its drag area; the page hears first
// that a view is installed, then that its keys are built; the key grid holds the keys by row.
// Built again, the earlier view and its drag area go and the scrolling area stays.
TEST_F(KeyboardViewFrameTest, BuildingShowsTheModelsKeysAndReplacesTheEarlierView)
{
    KeyboardViewFrame &frameViews = *this->frameViews;
    QStringList heard;
    QObject::connect(&frameViews, &KeyboardViewFrame::sigInstalled, [&] {
        heard << QStringLiteral("installed");
        EXPECT_NE(frameViews.view(), nullptr);
    });
    QObject::connect(&frameViews, &KeyboardViewFrame::sigKeysBuilt, [&] {
        heard << QStringLiteral("keys");
        EXPECT_FALSE(frameViews.keyButtons().isEmpty());
    });
    EXPECT_EQ(frameViews.keyLayer(), nullptr);
    EXPECT_TRUE(frameViews.keyButtons().isEmpty());

    frameViews.build(recordOf("TL68HE"));
    EXPECT_EQ(heard, (QStringList{QStringLiteral("installed"), QStringLiteral("keys")}));
    QPointer<hidDeviceJoinFrame> first = frameViews.view();
    QPointer<dragShowArea> firstDrag = frameViews.dragArea();
    ASSERT_TRUE(first && firstDrag);
    const QList<QScrollArea *> scrolls =
        frame->findChildren<QScrollArea *>(QStringLiteral("scrollArea_KeyboardView"));
    ASSERT_EQ(scrolls.size(), 1);
    EXPECT_TRUE(scrolls.first()->widget()->isAncestorOf(first));
    EXPECT_TRUE(scrolls.first()->widget()->isAncestorOf(firstDrag));
    EXPECT_EQ(frameViews.keyLayer(), first->keyLayer());

    const QList<keyboardButCustom *> keys = frameViews.keyButtons();
    ASSERT_EQ(keys.size(), KeyboardViewFrame::kRows * KeyboardViewFrame::kColumns);
    keyboardButCustom *grid[KeyboardViewFrame::kRows][KeyboardViewFrame::kColumns] = {};
    frameViews.copyKeyGrid(grid);
    for (int n = 0; n < keys.size(); ++n)
        EXPECT_EQ(grid[n / KeyboardViewFrame::kColumns][n % KeyboardViewFrame::kColumns], keys[n]) << n;
    EXPECT_EQ(frameViews.keyButtonMap().size(), first->keyLayer()->keyButtonMap().size());

    frameViews.build(recordOf("TL87"));
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(firstDrag.isNull());
    ASSERT_NE(frameViews.view(), nullptr);
    EXPECT_EQ(frame->findChildren<QScrollArea *>(QStringLiteral("scrollArea_KeyboardView")).size(), 1);
    frameViews.copyKeyGrid(grid);
    EXPECT_EQ(grid[0][0], frameViews.keyButtons().value(0));
}

// The zoom steps by 0.1 between 1.0 and 2.0 and shows its factor; a new view starts at 1.0.
TEST_F(KeyboardViewFrameTest, ZoomStaysBetweenOneAndTwoAndANewViewStartsUnzoomed)
{
    KeyboardViewFrame &views = *frameViews;
    views.build(recordOf("TL68HE"));
    EXPECT_EQ(zoomLabel->text(), QStringLiteral("1.0"));
    views.zoomOut();
    EXPECT_EQ(zoomLabel->text(), QStringLiteral("1.0"));
    EXPECT_FLOAT_EQ(views.view()->scale(), 1.0f);
    for (int step = 0; step < 14; ++step)
        views.zoomIn();
    EXPECT_EQ(zoomLabel->text(), QStringLiteral("2.0"));
    EXPECT_NEAR(views.view()->scale(), 2.0f, 0.01f);
    views.zoomOut();
    EXPECT_EQ(zoomLabel->text(), QStringLiteral("1.9"));
    EXPECT_NEAR(views.view()->scale(), 1.9f, 0.01f);

    views.build(recordOf("TL87"));
    EXPECT_EQ(zoomLabel->text(), QStringLiteral("1.0"));
    views.zoomIn();
    EXPECT_EQ(zoomLabel->text(), QStringLiteral("1.1"));
}

// A view installed from outside belongs to whoever installed it: the next build leaves it alone.
TEST_F(KeyboardViewFrameTest, AViewInstalledFromOutsideOutlivesTheNextBuild)
{
    KeyboardViewFrame &views = *frameViews;
    auto *own = new hidDeviceJoinFrame(&window);
    auto *ownDrag = new dragShowArea(&window);
    QPointer<hidDeviceJoinFrame> view = own;
    QSignalSpy installed(&views, &KeyboardViewFrame::sigInstalled);
    views.install(own, ownDrag);
    EXPECT_EQ(installed.count(), 1);
    EXPECT_EQ(views.view(), own);
    EXPECT_EQ(views.dragArea(), ownDrag);

    views.build(recordOf("TL68HE"));
    EXPECT_FALSE(view.isNull());
    EXPECT_NE(views.view(), own);
}

} // namespace
