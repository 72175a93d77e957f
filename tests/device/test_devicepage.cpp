#include "arrowwidget.h"
#include "cbnotice.h"
#include "dcustomkeyspage.h"
#include "ddatamanager.h"
#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "dlightsconfigpage.h"
#include "dragshowarea.h"
#include "dtriggersettingpage.h"
#include "hiddevicejoinframe.h"
#include "hidreport.h"
#include "keyboardbutcustom.h"
#include "keydragselection.h"
#include "keyselectframe.h"
#include "lightdealmain.h"
#include "pagewindow.h"
#include "shownkeys.h"
#include "testenv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace hidproto;

namespace {

// The shown top-level window of type T (a pop-up), or null.
template <class T> T *shownTopLevel()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    }
    return nullptr;
}

class DevicePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DDataManager::getInstance()->loadTheme(0);
        DDataManager::getInstance()->setCalibrationRunning(false);
        page = std::make_unique<DDevicePage>();
        page->resize(1280, 700);
        // Shown, so that its controls are clicked where a user clicks them.
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), testenv::kMustHappenMs));
    }
    void TearDown() override
    {
        page.reset();
        DDataManager::getInstance()->setCalibrationRunning(false);
    }

    QString shownTabPage() const
    {
        return page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))
            ->currentWidget()
            ->objectName();
    }
    QAbstractButton *button(const char *name) const
    {
        return page->findChild<QAbstractButton *>(QString::fromLatin1(name));
    }
    QLabel *label(const char *name) const { return page->findChild<QLabel *>(QString::fromLatin1(name)); }

    std::unique_ptr<DDevicePage> page;
};

} // namespace

// Under "Device not connected": that plugging a keyboard in is enough, or, where the system does
// not report keyboards plugged in, what is wrong and what to do; in the chosen language.
TEST_F(DevicePageTest, TheEmptyPageSaysHowAKeyboardIsFound)
{
    const struct
    {
        bool seen;
        const char *says;
        const char *never;
    } rows[] = {
        {true, "A supported keyboard is found by itself as soon as it is plugged in.", "udev"},
        {false,
         "Keyboards plugged in now are not seen: the system's device manager (udev) is not running. Plug the "
         "keyboard in, then start Tidelumen again.",
         "as soon as"},
    };
    QLabel *tip = label("label_TipModels");
    ASSERT_TRUE(tip->isVisible());
    for (const auto &r : rows) {
        SCOPED_TRACE(r.seen);
        page->setPlugInSeen(r.seen);
        EXPECT_TRUE(tip->text().startsWith(QStringLiteral("Supported keyboards: ")))
            << tip->text().toStdString();
        EXPECT_TRUE(tip->text().endsWith(QLatin1String(r.says))) << tip->text().toStdString();
        EXPECT_FALSE(tip->text().contains(QLatin1String(r.never)));
        page->retranslate();
        EXPECT_TRUE(tip->text().endsWith(QLatin1String(r.says))) << "kept through a language change";
    }
}

TEST_F(DevicePageTest, ConstructionShowsNoDeviceAndRunsNoTab)
{
    EXPECT_EQ(page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Device"))
                  ->currentWidget()
                  ->objectName(),
              QStringLiteral("page_TipShow"));
    EXPECT_EQ(label("label_Tip")->text(), QStringLiteral("Device not connected"));
    EXPECT_EQ(label("label")->text(), QStringLiteral("Device List"));
    EXPECT_TRUE(button("toolButton_CustomKey")->isChecked());
    EXPECT_TRUE(label("label_Multiple")->isHidden());
    EXPECT_TRUE(button("pushButton_Test")->isHidden());
    EXPECT_TRUE(label("label_Charging")->isHidden());
    EXPECT_TRUE(page->findChild<QWidget *>(QStringLiteral("frame_Url"))->isHidden());
    // The tab pages sit in their hosts.
    EXPECT_EQ(page->findChild<DCustomKeysPage *>()->parentWidget()->objectName(),
              QStringLiteral("page_CustomKeys"));
    EXPECT_EQ(page->findChild<DLightsConfigPage *>()->parentWidget()->objectName(),
              QStringLiteral("page_LightsConfig"));
    EXPECT_EQ(page->findChild<DTriggerSettingPage *>()->parentWidget()->objectName(),
              QStringLiteral("page_TriggerSetting"));
    EXPECT_EQ(page->findChild<DLightsConfigPage *>()->currentCustomLightIndex(), -1);
    EXPECT_EQ(page->noticeAnchor(), QPoint(page->rect().center().x(), 40));
}

// Tab switches through a shown main window over a simulated magnetic keyboard.
class DevicePageTabs : public PageWindowTest
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(open("TL68HE"));
    }
    // How often the keyboard was told that the trigger tab was left.
    int triggerTabLeftReports() const
    {
        HidReport left{};
        left[0] = 0x01;
        left[1] = 0x29;
        left[5] = 0x18;
        left[6] = 3;
        const QVector<HidReport> received = kb->received();
        return static_cast<int>(std::count(received.begin(), received.end(), left));
    }
    QAbstractButton *button(const char *name) const { return child<QAbstractButton>(name); }
    // Calibration mode on the trigger tab, with a key picked for it.
    void calibrateAKey()
    {
        ASSERT_TRUE(click("toolButton_TriggerSetting"));
        ASSERT_TRUE(clickShown(page->findChild<QWidget *>(QStringLiteral("checkBox_CalibrationMode"))));
        ASSERT_TRUE(DDataManager::getInstance()->isCalibrationRunning());
        ASSERT_TRUE(clickKey(keyAt(2, 5)));
        ASSERT_EQ(page->calibrationKey(), QPoint(2, 5));
    }
};

TEST_F(DevicePageTabs, TabSwitchTable)
{
    const char *tabs[] = {"toolButton_CustomKey", "toolButton_LightConfig", "toolButton_Performance", nullptr,
                          "toolButton_TriggerSetting"};
    const struct
    {
        const char *name;
        int from, to;
        bool customLight, calibrating;
        int leaveReports;
        const char *pageAfter;
        bool toast;
    } cases[] = {
        {"keys to lights", 0, 1, false, false, 0, "page_LightsConfig", false},
        {"lights with a custom light to performance", 1, 2, true, false, 0, "page_Performance", false},
        {"performance to trigger", 2, 4, false, false, 0, "page_TriggerSetting", false},
        {"trigger to keys", 4, 0, false, false, 1, "page_CustomKeys", false},
        {"trigger to lights", 4, 1, false, false, 1, "page_LightsConfig", false},
        {"trigger to trigger", 4, 4, false, false, 0, "page_TriggerSetting", false},
        {"same tab again", 2, 2, false, false, 0, "page_Performance", false},
        {"trigger to keys while calibrating", 4, 0, false, true, 0, "page_TriggerSetting", true},
        {"trigger to trigger while calibrating", 4, 4, false, true, 0, "page_TriggerSetting", true},
    };
    int shownTab = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        kb->clearLog();
        ASSERT_TRUE(click(tabs[c.from]));
        // Leaving the trigger tab for this case's first tab is told to the keyboard first.
        if (shownTab == 4 && c.from != 4) {
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return triggerTabLeftReports() == 1; }, testenv::kMustHappenMs));
        }
        shownTab = c.toast ? c.from : c.to;
        if (c.customLight) {
            ASSERT_TRUE(clickShown(page->findChild<QWidget *>(QStringLiteral("toolButton_CustomLed"))));
            ASSERT_EQ(page->currentKeyboardLightType(), 10);
        }
        if (c.calibrating) {
            ASSERT_NO_FATAL_FAILURE(calibrateAKey());
        }
        // The last case's notice has gone.
        ASSERT_TRUE(QTest::qWaitFor([&] { return notice()->isHidden(); }, testenv::kMustHappenMs));
        kb->clearLog();

        ASSERT_TRUE(click(tabs[c.to]));

        if (c.leaveReports) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return triggerTabLeftReports() >= c.leaveReports; },
                                        testenv::kMustHappenMs));
        } else {
            QTest::qWait(200); // a report would have reached the keyboard by now
        }
        EXPECT_EQ(triggerTabLeftReports(), c.leaveReports);
        EXPECT_EQ(shownTabPage(), QString::fromLatin1(c.pageAfter));
        EXPECT_EQ(testui::shownToUser(notice()), c.toast);
        if (c.toast) {
            EXPECT_EQ(toast(), QStringLiteral("Key calibration in progress, please wait a moment"));
            EXPECT_EQ(notice()->geometry().center().x(), page->noticeAnchor().x());
            EXPECT_TRUE(button("toolButton_TriggerSetting")->isChecked());
            // A refused switch resets nothing.
            EXPECT_EQ(page->calibrationKey(), QPoint(2, 5));
            EXPECT_TRUE(DDataManager::getInstance()->isCalibrationRunning());
            // The user leaves calibration mode for the next case.
            ASSERT_TRUE(clickShown(page->findChild<QWidget *>(QStringLiteral("checkBox_CalibrationMode"))));
        } else {
            EXPECT_TRUE(button(tabs[c.to])->isChecked());
            EXPECT_EQ(page->calibrationKey(), QPoint(-1, -1));
            // The lighting tab shows the keyboard's light again as it opens.
            if (c.to != 1) {
                EXPECT_EQ(page->currentKeyboardLightType(), -1);
            }
            EXPECT_FALSE(DDataManager::getInstance()->isCalibrationRunning())
                << "the trigger page left calibration mode";
        }
    }
}

TEST_F(DevicePageTabs, TabSwitchArrangesTheViewLayers)
{
    const QList<keyboardButCustom *> keys = shownkeys::list();
    ASSERT_FALSE(keys.isEmpty());
    auto *drag = page->findChild<dragShowArea *>();
    ASSERT_NE(drag, nullptr);

    ASSERT_TRUE(click("toolButton_TriggerSetting"));
    EXPECT_TRUE(drag->isActive());
    for (keyboardButCustom *b : keys)
        EXPECT_EQ(b->lightColor(), QColor(0, 0, 0, 0));
}

TEST_F(DevicePageTest, TabSwitchWithoutAViewDoesNotCrash)
{
    // No tab of the shown row is clickable before a keyboard view exists, nor is there a tab 7:
    // the switch itself must still be safe.
    for (int tab : {0, 1, 2, 4, 0, 7})
        page->onCurIndexChangedMainPage(tab);
    EXPECT_EQ(shownTabPage(), QStringLiteral("page_CustomKeys")) << "an unknown tab leaves the page shown";
}

TEST_F(DevicePageTabs, KeyClickBringsTheKeyTabWithoutASwitch)
{
    ASSERT_TRUE(click("toolButton_Performance"));
    kb->clearLog();
    ASSERT_TRUE(clickKey(keyAt(2, 5)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownTabPage() == QStringLiteral("page_CustomKeys"); },
                                testenv::kMustHappenMs));
    EXPECT_TRUE(button("toolButton_CustomKey")->isChecked());
    EXPECT_EQ(triggerTabLeftReports(), 0);
}

TEST_F(DevicePageTabs, TabButtonsGoThroughTheGroup)
{
    ASSERT_TRUE(click("toolButton_TriggerSetting"));
    EXPECT_EQ(shownTabPage(), QStringLiteral("page_TriggerSetting"));
    ASSERT_TRUE(click("toolButton_LightConfig"));
    EXPECT_EQ(shownTabPage(), QStringLiteral("page_LightsConfig"));
    ASSERT_TRUE(click("toolButton_Performance"));
    EXPECT_EQ(shownTabPage(), QStringLiteral("page_Performance"));
    ASSERT_TRUE(click("toolButton_CustomKey"));
    EXPECT_EQ(shownTabPage(), QStringLiteral("page_CustomKeys"));

    // The dialog buttons open their dialog over the window and change no tab.
    struct Case
    {
        const char *button;
        void (DDevicePage::*signal)();
    };
    for (const Case &c : {Case{"toolButton_MacroDialog", &DDevicePage::sigShowMacroPage},
                          Case{"toolButton_SeniorKey", &DDevicePage::sigShowSeniorKeysPage}}) {
        SCOPED_TRACE(c.button);
        QSignalSpy asked(page, c.signal);
        ASSERT_TRUE(click(c.button));
        EXPECT_EQ(asked.count(), 1);
        EXPECT_EQ(shownTabPage(), QStringLiteral("page_CustomKeys"));
        QWidget *close = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget *w : sim->window().findChildren<QWidget *>(QStringLiteral("pushButton_Close")))
                    if (testui::shownToUser(w))
                        close = w;
                return close != nullptr;
            },
            testenv::kMustHappenMs));
        ASSERT_TRUE(clickShown(close));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !testui::shownToUser(close); }, testenv::kMustHappenMs));
    }
}

TEST_F(DevicePageTest, TabTipsShareOnePopup)
{
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), testenv::kMustHappenMs));
    ArrowWidget *first = nullptr;
    for (const char *name : {"toolButton_CustomKey", "toolButton_LightConfig", "toolButton_MacroDialog",
                             "toolButton_Performance", "toolButton_TriggerSetting", "toolButton_SeniorKey"}) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(button(name), &enter);
        ArrowWidget *popup = shownTopLevel<ArrowWidget>();
        ASSERT_NE(popup, nullptr) << name;
        if (!first)
            first = popup;
        EXPECT_EQ(popup, first) << "one pop-up, reused";
        EXPECT_TRUE(popup->isVisible()) << name;
        const QPoint expected =
            button(name)->mapToGlobal(QPoint(button(name)->width() / 2, 0)) - QPoint(38, 74);
        EXPECT_EQ(popup->pos(), expected) << name;
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button(name), &leave);
        EXPECT_FALSE(popup->isVisible()) << name;
    }
}

TEST_F(DevicePageTest, TipSignalsOfBothPagesEndInTheToast)
{
    emit page->findChild<DCustomKeysPage *>()->sigSomeMessageTip_CustomKeysPage(QStringLiteral("from keys"));
    EXPECT_FALSE(page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly)->isHidden());
    EXPECT_EQ(page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly)->text(),
              QStringLiteral("from keys"));
    emit page->findChild<DLightsConfigPage *>()->sigSomeMessageTip_LightsConfigPage(
        QStringLiteral("from lights"));
    EXPECT_EQ(page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly)->text(),
              QStringLiteral("from lights"));
}

// The project has no web address yet: the page names none and its link row stays hidden.
TEST_F(DevicePageTest, NoProjectAddressIsShownWhileThereIsNone)
{
    EXPECT_FALSE(label("label_Url")->text().contains(QStringLiteral("http")));
    EXPECT_TRUE(page->findChild<QWidget *>(QStringLiteral("frame_Url"))->isHidden());
}

TEST(DragCorners, OrderingTable)
{
    const struct
    {
        const char *name;
        int in[4];
        bool acted;
        int out[4];
    } cases[] = {
        {"already ordered", {100, 50, 300, 200}, true, {100, 50, 300, 200}},
        {"up and left", {300, 200, 100, 50}, true, {100, 50, 300, 200}},
        {"up and right", {100, 200, 300, 50}, true, {100, 50, 300, 200}},
        {"down and left", {300, 50, 100, 200}, true, {100, 50, 300, 200}},
        {"equal x", {100, 50, 100, 200}, true, {0, 0, 0, 0}},
        {"equal y", {100, 50, 300, 50}, true, {0, 0, 0, 0}},
        {"click without a drag", {120, 80, 120, 80}, false, {120, 80, 120, 80}},
        {"right click", {0, 0, 0, 0}, true, {0, 0, 0, 0}},
        {"click on the top edge", {120, 0, 120, 0}, true, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        int x1 = c.in[0], y1 = c.in[1], x2 = c.in[2], y2 = c.in[3];
        EXPECT_EQ(KeyDragSelection::orderDragCorners(x1, y1, x2, y2), c.acted) << c.name;
        EXPECT_EQ((std::array<int, 4>{x1, y1, x2, y2}),
                  (std::array<int, 4>{c.out[0], c.out[1], c.out[2], c.out[3]}))
            << c.name;
    }
}

TEST_F(DevicePageTabs, DragSelectionOnlyOnDragTabs)
{
    auto *view = page->findChild<hidDeviceJoinFrame *>();
    auto *drag = page->findChild<dragShowArea *>();
    ASSERT_TRUE(view && drag);
    keyboardButCustom *a = keyAt(1, 1);
    keyboardButCustom *b = keyAt(3, 5);
    ASSERT_TRUE(a && b);
    const QPoint from = drag->mapFromGlobal(b->mapToGlobal(b->rect().center()));
    const QPoint to = drag->mapFromGlobal(a->mapToGlobal(a->rect().topLeft())) - QPoint(4, 4);
    // The user drags a band on the keyboard view, from one point to another.
    auto band = [&](QPoint start, QPoint end) {
        QWidget *top = sim->window().childAt(drag->mapTo(&sim->window(), start));
        ASSERT_EQ(top, drag) << "the drag overlay is not on top";
        QTest::mousePress(drag, Qt::LeftButton, {}, start);
        QTest::mouseMove(drag, (start + end) / 2);
        QTest::mouseMove(drag, end);
        QTest::mouseRelease(drag, Qt::LeftButton, {}, end);
    };
    const struct
    {
        const char *name;
        const char *tab;
        bool customLight;
        bool selects;
    } cases[] = {
        {"keys tab", "toolButton_CustomKey", false, false},
        {"performance tab", "toolButton_Performance", false, false},
        {"lighting tab, not custom", "toolButton_LightConfig", false, false},
        {"lighting tab, custom light", "toolButton_LightConfig", true, true},
        {"trigger tab", "toolButton_TriggerSetting", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(click(c.tab));
        if (c.customLight) {
            ASSERT_TRUE(clickShown(page->findChild<QWidget *>(QStringLiteral("toolButton_CustomLed"))));
        }
        if (c.selects) {
            // A right click clears what an earlier case selected.
            QTest::mouseClick(drag, Qt::RightButton, {}, QPoint(2, 2));
            ASSERT_TRUE(view->dragSelectedKeys().isEmpty());
            ASSERT_NO_FATAL_FAILURE(band(from, to));
        }
        EXPECT_EQ(!view->dragSelectedKeys().isEmpty(), c.selects);
    }
    // On the trigger tab now: a drag along one axis clears, a click without a drag keeps.
    const int selected = view->dragSelectedKeys().size();
    QTest::mouseClick(drag, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(view->dragSelectedKeys().size(), selected);
    ASSERT_NO_FATAL_FAILURE(band(to, QPoint(to.x(), from.y())));
    EXPECT_TRUE(view->dragSelectedKeys().isEmpty());
}

TEST_F(DevicePageTabs, SelectionBitmapForClickedKeys)
{
    // The corner keys: the top row's first, which is row 1 as this model leaves row 0 empty, and
    // the bottom row's last, the rightmost column where the model has a key.
    ASSERT_EQ(keyAt(0, 0), nullptr);
    ASSERT_NE(keyAt(1, 0), nullptr);
    int last = 21;
    while (last > 0 && !keyAt(5, last))
        --last;
    // It is the model's bottom right key: no key lies to the right of it.
    for (keyboardButCustom *k : shownkeys::list())
        ASSERT_FALSE(seen(k) && k->x() > keyAt(5, last)->x()) << k->indexX() << "," << k->indexY();
    ASSERT_TRUE(click("toolButton_TriggerSetting"));
    QSignalSpy query(DDataManager::getInstance(), &DDataManager::sigQueryDynamicDisplaySensitivityNum);
    kb->clearLog();
    // The selection bitmaps the keyboard was sent (item 2).
    auto bitmaps = [this] { return receivedMagnetic(2); };
    auto *drag = page->findChild<dragShowArea *>();
    ASSERT_TRUE(testui::usable(drag));
    auto toggle = [&](int row, int column, int sentAfter) {
        keyboardButCustom *key = keyAt(row, column);
        ASSERT_NE(key, nullptr);
        pointerAway(); // the pointer comes from outside the keys
        ASSERT_TRUE(clickKey(key));
        ASSERT_TRUE(QTest::qWaitFor([&] { return bitmaps().size() >= sentAfter; }, testenv::kMustHappenMs));
    };

    ASSERT_NO_FATAL_FAILURE(toggle(1, 0, 1));
    ASSERT_NO_FATAL_FAILURE(toggle(5, last, 2));
    ASSERT_EQ(bitmaps().size(), 2);
    HidReport expected{};
    expected[0] = 0x01;
    expected[1] = 0x29;
    expected[5] = 0x18;
    expected[6] = 0x02;
    expected[7] = 0x02; // column 0, top row
    EXPECT_EQ(bitmaps().at(0), expected);
    expected[7 + last] = 0x20; // bottom row 5
    EXPECT_EQ(bitmaps().at(1), expected);
    ASSERT_EQ(query.count(), 2);
    EXPECT_EQ(query.at(1), (QList<QVariant>{5, last}));

    // Pressing a selected key removes it and asks for its travel again.
    ASSERT_NO_FATAL_FAILURE(toggle(1, 0, 3));
    ASSERT_EQ(bitmaps().size(), 3);
    expected[7] = 0;
    EXPECT_EQ(bitmaps().at(2), expected);
    EXPECT_EQ(query.count(), 3);

    // A band selection (here a right click clearing it) sends the bitmap but asks for no travel.
    QTest::mouseClick(drag, Qt::RightButton, {}, QPoint(2, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitmaps().size() == 4; }, testenv::kMustHappenMs));
    EXPECT_EQ(query.count(), 3);

    // On the lighting tab selection changes send nothing.
    ASSERT_TRUE(click("toolButton_LightConfig"));
    ASSERT_TRUE(clickShown(page->findChild<QWidget *>(QStringLiteral("toolButton_CustomLed"))));
    kb->clearLog();
    ASSERT_TRUE(dragBandOverAllKeys());
    ASSERT_FALSE(page->findChild<hidDeviceJoinFrame *>()->dragSelectedKeys().isEmpty());
    QTest::qWait(200); // a report would have reached the keyboard by now
    EXPECT_TRUE(bitmaps().isEmpty());
}

using CustomLightOnWindow = PageWindowTest;

// The custom light picks keys with the trigger tab's hit test, on every model: each corner key
// clicked is picked, and shown so.
TEST_F(CustomLightOnWindow, CornerKeysOfEveryModelArePickedByAClick)
{
    for (const char *model : {"TL68HE", "TL87", "TL104"}) {
        SCOPED_TRACE(model);
        sim.reset();
        ASSERT_NO_FATAL_FAILURE(open(model));
        ASSERT_TRUE(click("toolButton_LightConfig"));
        ASSERT_TRUE(clickShown(page->findChild<QWidget *>(QStringLiteral("toolButton_CustomLed"))));
        auto *view = page->findChild<hidDeviceJoinFrame *>();
        auto *drag = page->findChild<dragShowArea *>();
        ASSERT_TRUE(testui::usable(drag));
        const QList<QPoint> corners = cornerKeys();
        ASSERT_EQ(corners.size(), 4);
        for (const QPoint &corner : corners) {
            SCOPED_TRACE(testing::Message() << "key " << corner.x() << "," << corner.y());
            keyboardButCustom *key = keyAt(corner.x(), corner.y());
            pointerAway();
            ASSERT_TRUE(clickKey(key));
            EXPECT_TRUE(key->isDragMarked());
            EXPECT_TRUE(view->dragSelectedKeys().contains(key));
        }
        EXPECT_EQ(view->dragSelectedKeys().size(), 4);
    }
}

TEST_F(DevicePageTest, ClearDeviceCardsKeepsTheSpacer)
{
    QWidget *contents = page->findChild<QWidget *>(QStringLiteral("widget_DeviceCards"));
    auto *list = qobject_cast<QBoxLayout *>(contents->layout());
    ASSERT_NE(list, nullptr);
    QPointer<DDeviceListItem> one = new DDeviceListItem(contents);
    QPointer<DDeviceListItem> two = new DDeviceListItem(contents);
    list->insertWidget(0, one);
    list->insertWidget(1, two);
    // No control or device event calls this at present: its own promise is checked.
    page->clearDeviceCards();
    EXPECT_EQ(list->count(), 1);
    EXPECT_NE(list->itemAt(0)->spacerItem(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(one.isNull());
    EXPECT_TRUE(two.isNull());
}

TEST_F(DevicePageTest, SmallServices)
{
    lightDealMain *engine = page->lightEngineObject();
    // The main window stops the engine as it closes, and its list toggle shows and hides the list.
    page->stopLightEngine(); // nothing running: nothing to do
    engine->setLightThreadsRunning(true);
    engine->setLightSynchronous(true);
    page->stopLightEngine();
    EXPECT_FALSE(engine->isEffectThreadsRunning());
    EXPECT_FALSE(engine->isStreamingRunning());

    QWidget *list = page->findChild<QWidget *>(QStringLiteral("frame_left"));
    page->setDeviceListVisible(false);
    EXPECT_TRUE(list->isHidden());
    page->setDeviceListVisible(true);
    EXPECT_FALSE(list->isHidden());
}
