#include "autostart.h"
#include "cquelmoxml.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dmainwidget.h"
#include "hostilefiles.h"
#include "hotplugmonitor.h"
#include "testenv.h"
#include "themecolors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

QStringList s_log;
QtMessageHandler s_previous = nullptr;
void capture(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    s_log << msg;
    if (s_previous)
        s_previous(type, ctx, msg);
}

class MainWidgetStart : public testing::Test
{
protected:
    void SetUp() override
    {
        configDir = DDataManager::getInstance()->userConfigPath();
        QDir(configDir).removeRecursively();
        QDir().mkpath(configDir);
        DDataManager::getInstance()->inspectUserSettings();
        autostart::setEnabled(false);
        s_log.clear();
        s_previous = qInstallMessageHandler(capture);
    }
    void TearDown() override { qInstallMessageHandler(s_previous); }
    QString ini() const { return configDir + "/QuelmoConfig.ini"; }
    QString configDir;
};

TEST_F(MainWidgetStart, FirstStartWritesTheStartUpKeysAndTheAutostartEntryOnce)
{
    {
        DMainWidget w;
        QSettings s(ini(), QSettings::IniFormat);
        for (const char *key :
             {"AutoStart/isAutoStart", "MinimizeToTray/isMinimizeToTray", "CloseToTray/isCloseToTray"})
            EXPECT_EQ(s.value(key).toString(), "true") << key;
        EXPECT_TRUE(autostart::isEnabled());
        QFile entry(autostart::entryPath());
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(entry.readAll()), autostart::entryText())
            << "the settings dialog writes this form";
    }
    // The user turned auto start off: a later start keeps it off and writes no entry.
    QSettings(ini(), QSettings::IniFormat).setValue("AutoStart/isAutoStart", false);
    autostart::setEnabled(false);
    DMainWidget again;
    EXPECT_EQ(QSettings(ini(), QSettings::IniFormat).value("AutoStart/isAutoStart").toString(), "false");
    EXPECT_FALSE(autostart::isEnabled());
}

// With start at login on, an entry written by another copy of the program (a build in a clone
// that is gone, or still there) is written anew for this one; one the user removed stays removed.
TEST_F(MainWidgetStart, StartRewritesAnEntryNamingAnotherProgram)
{
    QSettings(ini(), QSettings::IniFormat).setValue("AutoStart/isAutoStart", true);
    for (const char *other : {"/nonexistent/clone/build/tidelumen", "/bin/true"}) {
        SCOPED_TRACE(other);
        QDir().mkpath(QFileInfo(autostart::entryPath()).path());
        {
            QFile f(autostart::entryPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Tidelumen\nTryExec=%1\n"
                                   "Exec=\"%1\" --AutoUp\n")
                        .arg(QLatin1String(other))
                        .toUtf8());
        }
        DMainWidget w;
        EXPECT_EQ(autostart::entryProgram(), autostart::executablePath());
        QFile entry(autostart::entryPath());
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(entry.readAll()), autostart::entryText());
    }
    autostart::setEnabled(false);
    DMainWidget again;
    EXPECT_FALSE(QFile::exists(autostart::entryPath())) << "an entry the user removed came back";
}

// A damaged settings file is not a first start: start at login stays as its entry says, and the
// window tells where the damaged copy went, once.
TEST_F(MainWidgetStart, DamagedSettingsFileKeepsStartAtLoginAndIsReportedOnce)
{
    for (const bool entry : {false, true}) {
        QDir(configDir).removeRecursively();
        QDir().mkpath(configDir);
        autostart::setEnabled(entry);
        QFile garbage(ini());
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write("\x00\x01garbage\xff");
        garbage.close();
        DDataManager::getInstance()->inspectUserSettings();

        DMainWidget w;
        EXPECT_EQ(autostart::isEnabled(), entry);
        EXPECT_EQ(QSettings(ini(), QSettings::IniFormat).value("AutoStart/isAutoStart").toBool(), entry);
        const QStringList kept = QDir(configDir).entryList({"QuelmoConfig.ini.broken-*"});
        ASSERT_EQ(kept.size(), 1);
        QCoreApplication::processEvents();
        auto *box = w.findChild<QMessageBox *>("settingsFileDamagedBox");
        ASSERT_NE(box, nullptr) << "the user was not told";
        EXPECT_TRUE(box->text().startsWith(
            "The settings file was damaged and has been reset; the damaged copy was kept as"))
            << box->text().toStdString();
        EXPECT_TRUE(box->text().endsWith(kept.first()));
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        DMainWidget again;
        QCoreApplication::processEvents();
        EXPECT_EQ(again.findChild<QMessageBox *>("settingsFileDamagedBox"), nullptr) << "reported twice";
    }
}

// A settings file of ours with some values no setting may hold: the window names those settings
// and the kept copy, once; the readable ones (start at login here) stay as they were.
TEST_F(MainWidgetStart, GarbledSettingsAreNamedInTheWindowOnce)
{
    autostart::setEnabled(false);
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[AutoStart]\nisAutoStart=false\n[Theme]\nselectThemeIndex=9\n[MinimizeToTray]\nx%20y=1\n");
    }
    DDataManager::getInstance()->inspectUserSettings();
    const QStringList kept = QDir(configDir).entryList({"QuelmoConfig.ini.broken-*"});
    ASSERT_EQ(kept.size(), 1);
    {
        DMainWidget w;
        QCoreApplication::processEvents();
        auto *box = w.findChild<QMessageBox *>("settingsFileDamagedBox");
        ASSERT_NE(box, nullptr) << "the user was not told";
        EXPECT_TRUE(box->text().startsWith("Some settings could not be read and are back at their defaults "
                                           "(Theme/selectThemeIndex); the damaged file was kept as"))
            << box->text().toStdString();
        EXPECT_TRUE(box->text().endsWith(kept.first()));
        EXPECT_FALSE(autostart::isEnabled());
        QSettings s(ini(), QSettings::IniFormat);
        EXPECT_EQ(s.value("AutoStart/isAutoStart").toString(), "false");
        EXPECT_FALSE(s.contains("MinimizeToTray/x y")) << "a key that is no setting was written back";
        box->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DMainWidget again;
    QCoreApplication::processEvents();
    EXPECT_EQ(again.findChild<QMessageBox *>("settingsFileDamagedBox"), nullptr) << "reported twice";
}

// What stands where the settings file belongs may be no settings file at all: it is moved aside
// at once, unread, and the start goes on with fresh settings.
TEST_F(MainWidgetStart, ASettingsPathThatIsNoFileIsMovedAsideUnread)
{
    using hostilefiles::Case;
    for (const Case c : {Case::Fifo, Case::DevZeroLink, Case::Directory, Case::Huge}) {
        SCOPED_TRACE(hostilefiles::nameOf(c));
        QDir(configDir).removeRecursively();
        QDir().mkpath(configDir);
        ASSERT_TRUE(hostilefiles::make(c, ini(), hostilefiles::Format::Xml));
        {
            hostilefiles::Watchdog dog(std::string("inspecting a settings file that is a ") +
                                       hostilefiles::nameOf(c));
            DDataManager::getInstance()->inspectUserSettings();
        }
        EXPECT_EQ(
            QDir(configDir).entryList({"QuelmoConfig.ini.broken-*"}, QDir::AllEntries | QDir::System).size(),
            1);
        DMainWidget w;
        EXPECT_TRUE(QFileInfo(ini()).isFile());
        EXPECT_EQ(QSettings(ini(), QSettings::IniFormat).status(), QSettings::NoError);
    }
}

TEST_F(MainWidgetStart, OnlyTheMissingStoreFileIsCreated)
{
    const QByteArray kept = "<?xml version=\"1.0\"?>\n<tidelumen version=\"1\"><macro index=\"3\"><name>keep "
                            "me</name></macro></tidelumen>\n";
    QFile macro(configDir + "/appMacro.xml");
    ASSERT_TRUE(macro.open(QIODevice::WriteOnly));
    macro.write(kept);
    macro.close();
    DMainWidget w;
    ASSERT_TRUE(w.isSdkReady());
    QFile check(configDir + "/appMacro.xml");
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), kept);
    EXPECT_TRUE(QFile::exists(configDir + "/SeniorKeyConfig.xml"));

    char path[DDataManager::kPathBufferSize];
    DDataManager::getInstance()->seniorKeyXmlPath(path);
    EXPECT_EQ(QString::fromLocal8Bit(path), configDir + "/SeniorKeyConfig.xml");
    DDataManager::getInstance()->copyMacroXmlPath(path);
    EXPECT_EQ(QString::fromLocal8Bit(path), configDir + "/appMacro.xml");
}

// With no keyboard attached, the page under "Device not connected" says whether plugging one in is
// enough: without a udev daemon (a container, a minimal system) nothing plugged in is seen.
TEST_F(MainWidgetStart, TheEmptyDevicePageSaysWhetherAKeyboardPluggedInIsSeen)
{
    DMainWidget w;
    w.show();
    auto *tip = w.findChild<QLabel *>("label_TipModels");
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, testenv::kMustHappenMs));
    const bool daemon = QFileInfo::exists("/run/udev/control");
    EXPECT_EQ(tip->text().contains("as soon as it is plugged in"), daemon) << tip->text().toStdString();
    EXPECT_EQ(tip->text().contains("(udev) is not running"), !daemon) << tip->text().toStdString();
}

TEST_F(MainWidgetStart, SupportListAndMissingUpgradeLibrary)
{
    DMainWidget w;
    EXPECT_FALSE(w.supportList().isEmpty());
    EXPECT_FALSE(w.hasUpgradeLibrary());
    // One line, which says what cannot be written.
    EXPECT_EQ(s_log.filter("update library").size(), 1) << s_log.join('\n').toStdString();
    EXPECT_EQ(s_log.filter("\".ufw\" images) cannot be written").size(), 1);
    EXPECT_EQ(w.title(), "Tidelumen");
    EXPECT_EQ(w.windowTitle(), "Tidelumen");
    EXPECT_FALSE(w.findChild<QLabel *>("label_SdkVer")->isVisibleTo(&w));
    EXPECT_FALSE(w.findChild<QLabel *>("label_SdkVer")->text().isEmpty());
}

// The stored theme is loaded before the device page is built, which themes itself and its tab
// pages as it builds: every part shows the stored theme's colours from the start.
TEST_F(MainWidgetStart, EveryPageStartsInTheStoredTheme)
{
    DDataManager *dm = DDataManager::getInstance();
    for (const int theme : {2, 0}) {
        SCOPED_TRACE(theme);
        QSettings(ini(), QSettings::IniFormat).setValue("Theme/selectThemeIndex", theme);
        DMainWidget w;
        dm->loadTheme(theme); // the colours the window should show, whatever it loaded
        const ThemeColors c = dm->getThemeColors();
        const struct
        {
            const char *frame;
            QString colour;
        } parts[] = {
            {"frame", c.DeviceLeftBgColor},        // the device list
            {"frame_Right", c.DeviceRightBgColor}, // the tab area
            {"frame_Bg01", c.DeviceRightBgColor},  // the key-assignment tab
            {"frame_004", c.DeviceBorderColor},    // the trigger tab
        };
        for (const auto &p : parts) {
            auto *frame = w.findChild<QFrame *>(QLatin1String(p.frame));
            ASSERT_NE(frame, nullptr) << p.frame;
            // Opaque or with the theme's alpha, as each part writes it.
            EXPECT_TRUE(
                frame->styleSheet().contains(ThemeColors::css(p.colour)) ||
                frame->styleSheet().contains(ThemeColors::css(p.colour.section(QLatin1Char(','), 0, 2))))
                << p.frame << ": " << frame->styleSheet().toStdString();
        }
    }
}

TEST(MainWidgetGeometry, MinimumSizeByScreen)
{
    const struct
    {
        QSize screen;
        QSize minimum;
    } rows[] = {{{1920, 1080}, {1280, 715}},
                {{1921, 1080}, {1450, 810}},
                {{1920, 1081}, {1450, 810}},
                {{1366, 768}, {1280, 715}},
                {{2560, 1440}, {1450, 810}}};
    for (const auto &r : rows)
        EXPECT_EQ(DMainWidget::minimumSizeForScreen(r.screen), r.minimum)
            << r.screen.width() << "x" << r.screen.height();
}

} // namespace

namespace {

TEST_F(MainWidgetStart, DeviceListFollowsTheKeyboardNames)
{
    DMainWidget w;
    EXPECT_FALSE(w.isDeviceListVisible()) << "the window starts with the device list hidden";
    // The names a keyboard's opening hands the window, given directly: a user's model catalogue can
    // hold any name (markup below), and no simulated keyboard is needed to choose one.
    QMetaObject::invokeMethod(&w, "onReturnHidLikeName", Q_ARG(QString, "TL87"), Q_ARG(QString, "Keyboard"));
    EXPECT_TRUE(w.isDeviceListVisible());
    EXPECT_EQ(w.findChild<QLabel *>("label_ProductName")->text(), "TL87");
    EXPECT_EQ(w.findChild<QLabel *>("label_DeviceName")->text(), "Keyboard");
    QMetaObject::invokeMethod(&w, "onReturnHidLikeName", Q_ARG(QString, "HID"), Q_ARG(QString, "RGB"));
    EXPECT_FALSE(w.isDeviceListVisible());

    // Names from a user's model catalogue are shown as they are written, markup and all.
    const QString product = "<b>TL</b><img src=\"/etc/x.png\">", device = "<a href=\"x\">Kbd</a>";
    QMetaObject::invokeMethod(&w, "onReturnHidLikeName", Q_ARG(QString, product), Q_ARG(QString, device));
    for (const auto &[name, text] :
         {std::pair{"label_ProductName", product}, std::pair{"label_DeviceName", device}}) {
        auto *label = w.findChild<QLabel *>(name);
        EXPECT_EQ(label->text(), text) << name;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
    }
}

} // namespace

namespace {

int s_initCalls[3];
int okXml()
{
    ++s_initCalls[0];
    return 0;
}
int failingHid()
{
    ++s_initCalls[1];
    return -1;
}
int okLight()
{
    ++s_initCalls[2];
    return 0;
}

TEST_F(MainWidgetStart, AFailedSdkStartStillCreatesThePageAndNothingElse)
{
    std::fill(std::begin(s_initCalls), std::end(s_initCalls), 0);
    DMainWidget w(nullptr, DMainWidget::SdkInit{&okXml, &failingHid, &okLight});
    EXPECT_EQ(s_initCalls[0], 1);
    EXPECT_EQ(s_initCalls[1], 1);
    EXPECT_EQ(s_initCalls[2], 1) << "the light engine is started even after the device layer failed";
    EXPECT_FALSE(w.isSdkReady());
    EXPECT_NE(w.findChild<DDevicePage *>(), nullptr);
    EXPECT_TRUE(w.supportList().isEmpty());
    EXPECT_FALSE(QFile::exists(configDir + "/appMacro.xml"));
    EXPECT_FALSE(QFile::exists(configDir + "/SeniorKeyConfig.xml"));
    EXPECT_TRUE(s_log.filter("update library").isEmpty()) << "the upgrade library is not even looked for";
    char path[DDataManager::kPathBufferSize];
    DDataManager::getInstance()->copyMacroXmlPath(path);
    EXPECT_STREQ(path, "");
}

} // namespace

namespace {

// A failed start is told once, and the stores it never opened refuse writes rather than taking
// them to an empty path.
TEST_F(MainWidgetStart, AFailedSdkStartIsShownOnceAndStoresRefuseWrites)
{
    DMainWidget w(nullptr, DMainWidget::SdkInit{&okXml, &failingHid, &okLight});
    w.show();
    QCoreApplication::processEvents();
    const QList<QMessageBox *> boxes = w.findChildren<QMessageBox *>("sdkFailureMessage");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first()->isVisible());
    EXPECT_EQ(boxes.first()->text(), "Keyboard service failed to start");
    char macroPath[DDataManager::kPathBufferSize];
    DDataManager::getInstance()->copyMacroXmlPath(macroPath);
    EXPECT_FALSE(CQuelmoXML_CreateXMLFile(macroPath));
    EXPECT_FALSE(CQuelmoXML_CreateMacroXmlParentNode(macroPath, "1", "Macro 1"));

    DMainWidget fine;
    fine.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fine.findChildren<QMessageBox *>().isEmpty());
}

TEST_F(MainWidgetStart, ABootLoaderArrivalReachesTheFirmwareOpener)
{
    DMainWidget w;
    ASSERT_NE(w.hotplugMonitor(), nullptr);
    w.hotplugMonitor()->handleEvent(
        HotplugEvent{"add", "usb", "usb_device", "/devices/u", {{"PRODUCT", "416/3f01/100"}}});
    EXPECT_TRUE(QTest::qWaitFor([] { return s_log.contains("[Main window] a keyboard boot loader arrived"); },
                                testenv::kMustHappenMs));
}

} // namespace

// A damaged macro or advanced-key file found at start is kept aside with its bytes, made anew so
// that the editors work at once, and the user is told once, in one box naming every copy.
TEST_F(MainWidgetStart, DamagedStoreFilesAreKeptAsideRecreatedAndReportedOnce)
{
    const QByteArray garbage("\x00\x01<tidelumen version=\"1\"><macro", 30);
    const QByteArray foreign = "<?xml version=\"1.0\"?>\n<other/>\n";
    const struct
    {
        const char *what;
        QByteArray macro; // empty: left as the start made it
        QByteArray senior;
    } cases[] = {
        {"macro file cut off", garbage, {}},
        {"advanced-key file of another program", {}, foreign},
        {"both", foreign, garbage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(configDir).removeRecursively();
        QDir().mkpath(configDir);
        DDataManager::getInstance()->inspectUserSettings();
        QStringList damaged;
        for (const auto &[name, bytes] : {std::pair<QString, QByteArray>{"appMacro.xml", c.macro},
                                          std::pair<QString, QByteArray>{"SeniorKeyConfig.xml", c.senior}}) {
            if (bytes.isEmpty())
                continue;
            QFile f(configDir + "/" + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            damaged << name;
        }
        {
            DMainWidget w;
            ASSERT_TRUE(w.isSdkReady());
            QCoreApplication::processEvents();
            const QList<QMessageBox *> boxes = w.findChildren<QMessageBox *>("storeFileDamagedBox");
            ASSERT_EQ(boxes.size(), 1) << "the user was told once";
            const QString text = boxes.first()->text();
            EXPECT_EQ(text.count('\n'), damaged.size() - 1) << text.toStdString();
            for (const QString &name : damaged) {
                const QStringList copies = QDir(configDir).entryList({name + ".broken-*"}, QDir::Files);
                ASSERT_EQ(copies.size(), 1) << name.toStdString();
                EXPECT_TRUE(text.contains(configDir + "/" + copies.first())) << text.toStdString();
                QFile copy(configDir + "/" + copies.first());
                ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
                EXPECT_EQ(copy.readAll(), name == "appMacro.xml" ? c.macro : c.senior);
            }
            EXPECT_EQ(text.contains("The macro file was damaged"), !c.macro.isEmpty());
            EXPECT_EQ(text.contains("The advanced-key file was damaged"), !c.senior.isEmpty());
            // Both stores work again at once.
            const QByteArray macroPath = QFile::encodeName(configDir + "/appMacro.xml");
            const QByteArray seniorPath = QFile::encodeName(configDir + "/SeniorKeyConfig.xml");
            EXPECT_TRUE(CQuelmoXML_CreateMacroXmlParentNode(macroPath.constData(), "1", "Macro1"));
            SeniorKeyInfoStu record{};
            record.index = 1;
            record.type = SeniorKeyDKS;
            EXPECT_TRUE(CQuelmoXML_SeniorKey_AddInfoItem(seniorPath.constData(), SeniorKeyDKS, record));
            boxes.first()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        DMainWidget again;
        QCoreApplication::processEvents();
        EXPECT_EQ(again.findChild<QMessageBox *>("storeFileDamagedBox"), nullptr) << "reported twice";
    }
}
