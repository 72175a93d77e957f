// A keyboard that answers slowly, chosen in the main window while the page still waits for it to
// answer: the user may move on to another keyboard meanwhile, or the keyboard's profile file may
// turn out damaged once it answers. Either way every keyboard's page works afterwards: its own
// profile in use, its own light effect in the lighting tab and moving in the preview.
#include "cbnotice.h"
#include "cquelmoxml.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "devicepageprobe.h"
#include "dprofilemenutoolwidget.h"
#include "hidreport.h"
#include "lightdealmain.h"
#include "shownkeys.h"
#include "simenvironment.h"
#include "simkeyboard.h"
#include "simulatedwindow.h"
#include "testenv.h"
#include "userclick.h"
#include "xmlstore.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// The light effect each keyboard shows by itself: its type and the lighting tab's button for it.
struct Effect
{
    uint8_t type;
    const char *button;
};
constexpr Effect kWave{2, "toolButton_Wave"};
constexpr Effect kNeon{3, "toolButton_Neon"};

// Three answers lie between a keyboard becoming reachable and its link being ready (serial number,
// light types, side-light types): at this pace the link is ready about 1.5 s after the keyboard
// wakes, which leaves the user the time to choose it and move on, and falls within the page's
// wait for it.
constexpr std::chrono::milliseconds kSlowAnswer{500};

class SlowKeyboardWindow : public ::testing::Test
{
protected:
    void SetUp() override { removeProfileFolders(); }
    void TearDown() override
    {
        simulated.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        removeProfileFolders();
        XmlStore::instance().clearCache();
    }

    static void removeProfileFolders()
    {
        for (const char *model : {"TL87", "TL104"})
            QDir(DDataManager::getInstance()->userConfigPath() + QLatin1Char('/') + QLatin1String(model))
                .removeRecursively();
    }

    // The program starts with a TL87 on its cable and a TL104 behind its receiver, asleep when
    // `asleep`; each keyboard shows its own effect. Returns once the TL87 is shown with its profile.
    void start(bool asleep)
    {
        simulated = std::make_unique<SimulatedMainWindow>("TL87,TL104:receiver");
        // The window starts the keyboard back end whose keyboards the test holds: built first.
        simulated->window();
        const QVector<std::shared_ptr<SimKeyboard>> keyboards = simulated->backend()->keyboards();
        ASSERT_EQ(keyboards.size(), 2);
        cable = keyboards.at(0);
        receiver = keyboards.at(1);
        showsEffect(*cable, kWave);
        showsEffect(*receiver, kNeon);
        if (asleep)
            receiver->update([](SimKeyboardState &s) { s.keyboardReachable = false; });
        showUntilTheCableKeyboardIsShown();
    }

    // Shows the window; returns once the TL87 is shown with its profile.
    void showUntilTheCableKeyboardIsShown()
    {
        simulated->window().show();
        page = simulated->window().findChild<DDevicePage *>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownKeyboard() == pathOf(*cable) && profileInUse(*cable); },
                                    testenv::kMustHappenMs))
            << "the TL87 was not shown with its profile at start; shown: " << shownKeyboard().toStdString()
            << ", profile " << page->layerFilePath().toStdString() << ", its own "
            << folderOf(*cable).toStdString() << ", the TL87 " << pathOf(*cable).toStdString();
    }

    static void showsEffect(SimKeyboard &keyboard, const Effect &effect)
    {
        keyboard.update([&](SimKeyboardState &s) {
            s.keyboardLight[0] = effect.type;
            s.keyboardLight[1] = 4; // brightness 5 of 5
            s.keyboardLight[2] = 2; // speed 3 of 5
        });
    }

    // The sleeping TL104 is reached by its receiver again and answers slowly from now on.
    void wakeSlowly()
    {
        receiver->setReplyDelay(kSlowAnswer);
        ASSERT_TRUE(simenvironment::apply(*receiver, simenvironment::Event::Online));
    }

    static QString pathOf(const SimKeyboard &keyboard) { return QString::fromLatin1(keyboard.path()); }

    // The folder the keyboard's own profiles belong in.
    static QString folderOf(const SimKeyboard &keyboard)
    {
        return DDataManager::getInstance()->userConfigPath() + QLatin1Char('/') + keyboard.model().key +
               QLatin1Char('/') + QString::fromLatin1(keyboard.state().serialNumber);
    }

    QString shownKeyboard() const
    {
        const DDeviceListItem *card = devicepage::currentCard(*page);
        return card ? QString::fromUtf8(card->deviceRecord().hidPath) : QString();
    }

    bool profileInUse(const SimKeyboard &keyboard) const
    {
        return page->layerFilePath() == folderOf(keyboard) + QStringLiteral("/appProfile_Default.xml");
    }

    DDeviceKeyboardLink *linkOf(const SimKeyboard &keyboard) const
    {
        return page->linkMapCopy().value(pathOf(keyboard));
    }

    // The user clicks the keyboard's card once the list shows it online.
    ::testing::AssertionResult chooseKeyboard(const SimKeyboard &keyboard) const
    {
        const QString path = pathOf(keyboard);
        if (!QTest::qWaitFor(
                [&] {
                    DDeviceListItem *card = devicepage::card(*page, path);
                    return card && card->isOnline() == 1 && testui::shownToUser(card);
                },
                testenv::kMustHappenMs))
            return ::testing::AssertionFailure() << "no online card for " << path.toStdString();
        return clickShown(devicepage::card(*page, path));
    }

    template <class T = QAbstractButton> T *control(const char *name) const
    {
        T *found = page->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Whether the user can use the controls that act on the shown keyboard's profile or link: the
    // tabs, the profile list and menu, and Reset.
    void expectProfileControlsUsable(bool usable) const
    {
        for (const char *name : {"toolButton_CustomKey", "toolButton_LightConfig", "toolButton_Performance",
                                 "comboBox_profileList", "pushButton_ProfileOperate", "pushButton_Reset"})
            EXPECT_EQ(static_cast<bool>(testui::usable(control<QWidget>(name))), usable) << name;
    }

    static int profileCount(const QString &file)
    {
        ProfileNodeList nodes;
        return CQuelmoXML_SelectProFileAllNodes(QFile::encodeName(file).constData(), &nodes)
                   ? static_cast<int>(nodes.size())
                   : -1;
    }

    // What the user sees of the keyboard shown: its card selected, its own profile in the list, and
    // on the lighting tab its effect chosen and moving on the keyboard picture.
    void expectWorkingPage(const SimKeyboard &keyboard, const Effect &effect) const
    {
        SCOPED_TRACE(keyboard.model().key.toStdString());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return shownKeyboard() == pathOf(keyboard) && profileInUse(keyboard); },
                            testenv::kMustHappenMs))
            << "shown: " << shownKeyboard().toStdString() << ", profile "
            << page->layerFilePath().toStdString();
        EXPECT_EQ(control<QComboBox>("comboBox_profileList")->currentText(), "Profile1");

        ASSERT_TRUE(clickShown(control("toolButton_LightConfig")));
        EXPECT_TRUE(control(effect.button)->isChecked()) << "the lighting tab shows the keyboard's effect";
        lightDealMain *engine = page->lightEngineObject();
        ASSERT_TRUE(QTest::qWaitFor([&] { return engine->isKeyTicking() && engine->isPreviewTicking(); },
                                    testenv::kMustHappenMs))
            << "the light engine does not run";
        EXPECT_EQ(engine->modelKey(), keyboard.model().key);
        EXPECT_EQ(engine->keyboardLightConfig().ledType, effect.type);
        const QList<keyboardButCustom *> keys = shownkeys::list();
        auto preview = [&] {
            QVector<QColor> colours;
            for (keyboardButCustom *key : keys)
                colours << key->lightColor();
            return colours;
        };
        const QVector<QColor> before = preview();
        EXPECT_TRUE(QTest::qWaitFor([&] { return preview() != before; }, testenv::kMustHappenMs))
            << "the preview stands still";
    }

    std::unique_ptr<SimulatedMainWindow> simulated;
    DDevicePage *page = nullptr;
    std::shared_ptr<SimKeyboard> cable;
    std::shared_ptr<SimKeyboard> receiver;
};

// The user chooses the slow keyboard and, before it has answered, goes back to the other one. Until
// it answers nothing acts on a profile: the list no longer shows the other keyboard's profiles and
// a click on the profile menu makes none in its file. The wait for the first ends with the choice
// of the second: the second's page works at once, and the first's late answer brings it neither
// files nor the page. Chosen again once it has answered, the first keyboard's page works too.
TEST_F(SlowKeyboardWindow, MovingOnDuringTheWaitLeavesEveryKeyboardsPageWorking)
{
    ASSERT_NO_FATAL_FAILURE(start(true));
    ASSERT_NO_FATAL_FAILURE(wakeSlowly());
    ASSERT_TRUE(chooseKeyboard(*receiver));
    QPointer<DDeviceKeyboardLink> slow = linkOf(*receiver);
    ASSERT_FALSE(slow.isNull());
    ASSERT_EQ(devicepage::currentLink(*page), slow);
    ASSERT_FALSE(slow->isReady()) << "the keyboard answered before the page waited for it";
    const QString cableFile = folderOf(*cable) + QStringLiteral("/appProfile_Default.xml");
    ASSERT_EQ(profileCount(cableFile), 1);
    EXPECT_EQ(control<QComboBox>("comboBox_profileList")->count(), 0);
    expectProfileControlsUsable(false);
    QTest::mouseClick(control("pushButton_ProfileOperate"), Qt::LeftButton);
    auto *menu = page->findChild<DProfileMenuToolWidget *>();
    EXPECT_FALSE(menu && testui::shownToUser(menu)) << "the profile menu opened during the wait";
    ASSERT_FALSE(slow->isReady()) << "the keyboard answered before the user tried the menu";

    ASSERT_TRUE(chooseKeyboard(*cable));
    ASSERT_FALSE(slow->isReady()) << "the keyboard answered before the user moved on";
    expectProfileControlsUsable(true);
    ASSERT_NO_FATAL_FAILURE(expectWorkingPage(*cable, kWave));

    // The slow keyboard answers now; the end of the wait that was given up comes with the answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow && slow->isReady(); }, testenv::kMustHappenMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownKeyboard(), pathOf(*cable));
    EXPECT_TRUE(profileInUse(*cable));
    EXPECT_FALSE(QFileInfo::exists(folderOf(*receiver))) << "a keyboard left during its wait got files";
    EXPECT_EQ(profileCount(cableFile), 1);
    ASSERT_NO_FATAL_FAILURE(expectWorkingPage(*cable, kWave));

    ASSERT_TRUE(chooseKeyboard(*receiver));
    ASSERT_NO_FATAL_FAILURE(expectWorkingPage(*receiver, kNeon));
    ASSERT_TRUE(chooseKeyboard(*cable));
    ASSERT_NO_FATAL_FAILURE(expectWorkingPage(*cable, kWave));
}

// The slow keyboard's profile file was cut off between two runs of the program. Chosen while it
// still sleeps behind its receiver, its page waits for its answer; then the damaged file is kept
// aside, the user is told once where, and the keyboard gets fresh profiles with its light effect
// running.
TEST_F(SlowKeyboardWindow, ADamagedProfileFoundAfterTheWaitIsReplacedAndTheLightRuns)
{
    // A first run in which the TL104 is used, so that it has its files.
    ASSERT_NO_FATAL_FAILURE(start(false));
    ASSERT_TRUE(chooseKeyboard(*receiver));
    ASSERT_NO_FATAL_FAILURE(expectWorkingPage(*receiver, kNeon));
    const QString file = page->layerFilePath();
    simulated.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The program ended: the next run reads its files from the disk.
    XmlStore::instance().clearCache();

    const QByteArray cutOff = "<tidelumen version=\"1\"><profile index=\"1\">cut off";
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(damaged.write(cutOff), cutOff.size());
    }

    ASSERT_NO_FATAL_FAILURE(start(true));
    ASSERT_NO_FATAL_FAILURE(wakeSlowly());
    ASSERT_TRUE(chooseKeyboard(*receiver));
    QPointer<DDeviceKeyboardLink> slow = linkOf(*receiver);
    ASSERT_FALSE(slow.isNull());
    ASSERT_FALSE(slow->isReady()) << "the keyboard answered before the page waited for it";
    EXPECT_EQ(QFileInfo(file).size(), cutOff.size()) << "the file was touched before the keyboard answered";
    expectProfileControlsUsable(false);

    auto boxes = [&] {
        return simulated->window().findChildren<QMessageBox *>(QStringLiteral("profileFileDamagedBox"));
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes().isEmpty() && boxes().first()->isVisible(); },
                                testenv::kMustHappenMs))
        << "the user was not told of the damaged file";
    const QStringList copies =
        QFileInfo(file).dir().entryList({QStringLiteral("appProfile_Default.xml.broken-*")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1) << copies.join(QLatin1Char(' ')).toStdString();
    const QString copy = QFileInfo(file).dir().filePath(copies.first());
    QPointer<QMessageBox> box = boxes().first();
    EXPECT_TRUE(box->text().startsWith(
        "The profile file was damaged and has been reset; the damaged copy was kept as"))
        << box->text().toStdString();
    EXPECT_TRUE(box->text().endsWith(QDir::toNativeSeparators(copy))) << box->text().toStdString();
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), cutOff);
    ASSERT_TRUE(clickShown(box->button(QMessageBox::Ok)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.isNull(); }, testenv::kMustHappenMs));

    EXPECT_EQ(control<QComboBox>("comboBox_profileList")->count(), 1);
    expectProfileControlsUsable(true);
    ASSERT_NO_FATAL_FAILURE(expectWorkingPage(*receiver, kNeon));
    EXPECT_TRUE(boxes().isEmpty()) << "the user was told twice";
    EXPECT_EQ(
        QFileInfo(file).dir().entryList({QStringLiteral("appProfile_Default.xml.broken-*")}, QDir::Files),
        copies);
}

// The keyboard sends its serial number in time but its light types only after the page has given up
// waiting for it: its profiles are loaded without them. Once they come, the lighting tab offers the
// keyboard's effects and the switch to its side light, as for a keyboard that answered in time.
TEST_F(SlowKeyboardWindow, LightTypesThatComeAfterTheWaitReachTheLightingTab)
{
    simulated = std::make_unique<SimulatedMainWindow>("TL87");
    simulated->window(); // starts the back end
    ASSERT_EQ(simulated->backend()->keyboards().size(), 1);
    cable = simulated->backend()->keyboards().first();
    showsEffect(*cable, kWave);
    // The keyboard's answer to the light-type query is kept back until the test sends it.
    struct Held
    {
        std::mutex lock;
        std::optional<HidReport> answer;
    };
    auto held = std::make_shared<Held>();
    const SimKeyboard::Handler answer = cable->handler(hidproto::out::KeyboardLightTypeQuery);
    cable->setHandler(hidproto::out::KeyboardLightTypeQuery,
                      [answer, held](SimKeyboard &keyboard, const HidReport &query) {
                          answer(keyboard, query);
                          keyboard.dropQueued([&](const HidReport &r) {
                              if (r[hidproto::kCmdByte] != hidproto::in::KeyboardLightTypes)
                                  return false;
                              const std::lock_guard<std::mutex> hold(held->lock);
                              held->answer = r;
                              return true;
                          });
                      });
    ASSERT_NO_FATAL_FAILURE(showUntilTheCableKeyboardIsShown());
    QPointer<DDeviceKeyboardLink> link = linkOf(*cable);
    ASSERT_FALSE(link.isNull());
    ASSERT_FALSE(link->isReady());
    std::optional<HidReport> late;
    {
        const std::lock_guard<std::mutex> hold(held->lock);
        late = held->answer;
    }
    ASSERT_TRUE(late.has_value()) << "the keyboard was not asked for its light types";

    cable->send(*late);
    ASSERT_TRUE(QTest::qWaitFor([&] { return link && link->isReady(); }, testenv::kMustHappenMs))
        << "the late answer did not make the keyboard ready";
    // The keyboard has a side light: nothing on the window says otherwise.
    for (const CbNotice *notice : simulated->window().findChildren<CbNotice *>())
        EXPECT_NE(notice->text().toStdString(), "The device has no atmosphere lamp");
    ASSERT_TRUE(clickShown(control("toolButton_LightConfig")));
    for (const char *effect : {"toolButton_Wave", "toolButton_Radar", "toolButton_Neon"})
        EXPECT_TRUE(testui::usable(control<QWidget>(effect))) << effect;
    EXPECT_TRUE(control(kWave.button)->isChecked()) << "the lighting tab shows the keyboard's effect";
    ASSERT_TRUE(clickShown(control("toolButton_LightSelectTypeChanged")));
    for (const char *effect : {"toolButton_SideCollision", "toolButton_SideWave"})
        EXPECT_TRUE(testui::usable(control<QWidget>(effect))) << effect;
}

} // namespace
