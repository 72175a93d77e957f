#include "appversion.h"
#include "autostart.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "dfirwareinfoshow.h"
#include "dmainwidget.h"
#include "dsettingsdia.h"
#include "plainsettings.h"
#include "qtlinguist.h"
#include "testenv.h"
#include "themeshots.h"
#include "userclick.h"
#include "windowclicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QString userIni()
{
    return DDataManager::getInstance()->userConfigPath() + QStringLiteral("/QuelmoConfig.ini");
}

class SettingsDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        QFile::remove(userIni());
        autostart::setEnabled(false);
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <typename T> static T *child(QWidget *w, const char *name)
    {
        T *found = w->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QString toast(QWidget *w) { return w->findChild<CbNotice *>("settingsNotice")->text(); }
    static QVariant stored(const char *key) { return QSettings(userIni(), QSettings::IniFormat).value(key); }
};

// The language list shows the stored language; values outside the list show the first entry.
TEST_F(SettingsDialog, StoredLanguageSelectsItsEntry)
{
    const struct
    {
        QVariant stored;
        const char *shown;
    } rows[] = {
        {3, "English"},  {4, "日本語"},    {2, "繁體中文"},          {7, "العربية"},
        {0, "简体中文"}, {16, "简体中文"}, {QVariant(), "简体中文"},
    };
    for (const auto &r : rows) {
        QFile::remove(userIni());
        if (r.stored.isValid())
            QSettings(userIni(), QSettings::IniFormat).setValue("Language/selectLanguageIndex", r.stored);
        DSettingsDia d(nullptr, [](int) { return false; });
        EXPECT_EQ(child<QComboBox>(&d, "comboBox_Language")->currentText(), QString::fromUtf8(r.shown))
            << r.stored.toString().toStdString();
    }
    // Every entry's text leads back to its own stored value.
    for (int position = 0; position < DSettingsDia::languageNames().size(); ++position)
        EXPECT_EQ(DSettingsDia::languageIndexForText(DSettingsDia::languageNames().at(position)),
                  DSettingsDia::languageIndexAt(position))
            << position;
    EXPECT_EQ(DSettingsDia::languageIndexForText("Klingon"), 1);
}

// Choosing a language stores it; only a translation that loads refreshes the texts and the window.
TEST_F(SettingsDialog, ChoosingALanguageStoresItAndRefreshesOnlyWhenItLoads)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(TL_TRANSLATION_DIR "/German.qm"), dir.path() + "/German.qm"));
    QtLinguist linguist({dir.path()});
    QList<int> asked;
    DSettingsDia d(nullptr, [&](int language) {
        asked << language;
        return linguist.loadLanguage(language);
    });
    QSignalSpy refresh(&d, &DSettingsDia::sigUpdataAllUI);
    auto *list = child<QComboBox>(&d, "comboBox_Language");
    auto *title = child<QLabel>(&d, "label_Title");

    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, testenv::kMustHappenMs));
    ASSERT_TRUE(pickShown(list, list->findText("Deutsch")));
    EXPECT_EQ(stored("Language/selectLanguageIndex").toInt(), 10);
    EXPECT_EQ(refresh.count(), 1);
    const QString germanTitle = title->text();

    ASSERT_TRUE(pickShown(list, list->findText("Polski")));
    EXPECT_EQ(stored("Language/selectLanguageIndex").toInt(), 12) << "stored even though it cannot load";
    EXPECT_EQ(refresh.count(), 1) << "a language that does not load refreshes nothing";
    EXPECT_EQ(title->text(), germanTitle);
    EXPECT_EQ(asked, (QList<int>{10, 12}));
    EXPECT_EQ(list->currentText(), "Polski");
    linguist.loadLanguage(3);
}

TEST_F(SettingsDialog, OpensWithTheStoredChoicesWithoutWriting)
{
    {
        QSettings s(userIni(), QSettings::IniFormat);
        s.setValue("AutoStart/isAutoStart", true);
        s.setValue("CloseToTray/isCloseToTray", false);
        s.setValue("Theme/selectThemeIndex", 4);
    }
    const QDateTime before = QFileInfo(userIni()).lastModified();
    ASSERT_TRUE(autostart::setEnabled(true));
    const QDateTime entryBefore = QFileInfo(autostart::entryPath()).lastModified();
    DSettingsDia d(nullptr, [](int) { return false; });
    EXPECT_TRUE(child<QCheckBox>(&d, "checkBox_AutoStart")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(&d, "checkBox_Close")->isChecked());
    EXPECT_EQ(child<QComboBox>(&d, "comboBox_Theme")->currentText(), "Dark") << "no user theme offered";
    EXPECT_EQ(child<QComboBox>(&d, "comboBox_Theme")->count(), 4);
    EXPECT_EQ(QFileInfo(autostart::entryPath()).lastModified(), entryBefore)
        << "ticking in code rewrites no entry";
    autostart::setEnabled(false);
    EXPECT_EQ(QFileInfo(userIni()).lastModified(), before);
    EXPECT_EQ(child<QStackedWidget>(&d, "stackedWidget")->currentWidget()->objectName(), "page_Settings");
}

// Start at login shows what the session will do, not what the settings file says: an entry the
// user removed, or one naming a program that is gone (a deleted clone), is off.
TEST_F(SettingsDialog, AutoStartShowsTheEntrysRealState)
{
    QSettings(userIni(), QSettings::IniFormat).setValue("AutoStart/isAutoStart", true);
    const struct
    {
        const char *what;
        const char *entry; // null: no entry
        bool shown;
    } rows[] = {
        {"no entry", nullptr, false},
        {"entry naming a program that is gone",
         "[Desktop Entry]\nType=Application\nName=Tidelumen\nTryExec=/nonexistent/tidelumen\n"
         "Exec=\"/nonexistent/tidelumen\" --AutoUp\n",
         false},
        {"entry switched off in the session's settings",
         "[Desktop Entry]\nType=Application\nName=Tidelumen\nExec=true\nHidden=true\n", false},
        {"entry of this program", "", true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        autostart::setEnabled(false);
        if (r.entry && !*r.entry) {
            ASSERT_TRUE(autostart::setEnabled(true));
        } else if (r.entry) {
            QDir().mkpath(QFileInfo(autostart::entryPath()).path());
            QFile f(autostart::entryPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(r.entry);
        }
        DSettingsDia d(nullptr, [](int) { return false; });
        EXPECT_EQ(child<QCheckBox>(&d, "checkBox_AutoStart")->isChecked(), r.shown);
    }
    autostart::setEnabled(false);
}

// The user turns start at login off and on again; the entry follows, with the quoted program.
TEST_F(SettingsDialog, AutoStartOffAndOnThroughTheDialog)
{
    ASSERT_TRUE(autostart::setEnabled(true));
    QSettings(userIni(), QSettings::IniFormat).setValue("AutoStart/isAutoStart", true);
    DSettingsDia d(nullptr, [](int) { return false; });
    d.show();
    auto *box = child<QCheckBox>(&d, "checkBox_AutoStart");
    ASSERT_TRUE(box->isChecked());

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(QFile::exists(autostart::entryPath()));
    EXPECT_EQ(stored("AutoStart/isAutoStart").toString(), "false");
    EXPECT_EQ(toast(&d), "Set config success");

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QFile entry(autostart::entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=") + autostart::quoteExec(autostart::executablePath()) +
                              " --AutoUp\n"))
        << text.toStdString();
    EXPECT_EQ(stored("AutoStart/isAutoStart").toString(), "true");
    EXPECT_EQ(toast(&d), "Set config success");

    auto *close = child<QCheckBox>(&d, "checkBox_Close");
    close->click();
    EXPECT_EQ(stored("CloseToTray/isCloseToTray").toBool(), close->isChecked());
    EXPECT_EQ(toast(&d), "Set config success");
}

// Without write permission even root obeys the file modes while CAP_DAC_OVERRIDE is off.
class WithoutOverride
{
public:
    WithoutOverride()
    {
        if (::geteuid() != 0)
            return;
        header.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        active = ::syscall(SYS_capset, &header, lowered) == 0;
    }
    ~WithoutOverride()
    {
        if (active)
            ::syscall(SYS_capset, &header, saved);
    }
    bool usable() const { return ::geteuid() != 0 || active; }

private:
    __user_cap_header_struct header{};
    __user_cap_data_struct saved[2]{};
    bool active = false;
};

// A setting that cannot be written is reported as such, never as success: the toast says which
// file could not be written, and the box goes back to what is stored.
TEST_F(SettingsDialog, AWriteThatFailsShowsTheFailureToast)
{
    const QString settingsFolder = DDataManager::getInstance()->userConfigPath();
    const QString autostartFolder = QFileInfo(autostart::entryPath()).path();
    QDir().mkpath(autostartFolder);
    QSettings(userIni(), plainsettings::format()).setValue("Language/selectLanguageIndex", 3);
    const QString settingsNotWritten =
        QStringLiteral("Set config failed: %1 could not be written; the change was not made")
            .arg(QDir::toNativeSeparators(userIni()));
    const QString entryNotWritten =
        QStringLiteral("Set config failed: the login entry %1 could not be written")
            .arg(QDir::toNativeSeparators(autostart::entryPath()));
    const struct
    {
        const char *name;
        QString readOnly;
        const char *box;
        QString toast; // how the toast begins
        bool failed;
    } rows[] = {
        {"read-only settings folder, auto start", settingsFolder, "checkBox_AutoStart", settingsNotWritten,
         true},
        {"read-only settings folder, close to tray", settingsFolder, "checkBox_Close", settingsNotWritten,
         true},
        {"read-only autostart folder, auto start", autostartFolder, "checkBox_AutoStart", entryNotWritten,
         true},
        {"read-only autostart folder, close to tray", autostartFolder, "checkBox_Close",
         QStringLiteral("Set config success"), false},
    };
    for (const auto &r : rows) {
        DSettingsDia d(nullptr, [](int) { return false; });
        d.show();
        auto *box = child<QCheckBox>(&d, r.box);
        const bool was = box->isChecked();
        const QFile::Permissions before = QFile::permissions(r.readOnly);
        ASSERT_TRUE(QFile::setPermissions(r.readOnly, QFile::ReadOwner | QFile::ExeOwner));
        {
            WithoutOverride guard;
            if (!guard.usable()) {
                QFile::setPermissions(r.readOnly, before);
                GTEST_SKIP() << "cannot drop the file-permission override";
            }
            EXPECT_TRUE(clickShown(box));
        }
        QFile::setPermissions(r.readOnly, before);
        EXPECT_TRUE(toast(&d).startsWith(r.toast)) << r.name << ": " << toast(&d).toStdString();
        EXPECT_EQ(box->isChecked(), r.failed ? was : !was) << r.name << ": the box shows what is stored";
        if (r.failed && !was && std::string(r.box) == "checkBox_AutoStart") {
            EXPECT_FALSE(QFileInfo::exists(autostart::entryPath())) << r.name << ": no entry left behind";
        }
    }
    // Writable again: the next change reports success.
    DSettingsDia d(nullptr, [](int) { return false; });
    d.show();
    EXPECT_TRUE(clickShown(child<QCheckBox>(&d, "checkBox_Close")));
    EXPECT_EQ(toast(&d), "Set config success");
}

// However the dialog is closed, the window hears of it exactly once and the dialog goes.
TEST_F(SettingsDialog, EveryWayOfClosingSignalsOnce)
{
    const struct
    {
        const char *name;
        std::function<void(DSettingsDia *)> close;
    } rows[] = {
        {"Esc", [](DSettingsDia *d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"Close button", [](DSettingsDia *d) { d->findChild<QPushButton *>("pushButton_Close")->click(); }},
        {"window system", [](DSettingsDia *d) { d->windowHandle()->close(); }},
    };
    for (const auto &r : rows) {
        QPointer<DSettingsDia> d = new DSettingsDia(nullptr, [](int) { return false; });
        d->show();
        QSignalSpy closed(d.data(), &DSettingsDia::sigSettingsWindowClose);
        r.close(d);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(closed.count(), 1) << r.name;
        EXPECT_TRUE(d.isNull()) << r.name << ": the dialog deletes itself";
        delete d.data();
    }
}

TEST_F(SettingsDialog, PageButtonsSwitchPages)
{
    DSettingsDia d(nullptr, [](int) { return false; });
    d.show();
    auto *pages = child<QStackedWidget>(&d, "stackedWidget");
    ASSERT_TRUE(clickShown(child<QPushButton>(&d, "pushButton_About")));
    EXPECT_EQ(pages->currentWidget()->objectName(), "page_TipInfo");
    EXPECT_TRUE(child<QPushButton>(&d, "pushButton_About")->isChecked());
    EXPECT_FALSE(child<QPushButton>(&d, "pushButton_General")->isChecked());
    ASSERT_TRUE(clickShown(child<QPushButton>(&d, "pushButton_General")));
    EXPECT_EQ(pages->currentWidget()->objectName(), "page_Settings");
}

TEST_F(SettingsDialog, AboutPageShowsTheShippedTexts)
{
    DSettingsDia d(nullptr, [](int) { return false; });
    d.show();
    child<QPushButton>(&d, "pushButton_About")->click();
    // One version everywhere: the build's, as the package and the metadata give it.
    EXPECT_EQ(child<QLabel>(&d, "label_AppVersion")->text(), "Version " + appversion::text());
    EXPECT_EQ(child<QLabel>(&d, "label_AppName")->text(), "Tidelumen");
    const QString copyright = child<QLabel>(&d, "label_Copyright")->text();
    EXPECT_EQ(copyright, "Copyright © 2026 The Tidelumen developers") << "as the package's copyright file";
    // The licence the program is under, not "all rights reserved"; no project page while the
    // project has no address (none that leads nowhere).
    const QString licence = child<QLabel>(&d, "label_Licence")->text();
    EXPECT_TRUE(licence.contains("GPL-3.0-or-later")) << licence.toStdString();
    EXPECT_TRUE(licence.contains("no warranty")) << licence.toStdString();
    EXPECT_FALSE(licence.contains("Project page")) << licence.toStdString();
    EXPECT_FALSE(licence.contains("href")) << licence.toStdString();
    EXPECT_FALSE(licence.contains("example")) << licence.toStdString();
    EXPECT_TRUE(child<QLabel>(&d, "label_Licence")->isVisible());
    EXPECT_FALSE(child<QLabel>(&d, "label_Link")->isVisible()) << "the shipped file hides the link row";
    EXPECT_TRUE(child<QLabel>(&d, "label_Link")->text().contains("Company|Tidelumen|"));
    EXPECT_FALSE(child<QFrame>(&d, "frame_15")->isVisible());
    EXPECT_FALSE(child<QFrame>(&d, "frame_6")->isVisible());
}

// Only a left double-click on the title logo opens the firmware information, each time anew.
TEST_F(SettingsDialog, LogoDoubleClickOpensTheFirmwareInformation)
{
    DSettingsDia d(nullptr, [](int) { return false; });
    d.show();
    auto *logo = child<QFrame>(&d, "frame_LogoSet");
    int opened = 0;
    auto closeWhenOpen = [&] {
        QTimer::singleShot(0, [&] {
            if (auto *info = qobject_cast<DFirwareInfoShow *>(QApplication::activeModalWidget())) {
                ++opened;
                EXPECT_EQ(info->windowTitle(), "Firmware Info");
                info->close();
            }
        });
    };
    closeWhenOpen();
    QTest::mouseClick(logo, Qt::LeftButton);
    QTest::mouseDClick(logo, Qt::RightButton);
    QTest::mouseDClick(child<QLabel>(&d, "label_Title"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 0);
    for (int round = 1; round <= 2; ++round) {
        closeWhenOpen();
        QTest::mouseDClick(logo, Qt::LeftButton);
        // The dialog opens without waiting; it is closed from the event loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened == round && !QApplication::activeModalWidget(); },
                                    testenv::kMustHappenMs));
    }
}

// No keyboard here: the check the user asks for finds nothing to update, and the dialog says so.
TEST_F(SettingsDialog, FirmwareCheckIsAskedForAndNothingFoundIsShown)
{
    DMainWidget w;
    w.show();
    QSignalSpy nothing(&w, &DMainWidget::sigNoUpgradeableDevices);
    ASSERT_TRUE(checkFirmwareInSettings(w));
    EXPECT_EQ(nothing.count(), 1);
    DSettingsDia *d = openSettings(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(toast(d), "No upgradeable devices found");
}

// The gear opens the dialog over the dimmed window; closing it by any way undims the window.
TEST_F(SettingsDialog, TheGearOpensItOverTheWindow)
{
    DMainWidget w;
    w.show();
    for (const bool viaWindowSystem : {false, true}) {
        w.findChild<QPushButton *>("pushButton_Setting")->click();
        QPointer<DSettingsDia> d = w.findChild<DSettingsDia *>();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->windowModality(), Qt::WindowModal);
        QWidget *overlay = w.findChild<QWidget *>("widget");
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->isVisible());
        if (viaWindowSystem)
            d->windowHandle()->close();
        else
            QTest::keyClick(d, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(d.isNull());
        EXPECT_FALSE(overlay->isVisible()) << viaWindowSystem;
    }
}

class SettingsDialogTheme : public ThemeShotTest
{
};

TEST_P(SettingsDialogTheme, FollowsTheThemeAndIsPictured)
{
    QFile::remove(userIni());
    DSettingsDia d(nullptr, [](int) { return false; });
    EXPECT_TRUE(
        d.findChild<QFrame *>("frame_16")->styleSheet().contains(ThemeColors::css(theme.TextCheckedColor)));
    // Hover and press clear the control colour, so only the border marks the button.
    const QString hover = ThemeColors::css(theme.SettingsControlHoverBgColor, 0);
    EXPECT_TRUE(d.findChild<QPushButton *>("pushButton_UpgradeCheck")
                    ->styleSheet()
                    .contains(QStringLiteral("QPushButton:hover{background-color:%1;").arg(hover)));

    // The user ticks "close to tray" before the picture is taken.
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, testenv::kMustHappenMs));
    auto *closeToTray = d.findChild<QCheckBox *>("checkBox_Close");
    ASSERT_NE(closeToTray, nullptr);
    ASSERT_FALSE(closeToTray->isChecked()) << "off without stored settings";
    ASSERT_TRUE(clickShown(closeToTray));
    EXPECT_TRUE(closeToTray->isChecked());
    saveShot(d, "settings-general", QColor(40, 40, 40));
    d.findChild<QPushButton *>("pushButton_About")->click();
    saveShot(d, "settings-about", QColor(40, 40, 40));

    // Its notices: readable, in the theme's highlight hue, in letters a user reads at a glance.
    auto *notice = d.findChild<CbNotice *>("settingsNotice");
    notice->showNotice(QStringLiteral("SAVED"));
    const QImage shot = d.grab(notice->geometry()).toImage();
    const QRect inside = shot.rect().adjusted(24, 1, -24, -1); // between the box's round ends
    const contrastcheck::Reading reading = contrastcheck::read(shot, inside);
    EXPECT_GE(reading.ratio, contrastcheck::kText) << contrastcheck::describe(reading).toStdString();
    EXPECT_NEAR(QColor(reading.text).hslHue(), ThemeColors::toColor(theme.TextCheckedColor).hslHue(), 3)
        << contrastcheck::describe(reading).toStdString();
    EXPECT_GE(contrastcheck::inkHeight(shot, inside), 9) << "letters too small to read at a glance";
}

INSTANTIATE_TEST_SUITE_P(Themes, SettingsDialogTheme,
                         testing::Values(ThemeCase{0, "Black"}, ThemeCase{1, "Light"}), themeCaseName);

} // namespace
