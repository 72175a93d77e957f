// A picture of the device page with two cards and an open keyboard's view on the trigger tab,
// written to the build folder for a person to look at. The page is reached the way a user reaches
// it: a main window over two simulated keyboards, its own listing showing both cards and the first
// keyboard's view, the trigger tab clicked and a band dragged over the first keys.
#include "dragshowarea.h"
#include "pagewindow.h"
#include "thinscrollbars.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

class DevicePagePicture : public PageWindowTest
{
};

TEST_F(DevicePagePicture, CardsAndViewOnTheTriggerTab)
{
    const QString dir = QStringLiteral(TL_OUTPUT_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_NO_FATAL_FAILURE(open("TL68HE,TL87"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return devicepage::cardsInListOrder(*page).size() >= 2; },
                                testenv::kMustHappenMs))
        << "the page lists " << devicepage::cardsInListOrder(*page).size() << " keyboards";

    ASSERT_TRUE(click("toolButton_TriggerSetting"));
    auto *area = page->findChild<dragShowArea *>();
    ASSERT_TRUE(testui::usable(area));
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(area, QPoint(200, 60));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(400, 120));
    ASSERT_TRUE(thinscrollbars::waitUntilThemed(*page));
    EXPECT_TRUE(page->grab().save(dir + QStringLiteral("/devicepage_trigger.png")));
}
