// The key tab's type row in the main window as the program starts: which type buttons each kind of
// keyboard shows, and a profile switch given to a key through the visible Switch Profile button,
// carried out when the simulated keyboard reports the key.
#include "dcustomkeyspage.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dmainwidget.h"
#include "dprofilemenutoolwidget.h"
#include "hiddevicemanager.h"
#include "hidreport.h"
#include "keyboardbutcustom.h"
#include "keyfunctionitem.h"
#include "simulatedwindow.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

constexpr int kKeyC = 0x06;

// One simulated keyboard of the model for the scope of a test, picked the way the program starts.
class SimulatedModel
{
public:
    explicit SimulatedModel(const char *model)
    {
        qputenv("TIDELUMEN_SIMULATE", model);
        HidDeviceManager::instance().setBackend(nullptr);
    }
    ~SimulatedModel()
    {
        HidDeviceManager::instance().setBackend(nullptr);
        qunsetenv("TIDELUMEN_SIMULATE");
    }
};

template <typename T> T *named(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(MainWindowKeyTypes, EachKindOfKeyboardShowsItsTypeButtons)
{
    const struct
    {
        const char *model;
        bool advancedKeys;
    } cases[] = {{"TL68HE", true}, {"TL87", false}, {"TL104", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.model);
        SimulatedModel sim(c.model);
        DMainWidget window;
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
        EXPECT_TRUE(switchProfile->styleSheet().contains(QStringLiteral("SwitchProfileDef.png")));
    }
}

TEST(MainWindowKeyTypes, AKeyGivenAProfileSwitchSwitchesWhenTheKeyboardReportsIt)
{
    SimulatedModel sim("TL87");
    DMainWidget window;
    window.show();
    DDevicePage *page = nullptr;
    std::shared_ptr<SimOnboardMemory> memory;
    ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));
    DDataManager *dm = DDataManager::getInstance();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->layerFilePath().isEmpty(); }, 30000));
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
    ASSERT_TRUE(clickShown(dm->keyButtonMap().value(kKeyC)));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return dm->profileIndex() == 2; }, 30000));
    EXPECT_EQ(profiles->currentData().toInt(), 2);
}

} // namespace
