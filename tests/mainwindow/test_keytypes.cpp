// The key tab in the main window as the program starts: which type buttons each kind of keyboard
// shows, a profile switch given to a key through the visible Switch Profile button and carried out
// when the simulated keyboard reports the key, and the layer buttons while a download runs.
#include "dcustomkeyspage.h"
#include "ddatamanager.h"
#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "dmainwidget.h"
#include "donboarddownload.h"
#include "dprofilemenutoolwidget.h"
#include "hiddevicemanager.h"
#include "hidreport.h"
#include "keyboardbutcustom.h"
#include "keyfunctionitem.h"
#include "shownkeys.h"
#include "simulatedwindow.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

constexpr int kKeyC = 0x06;

TEST(MainWindowKeyTypes, EachKindOfKeyboardShowsItsTypeButtons)
{
    const struct
    {
        const char *model;
        bool advancedKeys;
    } cases[] = {{"TL68HE", true}, {"TL87", false}, {"TL104", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.model);
        SimulatedMainWindow sim(c.model);
        DMainWidget &window = sim.window();
        window.show();
        DDevicePage *page = nullptr;
        std::shared_ptr<SimOnboardMemory> memory;
        ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));
        auto *keys = page->findChild<DCustomKeysPage *>();
        ASSERT_NE(keys, nullptr);
        ASSERT_TRUE(keys->isVisible());

        EXPECT_EQ(named<QToolButton>(page, "toolButton_SeniorKey")->isVisible(), c.advancedKeys);
        EXPECT_EQ(named<QToolButton>(keys, "toolButton_SeniorKeys")->isVisible(), c.advancedKeys);
        auto *switchProfile = named<QToolButton>(keys, "toolButton_SwitchProfile");
        EXPECT_TRUE(switchProfile->isVisible());
        // In its place after Shortcuts, drawn like its neighbours.
        auto *shortcuts = named<QToolButton>(keys, "toolButton_Shortcuts");
        EXPECT_EQ(switchProfile->parentWidget(), shortcuts->parentWidget());
        EXPECT_GT(switchProfile->x(), shortcuts->x());
        EXPECT_EQ(switchProfile->y(), shortcuts->y());
        EXPECT_EQ(switchProfile->size(), shortcuts->size());
        EXPECT_TRUE(
            switchProfile->property("picture").toString().endsWith(QStringLiteral("SwitchProfileDef.png")));
    }
}

// With a magnetic and another keyboard plugged in, the advanced-key buttons come and go with the
// keyboard the user shows; a Senior Keys page left open is not carried over to the other keyboard.
TEST(MainWindowKeyTypes, TheAdvancedKeyButtonsFollowTheShownKeyboard)
{
    SimulatedMainWindow sim("TL68HE,TL87");
    DMainWidget &window = sim.window();
    window.show();
    auto *page = window.findChild<DDevicePage *>();
    ASSERT_NE(page, nullptr);
    auto *keys = page->findChild<DCustomKeysPage *>();
    ASSERT_NE(keys, nullptr);
    auto *seniorKey = named<QToolButton>(page, "toolButton_SeniorKey");
    auto *seniorKeys = named<QToolButton>(keys, "toolButton_SeniorKeys");
    auto *switchProfile = named<QToolButton>(keys, "toolButton_SwitchProfile");
    auto *functions = named<QStackedWidget>(keys, "stackedWidget_Customize");
    auto *bindPage = named<QWidget>(keys, "page_SeniorKeysBind");

    // The user clicks the card of `model` and waits for its keyboard view.
    auto show = [&](const char *model) {
        DDeviceListItem *card = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (DDeviceListItem *c : devicepage::cardsInListOrder(*page)) {
                    if (c->isVisible() && c->isOnline() == 1 &&
                        fixedtext::view(c->deviceRecord().modelKey) == std::string_view(model))
                        card = c;
                }
                return card != nullptr;
            },
            testenv::kMustHappenMs));
        if (devicepage::currentCard(*page) != card)
            QTest::mouseClick(card, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                DDeviceKeyboardLink *link = devicepage::currentLink(*page);
                keyboardButCustom *keyA = shownkeys::map().value(0x04);
                return link && link->isReady() && devicepage::currentCard(*page) == card && keyA &&
                       keyA->isVisible() && keys->isVisible();
            },
            testenv::kMustHappenMs));
    };

    const struct
    {
        const char *model;
        bool advancedKeys;
    } steps[] = {{"TL68HE", true}, {"TL87", false}, {"TL68HE", true}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.model);
        ASSERT_NO_FATAL_FAILURE(show(step.model));
        EXPECT_EQ(seniorKey->isVisible(), step.advancedKeys);
        EXPECT_EQ(seniorKeys->isVisible(), step.advancedKeys);
        EXPECT_TRUE(switchProfile->isVisible());
        EXPECT_NE(functions->currentWidget(), bindPage);
        EXPECT_FALSE(seniorKeys->isChecked());
        if (step.advancedKeys) {
            // The Senior Keys page of a selected key is left open for the next keyboard.
            ASSERT_TRUE(clickShown(shownkeys::map().value(0x04)));
            ASSERT_TRUE(clickShown(seniorKeys));
            EXPECT_EQ(functions->currentWidget(), bindPage);
        }
    }
}

TEST(MainWindowKeyTypes, AKeyGivenAProfileSwitchSwitchesWhenTheKeyboardReportsIt)
{
    SimulatedMainWindow sim("TL87");
    DMainWidget &window = sim.window();
    window.show();
    DDevicePage *page = nullptr;
    std::shared_ptr<SimOnboardMemory> memory;
    ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));
    DDataManager *dm = DDataManager::getInstance();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->layerFilePath().isEmpty(); }, testenv::kMustHappenMs));
    auto *keys = page->findChild<DCustomKeysPage *>();
    ASSERT_NE(keys, nullptr);

    // A second profile, made in the profile menu.
    ASSERT_TRUE(clickShown(named<QAbstractButton>(page, "pushButton_ProfileOperate")));
    auto *menu = page->findChild<DProfileMenuToolWidget *>();
    ASSERT_NE(menu, nullptr);
    auto *create = named<QLabel>(menu, "label_CreateNew");
    ASSERT_TRUE(create->isVisible());
    QTest::mouseClick(create, Qt::LeftButton);
    auto *profiles = named<QComboBox>(page, "comboBox_profileList");
    ASSERT_EQ(profiles->count(), 2);
    ASSERT_EQ(dm->profileIndex(), 1);

    // C gets a switch to the second profile.
    ASSERT_TRUE(clickShown(shownkeys::map().value(kKeyC)));
    ASSERT_EQ(dm->currentKeyCode(), kKeyC);
    ASSERT_TRUE(clickShown(named<QToolButton>(keys, "toolButton_SwitchProfile")));
    keys->grab().save(QStringLiteral(TL_SHOT_DIR "/keytypes-switch-profile.png"));
    auto *choice = named<QComboBox>(keys, "comboBox_Profile");
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->count(), 2);
    ASSERT_TRUE(pickShown(choice, choice->findData(QStringLiteral("2"))));

    KeyOperateInfo item{};
    ASSERT_TRUE(keyfunctionitem::read({QFile::encodeName(page->layerFilePath()), "1"}, kKeyC, item));
    EXPECT_STREQ(item.type, "7");
    EXPECT_STREQ(item.repeat, "1");
    EXPECT_STREQ(item.playMode, "1");
    EXPECT_STREQ(item.value, "2");

    // The keyboard reports C: the second profile becomes the current one, in the profile row too.
    SimulatedBackend *backend = HidDeviceManager::instance().simulatedBackend();
    ASSERT_NE(backend, nullptr);
    HidReport report = hidproto::makeReport(hidproto::in::PcFunctionKey);
    report[9] = uint8_t(kKeyC);
    report[10] = 1;
    backend->keyboards().first()->send(report);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dm->profileIndex() == 2; }, testenv::kMustHappenMs));
    EXPECT_EQ(profiles->currentData().toInt(), 2);
}

// A click on a layer button asks for the switch, which the device page refuses while a download
// runs: the checked button shows the layer in use afterwards, and a key edit goes to that layer.
TEST(MainWindowKeyTypes, TheLayerButtonsShowTheLayerInUse)
{
    SimulatedMainWindow sim("TL87");
    DMainWidget &window = sim.window();
    window.show();
    DDevicePage *page = nullptr;
    std::shared_ptr<SimOnboardMemory> memory;
    ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->layerFilePath().isEmpty(); }, testenv::kMustHappenMs));
    DDataManager *dm = DDataManager::getInstance();
    auto *keys = page->findChild<DCustomKeysPage *>();
    ASSERT_NE(keys, nullptr);
    QAbstractButton *const layerButtons[] = {named<QAbstractButton>(keys, "pushButton_DefaultLayer"),
                                             named<QAbstractButton>(keys, "pushButton_FnLayer")};
    const char *const files[] = {"appProfile_Default.xml", "appProfile_FN.xml"};
    const QString folder = QFileInfo(page->layerFilePath()).path();
    auto itemOn = [&](int layer, int key) {
        KeyOperateInfo item{};
        return keyfunctionitem::read(
            {QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(files[layer])),
             QByteArray::number(dm->profileIndex())},
            key, item);
    };

    const struct
    {
        const char *name;
        int from;
        int clicked;
        bool downloading;
        int shown;
    } cases[] = {
        {"to FN", 0, 1, false, 1},
        {"to FN during a download", 0, 1, true, 0},
        {"back to Default", 1, 0, false, 0},
        {"back to Default during a download", 1, 0, true, 1},
    };
    int key = 0x10; // M, then N, O and P: keys no other case touches
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(clickShown(layerButtons[c.from]));
        ASSERT_TRUE(page->layerFilePath().endsWith(QLatin1String(files[c.from])));
        DOnboardDownload *download = nullptr;
        if (c.downloading) {
            ASSERT_TRUE(clickShown(named<QAbstractButton>(keys, "pushButton_Download")));
            download = page->findChild<DOnboardDownload *>();
            ASSERT_NE(download, nullptr);
            ASSERT_TRUE(download->isRunning());
        }

        ASSERT_TRUE(clickShown(layerButtons[c.clicked]));
        EXPECT_TRUE(layerButtons[c.shown]->isChecked());
        EXPECT_FALSE(layerButtons[1 - c.shown]->isChecked());
        EXPECT_TRUE(page->layerFilePath().endsWith(QLatin1String(files[c.shown])))
            << page->layerFilePath().toStdString();
        if (download) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !download->isRunning(); }, testenv::kMustHappenMs));
        }

        // A key disabled now is disabled on the layer the buttons show, and only there.
        ASSERT_FALSE(itemOn(0, key) || itemOn(1, key));
        ASSERT_TRUE(clickShown(shownkeys::map().value(key)));
        ASSERT_EQ(dm->currentKeyCode(), key);
        ASSERT_TRUE(clickShown(named<QAbstractButton>(keys, "toolButton_Disable")));
        auto *disablePage = named<QWidget>(keys, "DKeyDisablePage");
        ASSERT_NE(disablePage, nullptr);
        ASSERT_TRUE(clickShown(named<QAbstractButton>(disablePage, "pushButton_OK")));
        for (int layer : {0, 1})
            EXPECT_EQ(itemOn(layer, key), layer == c.shown) << "layer " << layer;
        ++key;
    }
}

} // namespace
