// The status bar's battery on its own: its widgets, fed with status reports as a keyboard sends them.
#include "batteryitem.h"
#include "batterystatus.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class BatteryStatusTest : public testing::Test
{
protected:
    // A report from the shown keyboard, serial "SN1", of `model`.
    void report(int charging, int electricity, int keyboardMode,
                const QString &model = QStringLiteral("TL68HE"))
    {
        battery.report(charging, electricity, keyboardMode, 0, QStringLiteral("SN1"), QStringLiteral("SN1"),
                       model);
    }

    BatteryItem gauge;
    QLabel charging;
    QLabel mode;
    BatteryStatus battery{{&gauge, &charging, &mode}};
};

// One report on a fresh status bar: what the gauge, the charging mark and the link's name show.
TEST_F(BatteryStatusTest, ReportShowsLevelMarkAndLink)
{
    struct Case
    {
        const char *name;
        int charging;
        int electricity;
        int keyboardMode;
        const char *model;
        bool gaugeShown;
        bool markShown;
        bool percentShown;
        bool animating;
        int level; // -1: left to the animation
        const char *link;
    };
    const Case cases[] = {
        {"discharging by receiver", 0, 37, 1, "TL68HE", true, false, true, false, 37, "2.4G"},
        {"full on cable", 2, 80, 0, "TL68HE", true, true, true, false, 100, "USB"},
        {"charging", 1, 40, 0, "TL104", true, true, false, true, -1, "USB"},
        {"cabled-only model", 1, 40, 0, "TL87", false, false, false, true, -1, "USB"},
        {"cabled-only model, full", 2, 0, 0, "TL87", false, false, true, false, 100, "USB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BatteryItem gauge;
        QLabel charging;
        QLabel mode;
        BatteryStatus status({&gauge, &charging, &mode});
        gauge.setBatteryLevel(60);
        status.report(c.charging, c.electricity, c.keyboardMode, 0, QStringLiteral("SN1"),
                      QStringLiteral("SN1"), QString::fromLatin1(c.model));
        EXPECT_EQ(!gauge.isHidden(), c.gaugeShown);
        EXPECT_EQ(!charging.isHidden(), c.markShown);
        EXPECT_EQ(gauge.isPercentTextVisible(), c.percentShown);
        EXPECT_EQ(status.isAnimating(), c.animating);
        EXPECT_EQ(gauge.batteryLevel(), c.level < 0 ? 60 : c.level);
        EXPECT_EQ(mode.text(), QString::fromLatin1(c.link));
    }
}

// Reports of another keyboard, or of one its receiver has lost, leave the bar as it was.
TEST_F(BatteryStatusTest, ReportOfAnotherOrUnreachedKeyboardIsIgnored)
{
    report(0, 55, 1);
    battery.report(0, 12, 1, 0, QStringLiteral("SN2"), QStringLiteral("SN1"), QStringLiteral("TL68HE"));
    battery.report(1, 12, 1, 1, QStringLiteral("SN1"), QStringLiteral("SN1"), QStringLiteral("TL68HE"));
    EXPECT_EQ(gauge.batteryLevel(), 55);
    EXPECT_FALSE(battery.isAnimating());
    EXPECT_TRUE(charging.isHidden());
}

// While charging the gauge fills from empty over and over; further charging reports do not
// start it from empty again, and the first report that is not charging ends it at the real level.
TEST_F(BatteryStatusTest, ChargingAnimatesUntilAReportEndsIt)
{
    report(1, 40, 0);
    ASSERT_TRUE(battery.isAnimating());
    battery.step();
    battery.step();
    EXPECT_EQ(gauge.batteryLevel(), 1);
    report(1, 41, 0);
    battery.step();
    EXPECT_EQ(gauge.batteryLevel(), 2);
    for (int i = 0; i < 97; ++i)
        battery.step();
    EXPECT_EQ(gauge.batteryLevel(), 99);
    battery.step();
    EXPECT_EQ(gauge.batteryLevel(), 0);

    report(0, 64, 0);
    EXPECT_FALSE(battery.isAnimating());
    EXPECT_EQ(gauge.batteryLevel(), 64);
    EXPECT_TRUE(gauge.isPercentTextVisible());
}

} // namespace
