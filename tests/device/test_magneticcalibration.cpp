// The magnetic settings and the calibration flow on their own: a recording I/O object in place of
// the keyboard, a shipped keyboard's view and the trigger tab.
#include "ddatamanager.h"
#include "dragshowarea.h"
#include "dtriggersettingpage.h"
#include "hiddevicejoinframe.h"
#include "keyboardbutcustom.h"
#include "keyselectframe.h"
#include "magneticcalibration.h"
#include "magneticreports.h"
#include "recordinghid.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

DDataManager *dm()
{
    return DDataManager::getInstance();
}

class MagneticCalibrationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        view.buildKeyboardView(QStringLiteral("TL68HE"));
        ASSERT_FALSE(view.keyLayer()->keyButtons().isEmpty());
        dm()->setCalibrationRunning(false);
    }
    void TearDown() override { dm()->setCalibrationRunning(false); }

    QString lastNotice() const { return notices.isEmpty() ? QString() : notices.last().at(0).toString(); }

    RecordingHid hid;
    RecordingHid refusing{false};
    MainHidInterFace *shownHid = &hid;
    hidDeviceJoinFrame view;
    dragShowArea drag;
    DTriggerSettingPage trigger;
    QWidget progressTip;
    MagneticCalibration flow{[this] {
                                 return MagneticCalibration::Targets{shownHid, nullptr, &view, &drag};
                             },
                             &trigger, &progressTip};
    QSignalSpy notices{&flow, &MagneticCalibration::sigNotice};
};

TEST_F(MagneticCalibrationTest, SettingsGoOutOnlyInRangeAndTheNoticeTellsTheOutcome)
{
    struct Case
    {
        const char *what;
        bool antiShake;
        int value;
        bool accepts;
        bool sent;
    };
    const Case cases[] = {
        {"anti-shake", true, 7, true, true},
        {"anti-shake refused", true, 8, false, false},
        {"anti-shake over a byte", true, 256, true, false},
        {"report rate", false, 3, true, true},
        {"report rate negative", false, -1, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        dm()->setKeyAntiShakeNum(1);
        dm()->setRateOfReturnNum(1);
        hid.sent.clear();
        shownHid = c.accepts ? static_cast<MainHidInterFace *>(&hid) : &refusing;
        if (c.antiShake)
            flow.setAntiShake(c.value);
        else
            flow.setReportRate(c.value);
        EXPECT_EQ(lastNotice(),
                  c.sent ? QStringLiteral("Operate successful") : QStringLiteral("Operate failed"));
        EXPECT_EQ(hid.sent.size(), c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(hid.sent.first(), c.antiShake ? magneticreport::setAntiShake(c.value)
                                                    : magneticreport::setReportRate(c.value));
        }
        EXPECT_EQ(c.antiShake ? dm()->keyAntiShakeNum() : dm()->rateOfReturnNum(), c.sent ? c.value : 1)
            << "only a sent value is remembered";
    }

    // Without a keyboard nothing is sent and nothing is claimed.
    shownHid = nullptr;
    const int before = notices.count();
    flow.setAntiShake(5);
    flow.setReportRate(5);
    flow.applyActuation(0, 1, 1, 1, 1);
    EXPECT_EQ(notices.count(), before);
}

TEST_F(MagneticCalibrationTest, ActuationGoesToTheSelectedKeysOnly)
{
    flow.applyActuation(0, 10, 20, 30, 40);
    EXPECT_EQ(lastNotice(), QStringLiteral("Please select one Key first"));
    EXPECT_TRUE(hid.sent.isEmpty());

    view.selectKeysInRect(0, 0, view.baseWidth(), view.baseHeight());
    QList<magneticreport::KeyPos> keys;
    for (const keyboardButCustom *k : view.dragSelectedKeys())
        keys.append({k->indexX(), k->indexY()});
    ASSERT_FALSE(keys.isEmpty());
    flow.applyActuation(1, 10, 20, 30, 40);
    ASSERT_EQ(hid.sent.size(), 1);
    EXPECT_EQ(hid.sent.first(), magneticreport::applyActuation(1, keys, 10, 20, 30, 40));
    EXPECT_EQ(lastNotice(), QStringLiteral("Operate successful"));
}

TEST_F(MagneticCalibrationTest, SingleKeyCalibrationNeedsTheModeAndAKey)
{
    flow.calibrateKey();
    EXPECT_EQ(lastNotice(), QStringLiteral("Please switch to key calibration mode first"));
    EXPECT_TRUE(hid.sent.isEmpty());

    flow.setKey(1, 1); // a key picked before the mode does not count
    flow.setCalibrationMode(1);
    EXPECT_TRUE(dm()->isCalibrationRunning());
    EXPECT_EQ(flow.key(), QPoint(-1, -1));
    ASSERT_EQ(hid.sent.size(), 1);
    EXPECT_EQ(hid.sent.last(), magneticreport::calibrationSelection({}));
    flow.calibrateKey();
    EXPECT_EQ(lastNotice(), QStringLiteral("Please select one Key first"));
    EXPECT_EQ(hid.sent.size(), 1);

    flow.pickKey(2, 5);
    EXPECT_EQ(flow.key(), QPoint(2, 5));
    EXPECT_EQ(hid.sent.last(), magneticreport::calibrationSelection({{2, 5}}));
    flow.calibrateKey();
    EXPECT_EQ(hid.sent.last(), magneticreport::calibrateKey(2, 5));
    EXPECT_EQ(lastNotice(), QStringLiteral("Operate successful"));
    flow.keyCalibrated(0);
    EXPECT_EQ(lastNotice(), QStringLiteral("The key calibration successful"));

    // Leaving the mode clears the calibration colours from the keys.
    for (keyboardButCustom *k : view.keyLayer()->keyButtons())
        k->setLightColor(QColor(1, 2, 3));
    flow.setCalibrationMode(0);
    EXPECT_FALSE(dm()->isCalibrationRunning());
    EXPECT_EQ(flow.key(), QPoint(-1, -1));
    EXPECT_TRUE(drag.isActive());
    for (keyboardButCustom *k : view.keyLayer()->keyButtons())
        EXPECT_EQ(k->lightColor(), QColor(0, 0, 0, 0));
}

TEST_F(MagneticCalibrationTest, AllKeysRunShowsItsProgressUntilAnyFinalStatus)
{
    for (int status : {0, 2, 9}) {
        SCOPED_TRACE(status);
        hid.sent.clear();
        flow.setAllKeysMode(1);
        EXPECT_FALSE(progressTip.isHidden());
        EXPECT_TRUE(dm()->isCalibrationRunning());
        EXPECT_EQ(lastNotice(), QStringLiteral("The key calibration is running"));
        ASSERT_EQ(hid.sent.size(), 1);
        EXPECT_EQ(hid.sent.first(), magneticreport::calibrateAllKeys(true));

        flow.allKeysStatus(1); // still running
        EXPECT_TRUE(dm()->isCalibrationRunning());
        EXPECT_FALSE(progressTip.isHidden());

        flow.allKeysStatus(status);
        EXPECT_FALSE(dm()->isCalibrationRunning());
        EXPECT_TRUE(progressTip.isHidden());
        EXPECT_EQ(lastNotice(), status == 0 ? QStringLiteral("The key calibration successful")
                                            : QStringLiteral("The key calibration failed"));
    }
    flow.setAllKeysMode(0);
    EXPECT_EQ(hid.sent.last(), magneticreport::calibrateAllKeys(false));
    EXPECT_TRUE(progressTip.isHidden());
}

} // namespace
