// The trigger tab of a simulated magnetic keyboard, from a freshly built main window and only
// through what the user sees and clicks: the travel scale, its live-travel fill during calibration
// and the Apply button.
#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "devicepageprobe.h"
#include "dmainwidget.h"
#include "dragshowarea.h"
#include "dsensitivityshowwidget.h"
#include "dtriggersettingpage.h"
#include "hiddevicejoinframe.h"
#include "hiddevicemanager.h"
#include "hidreport.h"
#include "keyboardbutcustom.h"
#include "shownkeys.h"
#include "simkeyboard.h"
#include "simlinkhandlers.h"
#include "simulatedbackend.h"
#include "simulatedwindow.h"
#include "userclick.h"
#include "windowclicks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArrayList>
#include <QCheckBox>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace {

// What the scale shows: its visible segments, top down, and how many of them the live travel
// fills (drawn in another colour than the segment colour).
struct ScaleLook
{
    int segments = 0;
    int filled = 0;
};

ScaleLook lookAt(DSensitivityShowWidget *scale)
{
    const QImage image = scale->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    const QRgb segment = ThemeColors::toColor(theme.AllScrollBgColor).rgb();
    // Left of the marker, which is drawn over the middle of the column.
    const int x = scale->width() / 2 - 38 / 2 + 4;
    const QRgb column = image.pixel(x, 1);
    // The trigger marker's line, three rows across the whole column, covers the last row of a gap
    // and the top of the segment on its tick (on a small scale that segment is one row tall and
    // hidden whole). Those rows are read as what lies under the line: the gap row, then the
    // segment in the colour the scale gives it, or more gap below the last segment.
    const int count = scale->markerCount();
    const int markerLine = count > 0 ? scale->markerRect().center().y() : -10;
    const QRgb underLine =
        count > 0 && count < scale->segmentCount() - 1 ? scale->segmentColorAt(count).rgb() : column;
    ScaleLook look;
    QRgb previous = column;
    for (int y = 0; y < image.height(); ++y) {
        QRgb here = image.pixel(x, y);
        if (y == markerLine - 1)
            here = column;
        else if (y == markerLine || y == markerLine + 1)
            here = underLine;
        if (here != column && previous == column) {
            ++look.segments;
            if (here != segment)
                ++look.filled;
        }
        previous = here;
    }
    return look;
}

HidReport travelMaximumReport(uint8_t travelMax)
{
    using namespace hidproto;
    HidReport r = makeReport(in::Magnetic);
    r[kLengthByte] = magnetic::kLengthByteValue;
    r[kPayload] = magnetic::TravelMaximum;
    r[kPayload + 1] = travelMax;
    return r;
}

// A main window on one simulated TL68HE, built as the program builds it at start.
class TriggerTabFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fresh program has heard no keyboard's travel yet.
        DDataManager::getInstance()->setKeyTravelMax(0);
        DDataManager::getInstance()->setCalibrationRunning(false);
    }
    void TearDown() override
    {
        simulated.reset();
        kb.reset();
        DDataManager::getInstance()->setCalibrationRunning(false);
    }

    // Builds and shows the window on `count` keyboards, of which the first is shown; returns once
    // its trigger tab can be clicked. Keyboard `held` keeps its travel maximum back while
    // holdTravelMax is set.
    void openWindow(int count = 1, int held = 0)
    {
        QByteArrayList models;
        for (int i = 0; i < count; ++i)
            models << "TL68HE";
        simulated =
            std::make_unique<SimulatedMainWindow>(models.join(',').constData(),
                                                  QStringLiteral(TL_OUTPUT_DIR)); // the keyboard pictures
        window = &simulated->window();
        // The window has started the keyboard back end; it lists and opens the keyboards once
        // the event loop runs.
        SimulatedBackend *sim = simulated->backend();
        ASSERT_NE(sim, nullptr);
        ASSERT_EQ(sim->keyboards().size(), count);
        kb = sim->keyboards().first();
        const std::shared_ptr<SimKeyboard> holder = sim->keyboards().at(held);
        ASSERT_EQ(holder->receivedCount(hidproto::out::Magnetic), 0);
        const SimKeyboard::Handler magnetic = holder->handler(hidproto::out::Magnetic);
        holder->setHandler(
            hidproto::out::Magnetic, [this, magnetic](SimKeyboard &keyboard, const HidReport &report) {
                if (report[hidproto::kPayload] == hidproto::magnetic::TravelMaximum && holdTravelMax) {
                    travelMaxAsked = true;
                    return;
                }
                magnetic(keyboard, report);
            });
        window->show();
        page = window->findChild<DDevicePage *>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return devicepage::currentLink(*page) && devicepage::currentLink(*page)->isReady(); },
            testenv::kMustHappenMs));
        ASSERT_EQ(QString::fromUtf8(devicepage::currentLink(*page)->deviceRecord().hidPath),
                  QString::fromLatin1(kb->path()));
        tab = page->findChild<QAbstractButton *>(QStringLiteral("toolButton_TriggerSetting"));
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tab->isVisible(); }, testenv::kMustHappenMs));
        // The keyboard view comes a moment after its tabs.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownkeys::nth(2, 0) != nullptr; }, testenv::kMustHappenMs));
        trigger = page->findChild<DTriggerSettingPage *>();
        ASSERT_NE(trigger, nullptr);
        scale = trigger->findChild<DSensitivityShowWidget *>();
        ASSERT_NE(scale, nullptr);
        // The program's own firmware offer comes over the window a moment after the keyboards are
        // listed; the user closes it before going on.
        ASSERT_TRUE(closeUpdateDialog(*window));
    }
    void openTriggerTab()
    {
        ASSERT_TRUE(tab->isVisible());
        ASSERT_TRUE(::clickShown(tab));
        ASSERT_TRUE(QTest::qWaitFor([&] { return scale->isVisible(); }, testenv::kMustHappenMs));
    }
    // Clicks a control of the trigger tab where the user sees it.
    ::testing::AssertionResult clickShown(const char *name)
    {
        return ::clickShown(trigger->findChild<QAbstractButton *>(QLatin1String(name)));
    }
    // The user drags a band over the whole keyboard view.
    void dragBandOverAllKeys()
    {
        auto *area = page->findChild<dragShowArea *>();
        ASSERT_NE(area, nullptr);
        ASSERT_TRUE(dragBandOver(area));
    }
    QString toast() const
    {
        return page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly)->text();
    }

    std::unique_ptr<SimulatedMainWindow> simulated;
    std::shared_ptr<SimKeyboard> kb;
    std::atomic<bool> holdTravelMax{false};
    std::atomic<bool> travelMaxAsked{false};
    DMainWidget *window = nullptr;
    DDevicePage *page = nullptr;
    QAbstractButton *tab = nullptr;
    DTriggerSettingPage *trigger = nullptr;
    DSensitivityShowWidget *scale = nullptr;
};

TEST_F(TriggerTabFlow, ScaleFillsWhenTheTravelMaximumArrivesAfterTheTabWasShown)
{
    holdTravelMax = true;
    ASSERT_NO_FATAL_FAILURE(openWindow());
    ASSERT_TRUE(QTest::qWaitFor([&] { return travelMaxAsked.load(); }, testenv::kMustHappenMs));
    ASSERT_NO_FATAL_FAILURE(openTriggerTab());
    QTest::qWait(100); // a scale drawn from anything but the keyboard's answer would be up by now
    EXPECT_EQ(lookAt(scale).segments, 0) << "no scale before the keyboard's travel is known";
    ASSERT_TRUE(clickShown("pushButton_TriggerApply"));
    EXPECT_TRUE(toast().contains(QStringLiteral("please wait a moment"))) << toast().toStdString();

    // The keyboard answers late; the tab on screen takes it without being left and shown again.
    kb->send(travelMaximumReport(40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lookAt(scale).segments == 40; }, testenv::kMustHappenMs))
        << lookAt(scale).segments << " segments";
    EXPECT_EQ(scale->markerCount(), 20) << "the marker stands at mid-travel";
    // The notice from the early Apply has gone by the time the picture is taken.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly)->isVisible(); },
        testenv::kMustHappenMs));
    window->grab().save(QStringLiteral(TL_SHOT_DIR "/trig-late-travel-maximum.png"));

    // Apply now sends the marker's travel to the keys the user dragged a band over.
    ASSERT_NO_FATAL_FAILURE(dragBandOverAllKeys());
    ASSERT_TRUE(clickShown("pushButton_TriggerApply"));
    keyboardButCustom *key = shownkeys::nth(2, 3);
    ASSERT_NE(key, nullptr);
    const auto index = static_cast<std::size_t>(key->indexX() * 22 + key->indexY());
    const std::array<uint8_t, 5> applied{0, 20, 20, 1, 1};
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return kb->state().keyTriggers[index] == applied; }, testenv::kMustHappenMs))
        << "the keyboard holds press " << int(kb->state().keyTriggers[index][1]);
}

// Two keyboards with different travel: each one's tab is built for its own, whichever answered
// last.
TEST_F(TriggerTabFlow, EachKeyboardShowsItsOwnTravelMaximum)
{
    holdTravelMax = true;
    ASSERT_NO_FATAL_FAILURE(openWindow(2, 1));
    const std::shared_ptr<SimKeyboard> other =
        HidDeviceManager::instance().simulatedBackend()->keyboards().at(1);
    other->update([](SimKeyboardState &s) { s.keyTravelMax = 30; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return travelMaxAsked.load(); }, testenv::kMustHappenMs));
    ASSERT_NO_FATAL_FAILURE(openTriggerTab());
    ASSERT_TRUE(QTest::qWaitFor([&] { return lookAt(scale).segments == 40; }, testenv::kMustHappenMs));

    // The keyboard in the background answers while the first one is shown.
    other->send(travelMaximumReport(30));
    const QString otherPath = QString::fromLatin1(other->path());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            DDeviceKeyboardLink *link = page->linkMapCopy().value(otherPath);
            return link && link->keyTravelMax() == 30;
        },
        testenv::kMustHappenMs));
    ASSERT_TRUE(::clickShown(page->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomKey"))));
    ASSERT_NO_FATAL_FAILURE(openTriggerTab());
    EXPECT_EQ(lookAt(scale).segments, 40) << "the shown keyboard's scale";
    EXPECT_EQ(scale->markerCount(), 20);

    struct Step
    {
        QString path;
        int segments;
    };
    for (const Step &step : {Step{otherPath, 30}, Step{QString::fromLatin1(kb->path()), 40}}) {
        SCOPED_TRACE(step.segments);
        DDeviceListItem *card = nullptr;
        for (DDeviceListItem *c : devicepage::cardsInListOrder(*page)) {
            if (devicepage::cardKey(c) == step.path)
                card = c;
        }
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(::clickShown(card));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                DDeviceKeyboardLink *link = devicepage::currentLink(*page);
                return link && QString::fromUtf8(link->deviceRecord().hidPath) == step.path &&
                       shownkeys::nth(2, 0) != nullptr && tab->isVisible();
            },
            testenv::kMustHappenMs));
        ASSERT_NO_FATAL_FAILURE(openTriggerTab());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return lookAt(scale).segments == step.segments; }, testenv::kMustHappenMs))
            << lookAt(scale).segments << " segments";
        EXPECT_EQ(scale->markerCount(), (step.segments + 1) / 2);
    }
}

// A key held down when the user leaves calibration, picks another key to calibrate or stops the
// all-keys run leaves no filled column behind.
TEST_F(TriggerTabFlow, LiveTravelIsClearedWhenTheCalibrationChanges)
{
    ASSERT_NO_FATAL_FAILURE(openWindow());
    ASSERT_TRUE(QTest::qWaitFor([] { return DDataManager::getInstance()->keyTravelMax() == 40; },
                                testenv::kMustHappenMs));

    // Calibration mode on and a key picked, which the keyboard reports held 2.5 mm down.
    const auto keyHeldInCalibration = [&] {
        ASSERT_TRUE(clickShown("checkBox_CalibrationMode"));
        ASSERT_TRUE(DDataManager::getInstance()->isCalibrationRunning());
        keyboardButCustom *key = shownkeys::nth(2, 3);
        ASSERT_TRUE(clickKey(key));
        kb->send(simlink::liveTravel(static_cast<uint8_t>(key->indexX()), static_cast<uint8_t>(key->indexY()),
                                     25));
        ASSERT_TRUE(QTest::qWaitFor([&] { return lookAt(scale).filled == 25; }, testenv::kMustHappenMs))
            << lookAt(scale).filled << " filled";
    };
    // The all-keys run, which has the user press one key after another.
    const auto allKeysRunning = [&] {
        ASSERT_TRUE(clickShown("pushButton_KeyCalibration_AllKeys"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return lookAt(scale).filled > 0; }, testenv::kMustHappenMs));
    };
    struct Case
    {
        const char *name;
        std::function<void()> setUp;
        const char *click;
    };
    const Case cases[] = {
        {"calibration mode left", keyHeldInCalibration, "checkBox_CalibrationMode"},
        {"another key picked", keyHeldInCalibration, nullptr},
        {"all-keys run stopped", allKeysRunning, "pushButton_KeyCalibration_AllKeys"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(openTriggerTab());
        ASSERT_NO_FATAL_FAILURE(c.setUp());

        if (c.click) {
            ASSERT_TRUE(clickShown(c.click));
        } else {
            ASSERT_TRUE(clickKey(shownkeys::nth(3, 4)));
        }
        EXPECT_EQ(lookAt(scale).filled, 0);
        QTest::qWait(100); // reports already on their way change nothing either
        EXPECT_EQ(lookAt(scale).filled, 0);
        EXPECT_EQ(lookAt(scale).segments, 40);

        // Out of calibration, ready for the next case.
        if (trigger->findChild<QCheckBox *>(QStringLiteral("checkBox_CalibrationMode"))->isChecked()) {
            ASSERT_TRUE(clickShown("checkBox_CalibrationMode"));
        }
        ASSERT_FALSE(DDataManager::getInstance()->isCalibrationRunning());
        ASSERT_TRUE(::clickShown(page->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomKey"))));
    }
}

} // namespace

// The deepest travel `scale` has shown. The key stays at the bottom for one report (30 ms): a
// loaded machine can hand that report and the next ones over at once, so the scale is read between
// any two events the program handles, not only when the test looks.
class DeepestTravel : public QObject
{
public:
    explicit DeepestTravel(DSensitivityShowWidget *scale) : m_scale(scale) { qApp->installEventFilter(this); }
    ~DeepestTravel() override { qApp->removeEventFilter(this); }
    int segments() const { return std::max(m_deepest, m_scale ? m_scale->liveTravel() : 0); }

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        if (m_scale)
            m_deepest = std::max(m_deepest, m_scale->liveTravel());
        return false;
    }

private:
    QPointer<DSensitivityShowWidget> m_scale;
    int m_deepest = 0;
};

// A key calibrated alone: the scale follows its travel to the bottom and back.
TEST_F(TriggerTabFlow, CalibrationShowsTheKeysLiveTravel)
{
    ASSERT_NO_FATAL_FAILURE(openWindow());
    ASSERT_NO_FATAL_FAILURE(openTriggerTab());
    ASSERT_TRUE(clickShown("checkBox_CalibrationMode"));
    ASSERT_TRUE(DDataManager::getInstance()->isCalibrationRunning());
    ASSERT_TRUE(clickKey(shownkeys::at(2, 5)));
    DeepestTravel deepest(scale);
    ASSERT_TRUE(clickShown("pushButton_KeyCalibration"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return deepest.segments() == 40; }, testenv::kMustHappenMs))
        << "the key reached the bottom";
    EXPECT_TRUE(scale->isLiveTravelShown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return toast() == QStringLiteral("The key calibration successful"); },
                                testenv::kMustHappenMs));
    EXPECT_EQ(scale->liveTravel(), 0) << "and came back up";
}
