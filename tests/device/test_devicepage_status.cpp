// What the keyboard reports and what the performance and trigger tabs send, from a freshly built
// main window over simulated keyboards: the sleep times, the Windows-key lock, the battery gauge,
// the trigger settings and the key calibration.
#include "batteryitem.h"
#include "cquelmoxml.h"
#include "ddevicekeyboardlink.h"
#include "dsensitivityshowwidget.h"
#include "dtriggersettingpage.h"
#include "pagewindow.h"
#include "simcalibration.h"
#include "simlinkhandlers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

#include <gtest/gtest.h>

using namespace hidproto;

namespace {

class StatusOnWindow : public PageWindowTest
{
protected:
    // The sleep times the shown keyboard's profile holds: light seconds, keyboard minutes.
    QPair<int, int> storedSleep() const
    {
        const QByteArray file = QFile::encodeName(page->layerFilePath());
        const QByteArray index = QByteArray::number(DDataManager::getInstance()->profileIndex());
        int light = -1, minutes = -1;
        EXPECT_TRUE(
            CQuelmoXML_GetProFileIntoSleepTimeInfo(file.constData(), index.constData(), &light, &minutes));
        return {light, minutes};
    }
};

TEST_F(StatusOnWindow, SleepTimesAreCheckedSentAndStoredOnlyWhenAcknowledged)
{
    ASSERT_NO_FATAL_FAILURE(open("TL104"));
    ASSERT_TRUE(click("toolButton_Performance"));
    const QPair<int, int> before = storedSleep();
    ASSERT_NE(before, (QPair<int, int>{60, 10}));
    struct Case
    {
        int light, keyboardMinutes;
        bool acknowledge;
        const char *toast;
        bool sent;
        bool stored;
    };
    const Case cases[] = {
        {600, 5, true, "The time when the light enters sleep cannot be longer than the keyboard enters sleep",
         false, false},
        {200, 4, true, "Keyboard enters sleep time is too short", false, false},
        {60, 10, false, "Sleep time set failed", true, false},
        {60, 10, true, "Sleep time has been set", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.light << "/" << c.keyboardMinutes << " ack " << c.acknowledge);
        kb->update([&](SimKeyboardState &s) {
            s.acknowledgeSleepTimes = c.acknowledge;
            s.keyboardSleepSeconds = 0;
        });
        ASSERT_TRUE(type("lineEdit_LightSleep", QString::number(c.light)));
        ASSERT_TRUE(type("lineEdit_KeyboardSleep", QString::number(c.keyboardMinutes)));
        if (c.stored) { // the keyboard may not sleep at all
            ASSERT_TRUE(click("checkBox_ProhibitSleep"));
        }
        ASSERT_TRUE(click("pushButton_SubmitSleepTime"));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return toast() == QString::fromLatin1(c.toast); }, testenv::kMustHappenMs))
            << toast().toStdString();
        EXPECT_EQ(kb->state().keyboardSleepSeconds != 0, c.sent);
        EXPECT_EQ(storedSleep(), c.stored ? qMakePair(60, 10) : before);
    }
    EXPECT_EQ(DDataManager::getInstance()->prohibitSleepStatus(), 1);

    // Acknowledged, but the profile cannot take it (a folder stands where its file was): no
    // success message.
    const QString file = page->layerFilePath();
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkdir(file));
    XmlStore::instance().clearCache();
    ASSERT_TRUE(click("checkBox_ProhibitSleep"));
    ASSERT_TRUE(type("lineEdit_LightSleep", QStringLiteral("120")));
    ASSERT_TRUE(type("lineEdit_KeyboardSleep", QStringLiteral("15")));
    ASSERT_TRUE(click("pushButton_SubmitSleepTime"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return kb->state().keyboardSleepSeconds == 900; }, testenv::kMustHappenMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return toast() != QStringLiteral("Sleep time has been set"); },
                                testenv::kMustHappenMs));
    EXPECT_EQ(toast(), QStringLiteral("Sleep time set failed"));
}

TEST_F(StatusOnWindow, SleepWaitStopsWhenTheKeyboardIsSwitchedMeanwhile)
{
    ASSERT_NO_FATAL_FAILURE(open("TL104,TL87"));
    ASSERT_TRUE(click("toolButton_Performance"));
    const QPair<int, int> before = storedSleep();
    const QString profile = page->layerFilePath();
    std::shared_ptr<SimKeyboard> other = sim->backend()->keyboards().at(1);
    DDeviceListItem *otherCard = devicepage::card(*page, QString::fromLatin1(other->path()));
    ASSERT_NE(otherCard, nullptr);
    // The shown keyboard answers late; the user picks the other keyboard meanwhile.
    kb->setReplyDelay(std::chrono::milliseconds(800));
    bool switched = false;
    QTimer::singleShot(100, page, [&] { switched = clickShown(otherCard); });
    ASSERT_TRUE(type("lineEdit_LightSleep", QStringLiteral("60")));
    ASSERT_TRUE(type("lineEdit_KeyboardSleep", QStringLiteral("10")));
    const QString toastBefore = toast();
    ASSERT_TRUE(click("pushButton_SubmitSleepTime"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return switched; }, testenv::kMustHappenMs));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return kb->state().keyboardSleepSeconds == 600; }, testenv::kMustHappenMs));
    EXPECT_EQ(devicepage::currentCard(*page), otherCard);
    QTest::qWait(1500); // the late answer arrives and must store and tell nothing
    EXPECT_EQ(toast(), toastBefore);
    XmlStore::instance().clearCache();
    const QByteArray file = QFile::encodeName(profile);
    int light = -1, minutes = -1;
    EXPECT_TRUE(CQuelmoXML_GetProFileIntoSleepTimeInfo(file.constData(), "1", &light, &minutes));
    EXPECT_EQ((QPair<int, int>{light, minutes}), before);
}

TEST_F(StatusOnWindow, StatusReportsDriveTheBatteryWidgets)
{
    ASSERT_NO_FATAL_FAILURE(open("TL104,TL87"));
    auto *charging = child<QLabel>("label_Charging");
    auto *gauge = child<BatteryItem>("label_ElectricityNum");
    auto *mode = child<QLabel>("label_Mode");
    ASSERT_TRUE(charging && gauge && mode);
    ASSERT_TRUE(QTest::qWaitFor([&] { return testui::shownToUser(gauge); }, testenv::kMustHappenMs));
    auto report = [&](SimKeyboard &keyboard, uint8_t chargingState, uint8_t level) {
        keyboard.update([&](SimKeyboardState &s) {
            s.charging = chargingState;
            s.battery = level;
        });
        keyboard.sendStatus();
    };

    // Full: the gauge shows 100 with its percent text.
    report(*kb, 2, 37);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !charging->isHidden(); }, testenv::kMustHappenMs));
    EXPECT_EQ(gauge->batteryLevel(), 100);
    EXPECT_FALSE(charging->isHidden());
    EXPECT_TRUE(gauge->isPercentTextVisible());
    EXPECT_EQ(mode->text(), QStringLiteral("USB"));

    // Charging animates the gauge without its text.
    report(*kb, 1, 50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gauge->isPercentTextVisible(); }, testenv::kMustHappenMs));
    EXPECT_FALSE(charging->isHidden());
    ASSERT_TRUE(QTest::qWaitFor([&] { return gauge->batteryLevel() >= 3 && gauge->batteryLevel() < 100; },
                                testenv::kMustHappenMs));

    // Another keyboard's report changes nothing here.
    const std::shared_ptr<SimKeyboard> other = sim->backend()->keyboards().at(1);
    report(*other, 0, 20);
    QTest::qWait(300); // the other keyboard's report has been read by now and must show nowhere
    EXPECT_FALSE(gauge->isPercentTextVisible());
    EXPECT_FALSE(charging->isHidden());

    // Not charging: the animation stops at the reported level.
    report(*kb, 0, 20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gauge->isPercentTextVisible(); }, testenv::kMustHappenMs));
    EXPECT_TRUE(charging->isHidden());
    EXPECT_EQ(gauge->batteryLevel(), 20);
    QTest::qWait(120); // the animation has stopped: the level stays
    EXPECT_EQ(gauge->batteryLevel(), 20);
}

TEST_F(StatusOnWindow, ReceiverReportsShowTheWirelessLinkAndALostKeyboardChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(open("TL104:receiver"));
    auto *gauge = child<BatteryItem>("label_ElectricityNum");
    auto *mode = child<QLabel>("label_Mode");
    ASSERT_TRUE(gauge && mode);
    kb->update([](SimKeyboardState &s) {
        s.charging = 1;
        s.battery = 50;
    });
    kb->sendStatus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gauge->isPercentTextVisible(); }, testenv::kMustHappenMs));
    EXPECT_EQ(mode->text(), QStringLiteral("2.4G"));

    // The receiver says its keyboard is gone: the report's level is not the keyboard's.
    kb->update([](SimKeyboardState &s) {
        s.charging = 0;
        s.battery = 20;
        s.keyboardReachable = false;
    });
    kb->sendStatus();
    QTest::qWait(300); // read by now; nothing may follow from it
    EXPECT_FALSE(gauge->isPercentTextVisible());
    EXPECT_NE(gauge->batteryLevel(), 20);
}

TEST_F(StatusOnWindow, WinLockOptionsReachTheKeyboardInItsOrder)
{
    ASSERT_NO_FATAL_FAILURE(open("TL68HE"));
    ASSERT_TRUE(click("toolButton_Performance"));
    // The tab passes (Windows key, Shift+Tab, Alt+Tab, Alt+F4); the keyboard takes Alt+F4 before Alt+Tab.
    ASSERT_TRUE(click("checkBox_disableWindowsKey"));
    ASSERT_TRUE(click("checkBox_disableALT_TAB"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kb->state().winLockSwitches[3] == 1; }, testenv::kMustHappenMs));
    const auto switches = kb->state().winLockSwitches;
    EXPECT_EQ((std::vector<int>(switches.begin(), switches.end())), (std::vector<int>{1, 0, 0, 1}));
}

// The trigger tab of a simulated magnetic keyboard.
class TriggerTabOnWindow : public StatusOnWindow
{
protected:
    void openTriggerTab()
    {
        ASSERT_NO_FATAL_FAILURE(open("TL68HE"));
        ASSERT_TRUE(QTest::qWaitFor([] { return DDataManager::getInstance()->keyTravelMax() == 40; },
                                    testenv::kMustHappenMs));
        ASSERT_TRUE(click("toolButton_TriggerSetting"));
        trigger = page->findChild<DTriggerSettingPage *>();
        ASSERT_NE(trigger, nullptr);
        scale = trigger->findChild<DSensitivityShowWidget *>();
        ASSERT_NE(scale, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return scale->isVisible(); }, testenv::kMustHappenMs));
    }
    template <typename T> T *onTab(const char *name) { return trigger->findChild<T *>(QLatin1String(name)); }
    ::testing::AssertionResult clickOnTab(const char *name) { return clickShown(onTab<QWidget>(name)); }
    void dragMarkerTo(int count)
    {
        ASSERT_TRUE(testui::usable(scale));
        for (int y = 0; y < 200 && scale->markerCount() != count; ++y)
            QTest::mousePress(scale, Qt::LeftButton, Qt::NoModifier, QPoint(scale->width() / 2, y));
        QTest::mouseRelease(scale, Qt::LeftButton);
        ASSERT_EQ(scale->markerCount(), count);
    }
    // The user drags a slider's handle until it shows `value`.
    static void slideTo(QSlider *slider, int value)
    {
        ASSERT_TRUE(testui::usable(slider));
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Home);
        for (int i = 0; i < 200 && slider->value() < value; ++i)
            QTest::keyClick(slider, Qt::Key_Right);
        ASSERT_EQ(slider->value(), value);
    }
    std::array<uint8_t, 5> settingsOf(int row, int column) const
    {
        return kb->state().keyTriggers[static_cast<std::size_t>(row * 22 + column)];
    }
    QList<keyboardButCustom *> selectedKeys() const
    {
        QList<keyboardButCustom *> out;
        for (keyboardButCustom *k : shownkeys::list())
            if (k && k->isVisible() && k->isSelected())
                out.append(k);
        return out;
    }

    DTriggerSettingPage *trigger = nullptr;
    DSensitivityShowWidget *scale = nullptr;
};

TEST_F(TriggerTabOnWindow, ApplyNeedsSelectedKeysAndSendsTheSelection)
{
    ASSERT_NO_FATAL_FAILURE(openTriggerTab());
    ASSERT_TRUE(clickOnTab("pushButton_TriggerApply"));
    EXPECT_EQ(toast(), QStringLiteral("Please select one Key first"));
    QTest::qWait(200); // a report would have reached the keyboard by now
    EXPECT_TRUE(receivedMagnetic(0x0D).isEmpty());

    ASSERT_TRUE(dragBandOverAllKeys());
    const QList<keyboardButCustom *> keys = page->findChild<hidDeviceJoinFrame *>()->dragSelectedKeys();
    ASSERT_FALSE(keys.isEmpty());
    // Quick trigger with separate press and release travel: mode 13.
    ASSERT_TRUE(clickOnTab("checkBox_QuickTrigger"));
    ASSERT_TRUE(clickOnTab("checkBox_SecondarySensitivity"));
    ASSERT_TRUE(clickOnTab("pushButton_TriggerApply"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !receivedMagnetic(0x0D).isEmpty(); }, testenv::kMustHappenMs));
    const QVector<HidReport> sent = receivedMagnetic(0x0D);
    ASSERT_EQ(sent.size(), 1);
    const HidReport &r = sent.first();
    for (const keyboardButCustom *k : keys)
        EXPECT_TRUE(r[7 + k->indexY()] & (1 << k->indexX())) << k->indexX() << "," << k->indexY();
    EXPECT_EQ(toast(), QStringLiteral("Operate successful"));
}

TEST_F(TriggerTabOnWindow, SingleKeyCalibrationRunsThenSucceedsOrFails)
{
    ASSERT_NO_FATAL_FAILURE(openTriggerTab());
    QSignalSpy statuses(DDataManager::getInstance(),
                        &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack);

    ASSERT_TRUE(clickOnTab("pushButton_KeyCalibration"));
    EXPECT_EQ(toast(), QStringLiteral("Please switch to key calibration mode first"));
    ASSERT_TRUE(clickOnTab("checkBox_CalibrationMode"));
    EXPECT_TRUE(DDataManager::getInstance()->isCalibrationRunning());
    ASSERT_TRUE(clickOnTab("pushButton_KeyCalibration"));
    EXPECT_EQ(toast(), QStringLiteral("Please select one Key first"));

    ASSERT_TRUE(clickKey(keyAt(2, 5)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kb->state().selection[5] == 0x04; }, testenv::kMustHappenMs));
    struct Case
    {
        uint8_t result;
        const char *tip;
    };
    for (const Case &c : {Case{0, "The key calibration successful"}, Case{2, "The key calibration failed"}}) {
        statuses.clear();
        kb->update([&](SimKeyboardState &s) { s.calibrationResult = c.result; });
        ASSERT_TRUE(clickOnTab("pushButton_KeyCalibration"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return statuses.count() == 2; }, testenv::kMustHappenMs));
        EXPECT_EQ(statuses.at(0).at(0).toInt(), 1);
        EXPECT_EQ(statuses.at(1).at(0).toInt(), c.result);
        EXPECT_EQ(toast(), QString::fromLatin1(c.tip));
    }
    kb->send(simlink::keyCalibrationStatus(9));
    ASSERT_TRUE(QTest::qWaitFor([&] { return toast() == QStringLiteral("Unknow"); }, testenv::kMustHappenMs));

    // Leaving the mode forgets the key.
    ASSERT_TRUE(clickOnTab("checkBox_CalibrationMode"));
    EXPECT_FALSE(DDataManager::getInstance()->isCalibrationRunning());
    EXPECT_EQ(page->calibrationKey(), QPoint(-1, -1));
}

TEST_F(TriggerTabOnWindow, AllKeysCalibrationMarksFollowTheBitmapsAndEveryFinalStatusEndsIt)
{
    ASSERT_NO_FATAL_FAILURE(openTriggerTab());
    // The keyboard takes the start and stop but plays no run of its own: its answers are played
    // step by step here.
    const SimKeyboard::Handler magnetic = kb->handler(out::Magnetic);
    kb->setHandler(out::Magnetic, [magnetic](SimKeyboard &keyboard, const HidReport &report) {
        if (report[kPayload] != magnetic::CalibrateAll)
            magnetic(keyboard, report);
    });
    QList<QPair<int, int>> present;
    for (int c = 0; c < 22 && present.size() < 3; ++c)
        for (int r = 0; r < 6 && present.size() < 3; ++r)
            if (keyAt(r, c) && (present.isEmpty() || present.last().second != c))
                present.append({r, c});
    ASSERT_EQ(present.size(), 3);
    auto selected = [&] {
        QList<QPair<int, int>> out;
        for (const keyboardButCustom *k : selectedKeys())
            out.append({k->indexX(), k->indexY()});
        std::sort(out.begin(), out.end());
        return out;
    };
    auto bitmapOf = [](const QList<QPair<int, int>> &keys) {
        std::array<uint8_t, kMatrixColumns> b{};
        for (const auto &k : keys)
            b[k.second] |= static_cast<uint8_t>(1u << k.first);
        return b;
    };
    auto sorted = [](QList<QPair<int, int>> l) {
        std::sort(l.begin(), l.end());
        return l;
    };
    QWidget *moveTip = child<QWidget>("widget_MoveTip");
    ASSERT_TRUE(moveTip);

    for (uint8_t final : {uint8_t(0), uint8_t(2), uint8_t(7)}) {
        SCOPED_TRACE(testing::Message() << "final status " << int(final));
        kb->clearLog();
        ASSERT_TRUE(clickOnTab("pushButton_KeyCalibration_AllKeys"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !receivedMagnetic(8).isEmpty(); }, testenv::kMustHappenMs));
        EXPECT_EQ(receivedMagnetic(8).size(), 1);
        EXPECT_EQ(receivedMagnetic(8).first()[7], 0);
        EXPECT_TRUE(DDataManager::getInstance()->isCalibrationRunning());
        EXPECT_TRUE(testui::shownToUser(moveTip));

        const QList<QPair<int, int>> first = present.mid(0, 2);
        kb->send(simlink::allKeysCalibrationStatus(1, bitmapOf(first)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return selected().size() == 2; }, testenv::kMustHappenMs));
        EXPECT_EQ(selected(), sorted(first));
        kb->send(simlink::allKeysCalibrationStatus(1, bitmapOf(present)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return selected().size() == 3; }, testenv::kMustHappenMs));
        EXPECT_EQ(selected(), sorted(present));
        EXPECT_TRUE(DDataManager::getInstance()->isCalibrationRunning());

        kb->send(simlink::allKeysCalibrationStatus(final, bitmapOf(present)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !DDataManager::getInstance()->isCalibrationRunning(); },
                                    testenv::kMustHappenMs));
        EXPECT_TRUE(selected().isEmpty());
        EXPECT_FALSE(testui::shownToUser(moveTip));
        EXPECT_EQ(toast(), final == 0 ? QStringLiteral("The key calibration successful")
                                      : QStringLiteral("The key calibration failed"));
    }

    // Stopping by hand sends the stop and leaves the mode.
    kb->clearLog();
    ASSERT_TRUE(clickOnTab("pushButton_KeyCalibration_AllKeys"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return receivedMagnetic(8).size() == 1; }, testenv::kMustHappenMs));
    kb->clearLog();
    ASSERT_TRUE(clickOnTab("pushButton_KeyCalibration_AllKeys"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !receivedMagnetic(8).isEmpty(); }, testenv::kMustHappenMs));
    QTest::qWait(200); // a second report would have come by now
    ASSERT_EQ(receivedMagnetic(8).size(), 1);
    EXPECT_EQ(receivedMagnetic(8).first()[7], 1);
    EXPECT_FALSE(DDataManager::getInstance()->isCalibrationRunning());
    EXPECT_FALSE(testui::shownToUser(moveTip));
}

TEST_F(TriggerTabOnWindow, AppliedSelectionLandsInTheKeyboardAndAClickedKeyShowsIt)
{
    ASSERT_NO_FATAL_FAILURE(openTriggerTab());
    ASSERT_TRUE(dragBandOverAllKeys());
    const QList<keyboardButCustom *> keys = page->findChild<hidDeviceJoinFrame *>()->dragSelectedKeys();
    ASSERT_GE(keys.size(), 2);
    ASSERT_TRUE(clickOnTab("checkBox_QuickTrigger")); // the toggle puts the marker at mid-travel
    ASSERT_TRUE(clickOnTab("checkBox_SecondarySensitivity"));
    ASSERT_NO_FATAL_FAILURE(dragMarkerTo(12));
    ASSERT_NO_FATAL_FAILURE(slideTo(onTab<QSlider>("horizontalSlider_PressJourney"), 3));
    ASSERT_NO_FATAL_FAILURE(slideTo(onTab<QSlider>("horizontalSlider_ReleaseJourney"), 5));
    ASSERT_TRUE(clickOnTab("pushButton_TriggerApply"));
    const std::array<uint8_t, 5> applied{13, 12, 12, 3, 5};
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return settingsOf(keys.last()->indexX(), keys.last()->indexY()) == applied; },
                        testenv::kMustHappenMs));
    for (const keyboardButCustom *k : keys)
        EXPECT_EQ(settingsOf(k->indexX(), k->indexY()), applied) << k->indexX() << "," << k->indexY();

    // The tab shown again starts from its defaults; a click on a key brings the keyboard's values.
    ASSERT_TRUE(click("toolButton_CustomKey"));
    ASSERT_TRUE(click("toolButton_TriggerSetting"));
    EXPECT_FALSE(onTab<QCheckBox>("checkBox_QuickTrigger")->isChecked());
    ASSERT_TRUE(clickKey(keyAt(keys.first()->indexX(), keys.first()->indexY())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return onTab<QCheckBox>("checkBox_QuickTrigger")->isChecked(); },
                                testenv::kMustHappenMs));
    EXPECT_EQ(scale->markerCount(), 12);
    EXPECT_EQ(onTab<QLabel>("label_PressJourneySecond4")->text(), QStringLiteral("0.3mm"));
    EXPECT_EQ(onTab<QLabel>("label_ReleaseJourneySecond5")->text(), QStringLiteral("0.5mm"));
}

TEST_F(TriggerTabOnWindow, CornerKeysAreSelectedByAClickAndShowTheirValues)
{
    ASSERT_NO_FATAL_FAILURE(openTriggerTab());
    const QList<QPoint> corners = cornerKeys();
    ASSERT_EQ(corners.size(), 4);
    // Each corner holds its own travel, so that the values shown tell which key was asked.
    for (int i = 0; i < corners.size(); ++i) {
        const int travel = 10 + 4 * i;
        kb->update([&](SimKeyboardState &s) {
            s.keyTriggers[static_cast<std::size_t>(corners[i].x() * 22 + corners[i].y())] = {
                0, uint8_t(travel), uint8_t(travel), 1, 1};
        });
    }
    auto *drag = page->findChild<dragShowArea *>();
    ASSERT_TRUE(testui::usable(drag));
    for (int i = 0; i < corners.size(); ++i) {
        const int row = corners[i].x(), column = corners[i].y();
        SCOPED_TRACE(testing::Message() << "key " << row << "," << column);
        const auto bit = static_cast<uint8_t>(1u << row);
        // The pointer comes from outside the keys, selects the key and takes it back.
        pointerAway();
        ASSERT_TRUE(clickKey(keyAt(row, column)));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return kb->state().selection[column] == bit; }, testenv::kMustHappenMs));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return scale->markerCount() == 10 + 4 * i; }, testenv::kMustHappenMs));
        EXPECT_TRUE(keyAt(row, column)->isDragMarked());
        pointerAway();
        ASSERT_TRUE(clickKey(keyAt(row, column)));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return kb->state().selection[column] == 0; }, testenv::kMustHappenMs));
    }
}

TEST_F(TriggerTabOnWindow, QuickClicksShowTheLastClickedKeyOnly)
{
    ASSERT_NO_FATAL_FAILURE(openTriggerTab());
    // The top row's second and third keys: row 1 of the matrix, whose row 0 this model leaves empty.
    ASSERT_EQ(keyAt(0, 1), nullptr);
    keyboardButCustom *first = keyAt(1, 1);
    keyboardButCustom *second = keyAt(1, 2);
    ASSERT_TRUE(first && second);
    kb->update([](SimKeyboardState &s) {
        s.keyTriggers[23] = {12, 8, 8, 2, 2};  // row 1, column 1
        s.keyTriggers[24] = {0, 33, 33, 1, 1}; // row 1, column 2
    });
    kb->setReplyDelay(std::chrono::milliseconds(80));
    QSignalSpy shown(DDataManager::getInstance(),
                     &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
    // The second click comes before the keyboard answered the first.
    ASSERT_TRUE(clickKey(first));
    ASSERT_TRUE(clickKey(second));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == 1; }, testenv::kMustHappenMs));
    QTest::qWait(300); // the first key's answer has come by now and must not be shown
    EXPECT_EQ(shown.size(), 1) << "the answer for the first key was not shown";
    EXPECT_EQ(scale->markerCount(), 33);
    EXPECT_FALSE(onTab<QCheckBox>("checkBox_QuickTrigger")->isChecked());
}

// The keyboard takes longer than the link's wait to answer a click on a key (a busy machine, a
// keyboard behind its receiver): with nothing clicked since, its answer is still the clicked key's.
TEST_F(TriggerTabOnWindow, AKeysValuesShowWhenTheKeyboardAnswersLate)
{
    ASSERT_NO_FATAL_FAILURE(openTriggerTab());
    keyboardButCustom *key = keyAt(1, 1);
    ASSERT_TRUE(key);
    kb->update([](SimKeyboardState &s) { s.keyTriggers[23] = {0, 27, 27, 1, 1}; }); // row 1, column 1
    kb->setReplyDelay(std::chrono::milliseconds(900));
    ASSERT_TRUE(clickKey(key));
    EXPECT_TRUE(QTest::qWaitFor([&] { return scale->markerCount() == 27; }, testenv::kMustHappenMs))
        << "the key's values were not shown: " << scale->markerCount();
}

} // namespace
