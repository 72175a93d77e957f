// The profile files of a keyboard becoming the shown one, on their own: simulated keyboards behind
// their links, the profile row on a bare list, and a host that records what the window is asked.
#include "cquelmoxml.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "deviceprofilefiles.h"
#include "keyboardbutcustom.h"
#include "keyboardprofiles.h"
#include "lightdealmain.h"
#include "linkfixture.h"
#include "linkreadiness.h"
#include "profilerow.h"
#include "testenv.h"
#include "xmlstore.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

class RecordingHost : public KeyboardProfiles::Host, public LinkReadiness::Host, public ProfileRow::Host
{
public:
    DDeviceKeyboardLink *shownLink() const override { return shown; }
    QMap<int, keyboardButCustom *> keyButtonMap() const override { return keys; }
    void showKeysTab() override { calls << QStringLiteral("keys tab"); }
    void showProfile(int index, const char *path) override
    {
        calls
            << QStringLiteral("profile %1 %2").arg(index).arg(QFileInfo(QFile::decodeName(path)).fileName());
    }
    void showBatteryGauge(bool shown) override { gauge = shown; }
    void showWaiting(bool waiting) override { waits << waiting; }

    bool servesKeyboard(DDeviceKeyboardLink *link, const QString &path) const override
    {
        return link && links.value(path) == link;
    }

    void loadProfile() override {}
    void showProfiles() override {}
    bool recoverDamagedFiles() override { return false; }
    bool refuseWhileDownloading() override { return false; }
    ProfileOperations::Defaults defaults() const override { return {false, 87, QStringLiteral("TL87")}; }
    void profileRestored() override {}

    DDeviceKeyboardLink *shown = nullptr;
    QMap<QString, DDeviceKeyboardLink *> links;
    QMap<int, keyboardButCustom *> keys;
    QStringList calls;
    QList<bool> waits; // each change of the wait shown
    bool gauge = false;
};

class KeyboardProfilesTest : public SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        DDataManager::getInstance()->loadTheme(0);
        startAfresh();
    }
    void TearDown() override
    {
        closeLinks();
        XmlStore::instance().clearCache();
        DDataManager::getInstance()->setMagneticKeyboard(false);
        SimFixture::TearDown();
    }

    // No folder, link, profile or call left from before.
    void startAfresh()
    {
        closeLinks();
        DDataManager *dm = DDataManager::getInstance();
        for (const char *model : {"TL68HE", "TL87", "TL104"})
            QDir(dm->userConfigPath() + QLatin1Char('/') + QLatin1String(model)).removeRecursively();
        host.shown = nullptr;
        host.links.clear();
        host.calls.clear();
        host.waits.clear();
        host.gauge = false;
        notices.reset();
        files.reset();
        ProfileRow::Widgets widgets;
        widgets.list = &list;
        row = std::make_unique<ProfileRow>(&host, widgets, &window);
        files = std::make_unique<KeyboardProfiles>(&host, row.get(), &readiness, &engine);
        notices = std::make_unique<QSignalSpy>(files.get(), &KeyboardProfiles::sigNotice);
    }

    void closeLinks()
    {
        for (const QPointer<DDeviceKeyboardLink> &link : made) {
            readiness.forget(link.data());
            delete link.data();
        }
        made.clear();
    }

    // A link opened on `kb` and made the shown one, as the window does for a keyboard it shows.
    DDeviceKeyboardLink *openShown(SimKeyboard &kb)
    {
        auto *link = new DDeviceKeyboardLink;
        made << link;
        host.links.insert(QString::fromLatin1(kb.path()), link);
        link->openDevice(static_cast<int>(made.size()), recordFor(kb));
        host.shown = link;
        return link;
    }

    static hidStructInfoAll keyboardRecord(const SimKeyboard &kb)
    {
        hidStructInfoAll record = recordFor(kb);
        fixedtext::copy(record.deviceClass, "keyboard");
        return record;
    }

    // The profile files in the keyboard's own folder.
    static QStringList filesOf(const char *model, const QString &serial)
    {
        const QString folder = DeviceProfileFiles::keyboardFolder(
            DDataManager::getInstance()->userConfigPath(), QString::fromLatin1(model), serial);
        if (folder.isEmpty())
            return {};
        return QDir(folder).entryList({QStringLiteral("appProfile_*.xml")}, QDir::Files, QDir::Name);
    }

    QStringList modelFolders() const
    {
        return QDir(DDataManager::getInstance()->userConfigPath())
            .entryList({QStringLiteral("TL*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QWidget window;
    QComboBox list;
    RecordingHost host;
    LinkReadiness readiness{&host};
    lightDealMain engine;
    std::unique_ptr<ProfileRow> row;
    std::unique_ptr<KeyboardProfiles> files;
    std::unique_ptr<QSignalSpy> notices;
    QList<QPointer<DDeviceKeyboardLink>> made;
};

// How the keyboard is when it becomes the shown one.
enum class Keyboard
{
    Answers,
    KeptSilent,        // its link was given up on when it opened
    RefusedPermission, // this account may not open it
    NotAKeyboard,      // a device of another class
    ReplacedMeanwhile, // another keyboard became the shown one while the files waited for it
};

struct PrepareCase
{
    const char *name;
    const char *model;
    Keyboard keyboard;
    QStringList files; // made in the keyboard's folder
    bool loaded;
    QStringList calls; // what the window was asked
    bool notice;       // "Device not responding, please reconnect"
    bool taken;        // the record became the shown keyboard's
};

TEST_F(KeyboardProfilesTest, AKeyboardBecomingTheShownOneGetsItsFilesAndProfileOnlyWhenItIsStillShown)
{
    const QStringList layers = {QStringLiteral("appProfile_Default.xml"),
                                QStringLiteral("appProfile_FN.xml")};
    const QStringList magneticLayers = {QStringLiteral("appProfile_Default.xml"),
                                        QStringLiteral("appProfile_FN.xml"),
                                        QStringLiteral("appProfile_Magnetic.xml")};
    const QStringList loadedCalls = {QStringLiteral("keys tab"),
                                     QStringLiteral("profile 1 appProfile_Default.xml")};
    const PrepareCase cases[] = {
        {"an answering keyboard", "TL87", Keyboard::Answers, layers, true, loadedCalls, false, true},
        {"a magnetic keyboard gets its heavy-press file", "TL68HE", Keyboard::Answers, magneticLayers, true,
         loadedCalls, false, true},
        {"a keyboard without a serial number", "TL87", Keyboard::KeptSilent, {}, false, {}, true, true},
        {"a keyboard refused for lack of permission had its own notice",
         "TL104",
         Keyboard::RefusedPermission,
         {},
         false,
         {},
         false,
         true},
        {"a device of another class gets no files",
         "TL87",
         Keyboard::NotAKeyboard,
         {},
         false,
         {},
         false,
         true},
        {"another keyboard shown during the wait",
         "TL104",
         Keyboard::ReplacedMeanwhile,
         {},
         false,
         {},
         false,
         false},
    };
    for (const PrepareCase &c : cases) {
        SCOPED_TRACE(c.name);
        startAfresh();
        auto kb = addKeyboard(c.model);
        ASSERT_TRUE(kb);
        const ModelInfo &model = kb->model();
        DDataManager::getInstance()->setMagneticKeyboard(QLatin1String(c.model) == QLatin1String("TL68HE"));
        if (c.keyboard == Keyboard::KeptSilent)
            kb->setSilent(true);
        if (c.keyboard == Keyboard::RefusedPermission)
            kb->setOpenRefusal(HidOpenError::PermissionDenied);
        if (c.keyboard == Keyboard::ReplacedMeanwhile)
            kb->setReplyDelay(std::chrono::milliseconds(400));
        DDeviceKeyboardLink *link = openShown(*kb);
        if (c.keyboard == Keyboard::KeptSilent || c.keyboard == Keyboard::RefusedPermission)
            readiness.markSilent(link); // the open's own wait gave up on it
        if (c.keyboard == Keyboard::ReplacedMeanwhile)
            QTimer::singleShot(50, [&] { host.shown = nullptr; });

        hidStructInfoAll record = keyboardRecord(*kb);
        if (c.keyboard == Keyboard::NotAKeyboard)
            record.deviceClass[0] = '\0';
        files->prepare(record);
        ASSERT_TRUE(waitFor([&] { return !files->isPreparing(); }, testenv::kMustHappenMs));

        EXPECT_EQ(filesOf(c.model, link->currentSN()), c.files);
        if (c.files.isEmpty()) {
            EXPECT_TRUE(modelFolders().isEmpty()) << modelFolders().join(QLatin1Char(' ')).toStdString();
        }
        EXPECT_EQ(files->isLoaded(), c.loaded);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(notices->size(), c.notice ? 1 : 0);
        if (c.notice && !notices->isEmpty()) {
            EXPECT_EQ(notices->first().first().toString(), "Device not responding, please reconnect");
        }
        EXPECT_EQ(QLatin1String(files->record().hidPath) == QLatin1String(kb->path()), c.taken);
        if (c.taken) {
            EXPECT_EQ(files->layer(), 0);
            EXPECT_EQ(host.gauge, model.link(LinkType::Receiver) != nullptr);
        }
        // Only a loaded keyboard's light is mirrored into its files, once per link.
        EXPECT_EQ(link->isInitialLightStored(), c.loaded);
        EXPECT_EQ(*row->path() != '\0', c.loaded);
    }
}

TEST_F(KeyboardProfilesTest, ASecondPreparationOfTheSameKeyboardReadsItsStoredProfileBack)
{
    auto kb = addKeyboard("TL87");
    ASSERT_TRUE(kb);
    DDeviceKeyboardLink *link = openShown(*kb);
    files->prepare(keyboardRecord(*kb));
    ASSERT_TRUE(waitFor([&] { return !files->isPreparing(); }, testenv::kMustHappenMs));
    ASSERT_TRUE(files->isLoaded());
    const QByteArray def = QByteArray(row->path());
    ASSERT_TRUE(CQuelmoXML_CreateProFileXmlParentNode(def.constData(), "2", "Games", 0));
    ASSERT_TRUE(CQuelmoXML_ModifyXMLFileProfileIndex(def.constData(), 2));
    host.calls.clear();

    files->prepare(keyboardRecord(*kb));
    EXPECT_EQ(host.calls, (QStringList{"keys tab", "profile 2 appProfile_Default.xml"}));
    EXPECT_EQ(filesOf("TL87", link->currentSN()).size(), 2);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.currentText(), "Games");
}

// The user picks another keyboard while the files still wait for the link of the one before: only
// the later keyboard is taken, and only its caller hears back.
// Every preparation ends once: the one replaced during its wait ends with the one replacing it
// (what follows it, such as the light engine's start, is never lost), and not again when its
// keyboard answers later. The host shows the wait while it lasts, and the profile row lets go of
// the file of the keyboard shown before.
TEST_F(KeyboardProfilesTest, APreparationDuringAnothersWaitReplacesItAndBothEndOnce)
{
    auto slow = addKeyboard("TL104");
    auto quick = addKeyboard("TL87");
    ASSERT_TRUE(slow && quick);
    slow->setReplyDelay(std::chrono::milliseconds(400));
    // The quick keyboard is shown first, its profile loaded.
    DDeviceKeyboardLink *quickLink = openShown(*quick);
    ASSERT_TRUE(waitFor([&] { return quickLink->isReady(); }, testenv::kMustHappenMs));
    files->prepare(keyboardRecord(*quick));
    ASSERT_TRUE(files->isLoaded());
    ASSERT_EQ(list.count(), 1);
    EXPECT_TRUE(host.waits.isEmpty()) << "a keyboard that answered is not waited for";

    DDeviceKeyboardLink *slowLink = openShown(*slow);
    int slowDone = 0, quickDone = 0;
    files->prepare(keyboardRecord(*slow), [&] { ++slowDone; });
    ASSERT_TRUE(files->isPreparing());
    EXPECT_EQ(host.waits, QList<bool>{true});
    // Nothing done during the wait lands in the file of the keyboard shown before.
    EXPECT_STREQ(row->path(), "");
    EXPECT_EQ(list.count(), 0);

    host.shown = quickLink;
    files->prepare(keyboardRecord(*quick), [&] { ++quickDone; });
    EXPECT_FALSE(files->isPreparing());
    EXPECT_EQ(host.waits, (QList<bool>{true, false}));
    EXPECT_EQ(quickDone, 1);
    EXPECT_EQ(slowDone, 1);

    // The slow keyboard's answer comes; the end of its wait, posted with it, runs next.
    ASSERT_TRUE(waitFor([&] { return slowLink->isReady(); }, testenv::kMustHappenMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(slowDone, 1);
    EXPECT_EQ(quickDone, 1);
    EXPECT_EQ(host.waits, (QList<bool>{true, false}));
    EXPECT_STREQ(files->record().hidPath, quick->path());
    EXPECT_TRUE(files->isLoaded());
    EXPECT_EQ(list.count(), 1);
    EXPECT_FALSE(slowLink->isInitialLightStored());
}

// The key marks of one loaded profile: keys 4 and 5 are assigned in profiles 1 and 2 of the default
// layer; key 6 has a heavy-press item.
class KeyMarksTest : public KeyboardProfilesTest
{
protected:
    void SetUp() override
    {
        KeyboardProfilesTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        layer = QFile::encodeName(dir.filePath(QStringLiteral("appProfile_Default.xml")));
        heavy = QFile::encodeName(dir.filePath(QStringLiteral("appProfile_Magnetic.xml")));
        const ProfileOperations::Defaults d = host.defaults();
        ASSERT_TRUE(CQuelmoXML_CreateXMLFile(layer.constData()));
        ASSERT_TRUE(ProfileOperations::create(layer.constData(), 1, "Profile1", d));
        ASSERT_TRUE(ProfileOperations::create(layer.constData(), 2, "Profile2", d));
        ASSERT_TRUE(
            CQuelmoXML_AddProFileMacroWithKeyInfoItem(layer.constData(), "1", "4", "A", "3", "0", "0", "12"));
        ASSERT_TRUE(
            CQuelmoXML_AddProFileMacroWithKeyInfoItem(layer.constData(), "2", "5", "B", "3", "0", "0", "13"));
        ASSERT_TRUE(CQuelmoXML_CreateXMLFile(heavy.constData()));
        ASSERT_TRUE(ProfileOperations::create(heavy.constData(), 1, "Profile1", d));
        ASSERT_TRUE(
            CQuelmoXML_AddProFileMacroWithKeyInfoItem(heavy.constData(), "1", "6", "C", "40", "0", "0", "1"));
        DDataManager::getInstance()->setMagneticProfileXmlPath(heavy.constData());
        for (int code : {4, 5, 6}) {
            auto key = std::make_unique<keyboardButCustom>();
            key->setKeyInfo(code, QString::number(code));
            host.keys.insert(code, key.get());
            keys.push_back(std::move(key));
        }
        ASSERT_TRUE(row->setPath(layer.constData()));
    }

    // Stores `index` as the file's current profile and loads it, as a profile switch does.
    void loadProfile(int index)
    {
        ASSERT_TRUE(CQuelmoXML_ModifyXMLFileProfileIndex(layer.constData(), index));
        files->load();
    }

    QTemporaryDir dir;
    QByteArray layer;
    QByteArray heavy;
    std::vector<std::unique_ptr<keyboardButCustom>> keys;
};

TEST_F(KeyMarksTest, TheLoadedProfileMarksItsKeysAndOnAMagneticDefaultLayerTheHeavyPressOnes)
{
    struct Case
    {
        const char *name;
        bool magnetic;
        int layer;
        int profile;
        bool key4, key5, key6; // marked as assigned
    };
    const Case cases[] = {
        {"profile 1", false, 0, 1, true, false, false},
        {"profile 2: the marks of profile 1 go", false, 0, 2, false, true, false},
        {"magnetic default layer", true, 0, 2, false, true, true},
        {"magnetic FN layer: no heavy-press marks", true, 1, 2, false, true, false},
    };
    const QColor theme = [] {
        const QStringList rgb = DDataManager::getInstance()->getThemeColors().TextCheckedColor.split(',');
        return QColor(rgb.value(0).toInt(), rgb.value(1).toInt(), rgb.value(2).toInt());
    }();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the marks of profile 1 with the heavy-press keys shown.
        DDataManager::getInstance()->setMagneticKeyboard(true);
        files->setLayer(0);
        loadProfile(1);
        DDataManager::getInstance()->setMagneticKeyboard(c.magnetic);
        files->setLayer(c.layer);
        host.calls.clear();

        loadProfile(c.profile);
        EXPECT_EQ(
            host.calls,
            (QStringList{"keys tab", QStringLiteral("profile %1 appProfile_Default.xml").arg(c.profile)}));
        EXPECT_EQ(list.currentData().toInt(), c.profile);
        EXPECT_EQ(host.keys[4]->isAssigned(), c.key4);
        EXPECT_EQ(host.keys[5]->isAssigned(), c.key5);
        EXPECT_EQ(host.keys[6]->isAssigned(), c.key6);
        EXPECT_EQ(host.keys[6]->lookState().assignedBorder,
                  c.key6 ? DDataManager::heavyPressKeyColor() : theme);
    }
}

} // namespace
