// Zoomed to 2.0 in the smallest window, a full-size keyboard can be scrolled to its last key.
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dmainwidget.h"
#include "hiddevicejoinframe.h"
#include "hiddevicemanager.h"
#include "simulatedwindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

TEST(MainWindowZoom, ALargeKeyboardScrollsAtTheLargestZoom)
{
    SimulatedMainWindow sim("TL104", QStringLiteral(TL_OUTPUT_DIR)); // the keyboard pictures lie there
    DMainWidget &window = sim.window();
    window.resize(window.minimumSize());
    ASSERT_TRUE(sim.open());
    DDevicePage *page = sim.page;
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->findChild<hidDeviceJoinFrame *>() != nullptr; },
                                testenv::kMustHappenMs));
    auto *bigger = page->findChild<QAbstractButton *>(QStringLiteral("pushButton_MoreBig"));
    auto *factor = page->findChild<QLabel *>(QStringLiteral("label_Multiple"));
    ASSERT_NE(factor, nullptr);
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(clickShown(bigger));
    EXPECT_EQ(factor->text().toStdString(), "2.0");

    auto *scroll = page->findChild<QScrollArea *>(QStringLiteral("scrollArea_KeyboardView"));
    ASSERT_NE(scroll, nullptr) << "the keyboard view sits in a scroll area";
    auto *space =
        page->findChild<hidDeviceJoinFrame *>()->findChild<QWidget *>(QStringLiteral("frame_hidSpace"));
    ASSERT_NE(space, nullptr);
    // The zoomed view is laid out once the event loop runs.
    (void)QTest::qWaitFor([&] { return space->width() > scroll->viewport()->width(); },
                          testenv::kMustHappenMs);
    const QSize viewport = scroll->viewport()->size();
    ASSERT_GT(space->width(), viewport.width()) << "the test needs a keyboard wider than the frame";
    // Scrolled to the end, the right edge of the keyboard comes into view.
    const auto bottomRight = [&] {
        return space->mapTo(scroll->viewport(), QPoint(space->width() - 1, space->height() - 1));
    };
    // The user drags the scroll bars shown to their ends, again while the zoomed view is still laid
    // out (a bar appears once its direction overflows).
    (void)QTest::qWaitFor(
        [&] {
            for (QScrollBar *bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()}) {
                if (testui::shownToUser(bar) && bar->isEnabled())
                    bar->setValue(bar->maximum());
            }
            return scroll->viewport()->rect().contains(bottomRight());
        },
        testenv::kMustHappenMs);
    EXPECT_TRUE(scroll->viewport()->rect().contains(bottomRight()))
        << bottomRight().x() << "," << bottomRight().y() << " in " << viewport.width() << "x"
        << viewport.height();
    window.grab().save(QStringLiteral(TL_SHOT_DIR "/zoom-2.0-TL104-scrolled.png"));
}

// The zoom buttons step by 0.1 from 1.0 to 2.0 and the keyboard view follows; a click past either
// end changes nothing.
TEST(MainWindowZoom, StepsStopAtOneAndTwo)
{
    SimulatedMainWindow sim("TL104", QStringLiteral(TL_OUTPUT_DIR));
    ASSERT_TRUE(sim.open());
    DDevicePage *page = sim.page;
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->findChild<hidDeviceJoinFrame *>() != nullptr; },
                                testenv::kMustHappenMs));
    auto *view = page->findChild<hidDeviceJoinFrame *>();
    auto *bigger = page->findChild<QAbstractButton *>(QStringLiteral("pushButton_MoreBig"));
    auto *smaller = page->findChild<QAbstractButton *>(QStringLiteral("pushButton_MoreSmall"));
    auto *factor = page->findChild<QLabel *>(QStringLiteral("label_Multiple"));
    ASSERT_NE(factor, nullptr);
    ASSERT_TRUE(clickShown(smaller));
    EXPECT_EQ(factor->text(), QStringLiteral("1.0"));
    EXPECT_FLOAT_EQ(view->scale(), 1.0f);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(clickShown(bigger));
    EXPECT_EQ(factor->text(), QStringLiteral("2.0"));
    EXPECT_NEAR(view->scale(), 2.0f, 1e-4);
    ASSERT_TRUE(clickShown(bigger));
    EXPECT_EQ(factor->text(), QStringLiteral("2.0"));
    EXPECT_NEAR(view->scale(), 2.0f, 1e-4);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(clickShown(smaller));
    EXPECT_EQ(factor->text(), QStringLiteral("1.0"));
    ASSERT_TRUE(clickShown(smaller));
    EXPECT_EQ(factor->text(), QStringLiteral("1.0"));
    EXPECT_NEAR(view->scale(), 1.0f, 1e-4);
}
