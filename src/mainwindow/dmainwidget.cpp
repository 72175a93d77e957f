#include "dmainwidget.h"

#include "autostart.h"
#include "cquelmohid.h"
#include "cquelmosdk.h"
#include "cquelmoxml.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dialogoverlay.h"
#include "dmacropage.h"
#include "dseniorkeyspage.h"
#include "dsettingsdia.h"
#include "dupdatefirmwaredia.h"
#include "firmwarecheck.h"
#include "firmwareupgradebackend.h"
#include "firmwareupgradecontroller.h"
#include "fixedtext.h"
#include "focusring.h"
#include "hiddevicemanager.h"
#include "hotplugmonitor.h"
#include "keylayout.h"
#include "memoryrelease.h"
#include "modelcatalogue.h"
#include "plainsettings.h"
#include "screenfit.h"
#include "settingskeys.h"
#include "simulatedbackend.h"
#include "simulatedhost.h"
#include "storenotices.h"
#include "themedcontrols.h"
#include "themediconbuttons.h"
#include "traymenu.h"
#include "ui_dmainwidget.h"
#include "windowchrome.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace {
Q_LOGGING_CATEGORY(lcMainWindow, "tidelumen.mainwindow")

// Theme names by index; an index the data manager does not know is shown as Black, as it loads.
QString themeName(int index)
{
    static const char *const names[] = {"Black", "Light", "Blue", "Pink", "Other"};
    return QLatin1String(names[(index >= 0 && index <= 4) ? index : 0]);
}

// A path in the local 8-bit form into an SDK path buffer; a path that does not fit is refused.
bool storeLocalPath(char (&buffer)[PATH_MAX], const QString &path)
{
    const QByteArray local = QFile::encodeName(path);
    return fixedtext::copyWhole(buffer, sizeof buffer, std::string_view(local.constData(), local.size()));
}

int hexText(const char *text)
{
    bool ok = false;
    const int v = QByteArray(text).toInt(&ok, 16);
    return ok ? v : -1;
}

} // namespace

std::atomic<DMainWidget *> DMainWidget::s_instance{nullptr};

DMainWidget::SdkInit DMainWidget::defaultSdkInit()
{
    return SdkInit{&CQuelmoXML_Init, &CQuelmoHid_Init, &CQuelmoLight_Init};
}

DMainWidget::DMainWidget(QWidget *parent) : DMainWidget(parent, defaultSdkInit()) {}

DMainWidget::DMainWidget(QWidget *parent, const SdkInit &sdkInit)
    : QWidget(parent), ui(new Ui::DMainWidget), m_sdkInit(sdkInit)
{
    ui->setupUi(this);
    // The pages' own looks do not show which control the keyboard is on.
    FocusRing::watchApplication();
    m_titleButtons = new ThemedIconButtons(this);
    ThemedControls::install();
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    s_instance.store(this);

    const QScreen *screen = QGuiApplication::primaryScreen();
    setMinimumSize(minimumSizeForScreen(screen ? screen->availableGeometry().size() : QSize(1920, 1080)));
    // A screen with less room than that (a small screen, a large scale factor) gets a window that
    // fits, with the title bar in reach and the rest scrolling.
    screenfit::fitToScreen(this, ui->frame_Title, minimumSize());
    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);

    for (QWidget *w :
         {static_cast<QWidget *>(ui->frame_Bg), static_cast<QWidget *>(ui->frame_Title),
          static_cast<QWidget *>(ui->frame_Main), static_cast<QWidget *>(ui->stackedWidget_Main)})
        w->setMouseTracking(true);
    m_chrome =
        std::make_unique<WindowChrome>(this, [this](const QPoint &pos) { return isInTitleDragArea(pos); });
    for (QObject *o : {static_cast<QObject *>(this), static_cast<QObject *>(ui->frame_Bg),
                       static_cast<QObject *>(ui->frame_Title), static_cast<QObject *>(ui->frame_Main)})
        o->installEventFilter(this);

    m_listToggle = new QPushButton(this);
    m_listToggle->setObjectName(QStringLiteral("pushButton_ListToggle"));
    // Reached by Tab like every control a pointer can use; its picture follows the theme (see
    // placeListToggleButton).
    m_listToggle->setFocusPolicy(Qt::TabFocus);
    connect(m_listToggle, &QPushButton::clicked, this, &DMainWidget::onClickCtrlHidListStatusBut);

    using settingskeys::Key;
    const std::unique_ptr<QSettings> defaults = settingskeys::builtIn();
    DDataManager *data = DDataManager::getInstance();
    data->setUseLocalFont(settingskeys::value(*defaults, Key::UseLocalFont).toBool());
    m_title = settingskeys::value(*defaults, Key::CompanyName).toString();

    setWindowTitle(m_title);
    QFont titleFont = data->getFont(0);
    titleFont.setPointSize(16);
    ui->label_AppName->setFont(titleFont);
    ui->label_AppName->setText(m_title);
    nameIconButtons();
    ui->appLogo->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(%1);}").arg(QStringLiteral(":/images/quelmoLogo.png")));
    setWindowIcon(QIcon(QStringLiteral(":/images/quelmoLogo.png")));

    m_userIniPath = data->userConfigFile();
    m_userSettings = std::make_unique<QSettings>(m_userIniPath, plainsettings::format());
    {
        QSettings local(m_userIniPath, plainsettings::format());
        // The first-start defaults are for a first start only: after a damaged settings file the
        // user's choices are unknown, and start at login stays as its entry says.
        const bool firstStart = !data->settingsWereDamaged();
        if (!settingskeys::holds(local, Key::AutoStart)) {
            if (firstStart && autostart::runsFromBuildTree()) {
                // A developer's build would register the build folder at login; ticking the setting
                // still does that.
                settingskeys::setValue(*m_userSettings, Key::AutoStart, false);
                qCInfo(lcMainWindow) << "[Start-up] started from a build tree; start at login stays off";
            } else if (firstStart) {
                settingskeys::setValue(*m_userSettings, Key::AutoStart, true);
                QString error;
                if (!autostart::setEnabled(true, &error))
                    qCWarning(lcMainWindow) << "[Start-up] cannot write the autostart entry:" << error;
            } else {
                settingskeys::setValue(*m_userSettings, Key::AutoStart, autostart::isEnabled());
            }
        } else if (settingskeys::value(local, Key::AutoStart).toBool()) {
            // The entry names the program started last with start at login on: one started from
            // a clone must not keep starting after this one (the installed one) has run.
            QString error;
            if (autostart::claimEntry(&error))
                qCInfo(lcMainWindow)
                    << "[Start-up] the autostart entry named another program; it now starts this one";
            else if (!error.isEmpty())
                qCWarning(lcMainWindow) << "[Start-up] cannot rewrite the autostart entry:" << error;
        }
        for (const Key key : {Key::MinimizeToTray, Key::CloseToTray})
            if (firstStart && !settingskeys::holds(local, key))
                settingskeys::setValue(*m_userSettings, key, true);
        m_userSettings->sync();
    }
    const QString damagedSettings = data->takeDamagedSettingsBackup();
    if (!damagedSettings.isEmpty()) {
        const QStringList unreadable = data->unreadableSettings();
        const QString copy = QDir::toNativeSeparators(damagedSettings);
        // After the window is up; a box that stays until dismissed, so that the path can be read.
        QTimer::singleShot(0, this, [this, unreadable, copy] {
            auto *box = new QMessageBox(
                QMessageBox::Warning, tr("Settings"),
                unreadable.isEmpty()
                    ? tr("The settings file was damaged and has been reset; the damaged copy was kept as %1")
                          .arg(copy)
                    : tr("Some settings could not be read and are back at their defaults (%1); the "
                         "damaged file was kept as %2")
                          .arg(unreadable.join(QStringLiteral(", ")), copy),
                QMessageBox::Ok, this);
            box->setObjectName(QStringLiteral("settingsFileDamagedBox"));
            box->setTextFormat(Qt::PlainText);
            box->setAttribute(Qt::WA_DeleteOnClose);
            m_dialogs->showInTurn(box, [](QWidget *b) { static_cast<QMessageBox *>(b)->open(); });
        });
    }

    m_tray = new TrayMenu(this);
    connect(m_tray, &TrayMenu::sigMinimize, this, &DMainWidget::onMinApp);
    connect(m_tray, &TrayMenu::sigQuit, this, &DMainWidget::onQuitApp);
    connect(m_tray, &TrayMenu::sigActivated, this, &DMainWidget::iconActivated);
    m_tray->createTrayIcon(m_title);
    registerDeviceNotifications();
    m_storeNotices = new StoreNotices(this, this, m_dialogs.get());
    connect(data, &DDataManager::sigStoreFileReset, m_storeNotices, &StoreNotices::reportStoreFileReset);
    connect(data, &DDataManager::sigStoreFileUnreadable, m_storeNotices,
            &StoreNotices::reportStoreFileUnreadable);
    connect(data, &DDataManager::sigFileNotice, m_storeNotices, &StoreNotices::reportFileNotice);
    initSdk();

    // The theme is loaded and the window's own sheets set before the device page is built: the
    // page themes itself as it builds, once.
    onChangAppTheme(
        settingskeys::value(QSettings(m_userIniPath, plainsettings::format()), Key::Theme).toInt());

    // The device page comes after the SDK start-up, whatever its outcome, so it always exists.
    m_devicePage = new DDevicePage(ui->page_Device);
    ui->page_Device->layout()->addWidget(m_devicePage);
    // Simulated keyboards come and go without the system's help.
    m_devicePage->setPlugInSeen(m_hotplug->hearsSystemEvents() ||
                                HidDeviceManager::instance().simulatedBackend() != nullptr);
    connect(m_devicePage, &DDevicePage::sigShowMacroPage, this, &DMainWidget::onShowMacroPage);
    connect(m_devicePage, &DDevicePage::sigReturnHidLikeName, this, &DMainWidget::onReturnHidLikeName);
    FirmwareUpgradeController::Sources firmwareSources;
    firmwareSources.deviceRecords = [this] { return m_devicePage->deviceRecordMapCopy(); };
    firmwareSources.linkedPaths = [this] { return m_devicePage->linkMapCopy().keys(); };
    firmwareSources.versionChanged = [] { return DDataManager::getInstance()->isVersionChanged(); };
    firmwareSources.stuckKeyboards = [this] { return m_upgradeBackend->stuckKeyboards(); };
    m_firmware =
        new FirmwareUpgradeController(FirmwareCheck::fromResources(m_chipVendor), firmwareSources, this);
    connect(m_firmware, &FirmwareUpgradeController::sigOpenUpdateDialog, this,
            &DMainWidget::onUpdateFirmwareWindowOpen);
    m_upgradeBackend = new FirmwareUpgradeBackend(m_firmware->check(), this);
    m_upgradeBackend->setStateFolder(data->appDataPath() + QStringLiteral("/firmware"));
    // The back end outlives every dialog; its reports reach the dialog that is open, if any.
    connect(m_upgradeBackend, &FirmwareUpgradeBackend::sigUpgradeProgress, this, [this](int total, int done) {
        if (m_updateDialog)
            m_updateDialog->reportProgress(total, done);
    });
    connect(m_upgradeBackend, &FirmwareUpgradeBackend::sigUpgradeSucceeded, this, [this] {
        if (m_updateDialog)
            m_updateDialog->reportSuccess();
        quitIfRequestedDuringUpdate();
    });
    connect(m_upgradeBackend, &FirmwareUpgradeBackend::sigUpgradeFailed, this, [this] {
        if (m_updateDialog)
            m_updateDialog->reportFailure();
        // It is not coming back from this update: when it turns up later it is any arrival. (A
        // request refused while another update runs leaves that update's keyboard alone.)
        if (!m_upgradeBackend->isBusy())
            m_devicePage->forgetReturningKeyboard();
        // The keyboard may be left in its boot loader: it is offered as such.
        m_firmware->offerStuckKeyboards();
        quitIfRequestedDuringUpdate();
    });
    connect(m_devicePage, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC, this,
            &DMainWidget::onHaveCheckUpgradeFirmwareNUC);
    connect(m_devicePage, &DDevicePage::sigIntoOrRemoveHidOver, this, &DMainWidget::onIntoOrRemoveHidOver);
    // The update offer follows keyboards unplugged and plugged in again while it is open.
    connect(m_devicePage, &DDevicePage::sigAttachedKeyboardsChanged, this, [this] {
        if (m_updateDialog)
            m_updateDialog->followAttached(m_devicePage->deviceRecordMapCopy());
    });
    connect(m_devicePage, &DDevicePage::sigShowSeniorKeysPage, this, &DMainWidget::onShowSeniorKeysPage);

    data->setMacroXmlPath(m_macroXmlPath);
    data->setSeniorKeyXmlPath(m_seniorKeyXmlPath);

    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this,
            &DMainWidget::onHidDeviceConnectChanging_Into);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this,
            &DMainWidget::onHidDeviceConnectChanging_Remove);

    // The window starts with the device list hidden; a keyboard's names show it again.
    if (data->isDeviceListEnabled()) {
        m_deviceListVisible = true;
        onClickCtrlHidListStatusBut();
    }

    // Links are closed and settings written once every event loop has returned, whichever way
    // the program ends.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &DMainWidget::shutDown);
}

void DMainWidget::onShowMacroPage()
{
    auto *page = new DMacroPage(this);
    connect(page, &DMacroPage::sigMacroPageClose, this, &DMainWidget::onMacroPageClose);
    connect(page, &DMacroPage::sigMacroListHaveChanged, m_devicePage,
            &DDevicePage::sigMacroListHaveChangedSendToDevice);
    page->setMacroXmlPath(m_macroXmlPath);
    QPointer<DDevicePage> devicePage = m_devicePage;
    page->setMacroUseQuery(
        [devicePage](const QString &index) { return devicePage && devicePage->keysUseMacro(index); });
    m_macroPage = page;
    m_dialogs->showDialogOverOverlay(page);
}

void DMainWidget::onMacroPageClose()
{
    m_dialogs->releaseOverlayFor(sender());
}

void DMainWidget::onShowSeniorKeysPage()
{
    auto *page = new DSeniorKeysPage(this);
    connect(page, &DSeniorKeysPage::sigSeniorKeysPageClose, this, &DMainWidget::onSeniorKeysPageClose);
    m_dialogs->showDialogOverOverlay(page);
}

void DMainWidget::onSeniorKeysPageClose()
{
    m_dialogs->releaseOverlayFor(sender());
}

void DMainWidget::on_pushButton_Setting_clicked()
{
    auto *dialog = new DSettingsDia(this);
    connect(dialog, &DSettingsDia::sigSettingsWindowClose, this, &DMainWidget::onSettingsWindowClose);
    connect(dialog, &DSettingsDia::sigUpdataAllUI, this, &DMainWidget::omUpdataAllUI);
    connect(dialog, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(dialog, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);
    connect(dialog, &DSettingsDia::sigUpdateApp, this, &DMainWidget::onUpdateApp);
    connect(this, &DMainWidget::sigNoUpgradeableDevices, dialog, &DSettingsDia::showNoUpgradeableDevices);
    m_dialogs->showDialogOverOverlay(dialog);
}

void DMainWidget::onSettingsWindowClose()
{
    m_dialogs->releaseOverlayFor(sender());
}

void DMainWidget::onUpdateApp() {}

void DMainWidget::omUpdataAllUI()
{
    ui->retranslateUi(this);
    setWindowTitle(m_title);
    ui->label_AppName->setText(m_title);
    const bool noKeyboard = m_productName == QLatin1String("HID") && m_deviceName == QLatin1String("RGB");
    ui->label_ProductName->setText(noKeyboard ? tr("HID") : m_productName);
    ui->label_DeviceName->setText(noKeyboard ? tr("RGB") : m_deviceName);
    m_tray->retranslateTrayMenu();
    nameIconButtons();
    if (m_devicePage)
        m_devicePage->retranslate();
}

void DMainWidget::onChangAppTheme(int index)
{
    DDataManager *data = DDataManager::getInstance();
    // The data manager shows an unknown index as Black; the logo and images follow it.
    const int theme = (index >= 0 && index <= 4) ? index : 0;
    data->loadTheme(theme);
    const ThemeColors c = data->getThemeColors();
    if (m_listToggle)
        placeListToggleButton();

    data->setUseLocalFont(
        settingskeys::value(*settingskeys::builtIn(), settingskeys::Key::UseLocalFont).toBool());
    QFont titleFont = data->getFont(0);
    titleFont.setPointSize(16);
    ui->label_AppName->setFont(titleFont);

    const QString name = themeName(theme);
    ui->pushButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}").arg(name));

    if (data->isBgImageUsing()) {
        const QString dir = data->applicationDirPath();
        ui->frame_Title->setStyleSheet(
            QStringLiteral("QFrame#frame_Title{border-image:url(%1);}")
                .arg(dir + QStringLiteral("/images/bgImageTitle_%1.png").arg(name)));
        ui->frame_Main->setStyleSheet(QStringLiteral("QFrame#frame_Main{border-image:url(%1);}")
                                          .arg(dir + QStringLiteral("/images/bgImageMain_%1.png").arg(name)));
    } else {
        ui->frame_Title->setStyleSheet(QStringLiteral("QFrame#frame_Title{ background-color: %1;}")
                                           .arg(ThemeColors::css(c.MainWidgetTitleColorStart)));
        ui->frame_Bg->setStyleSheet(
            QStringLiteral("QFrame#frame_Bg{border: none; border:1px solid %1;background:transparent;}")
                .arg(ThemeColors::css(c.MainWidgetBorderColor)));
        ui->frame_Main->setStyleSheet(
            QStringLiteral("QFrame#frame_Main{ border: none; border-top: 3px solid %1; }")
                .arg(ThemeColors::css(c.MainWidgetBorderColor)));
        QFont nameFont = data->getFont(0);
        nameFont.setPointSize(14);
        ui->label_ProductName->setFont(nameFont);
        ui->label_DeviceName->setFont(nameFont);
    }
    applyTitleColours(c);

    if (m_devicePage)
        m_devicePage->applyTheme();
    // Dialogs open over the window take the new theme too.
    m_dialogs->applyThemeToDialogs();
    // The pictures, indicators and handles last: over what the pages have just set.
    ThemedControls::retheme();
    update();
}

void DMainWidget::onReturnHidLikeName(QString productName, QString likeName)
{
    m_productName = productName;
    m_deviceName = likeName;
    // The names may come from the user's own model catalogue: text, never markup.
    ui->label_ProductName->setTextFormat(Qt::PlainText);
    ui->label_DeviceName->setTextFormat(Qt::PlainText);
    const bool noKeyboard = productName == QLatin1String("HID") && likeName == QLatin1String("RGB");
    // Without a keyboard the placeholder names are shown as the language says them.
    ui->label_ProductName->setText(noKeyboard ? tr("HID") : productName);
    ui->label_DeviceName->setText(noKeyboard ? tr("RGB") : likeName);
    setDeviceListVisible(!noKeyboard);
}

void DMainWidget::onHaveCheckUpgradeFirmwareNUC()
{
    m_firmware->onHaveCheckUpgradeFirmwareNUC();
    // The listing's pictures are decoded and what built them is gone.
    returnFreedMemorySoon();
}

void DMainWidget::ontheHidIntoFirmwareUpgradeWait()
{
    m_firmware->ontheHidIntoFirmwareUpgradeWait();
}

bool DMainWidget::checkFirmwareUpgrades(bool userInitiated)
{
    return m_firmware->checkFirmwareUpgrades(userInitiated);
}

bool DMainWidget::isNewerFirmwareAvailable(hidStructInfoAll record)
{
    return m_firmware->isNewerFirmwareAvailable(record);
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    if (!checkFirmwareUpgrades(true))
        emit sigNoUpgradeableDevices();
}

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    if (!m_updateDialog && m_firmware->userInitiated() == 0 && (!isVisible() || isMinimized())) {
        // Started at login into the tray: an offer of its own on the desktop would come from
        // nowhere. It comes with the window.
        if (!m_offerWhenShown)
            qCInfo(lcMainWindow) << "[Firmware] update offered once the window is shown";
        m_offerWhenShown = true;
        return;
    }
    if (m_updateDialog) {
        // What can be updated has changed (a keyboard came back in its boot loader): the rows
        // follow, unless an update is running on one of them.
        if (!m_updateDialog->isUpgrading())
            m_updateDialog->loadUpgradeItems(m_firmware->upgradeableList(), m_devicePage->linkMapCopy());
        return;
    }
    for (const hidStructInfoAll &r : m_firmware->upgradeableList())
        qCInfo(lcMainWindow).noquote()
            << "[Firmware] update offered:" << QString::fromUtf8(r.productName)
            << QString::fromUtf8(r.firmwareVersion) << "->" << QString::fromLatin1(r.newFirmwareVersion);
    auto *dialog = new DUpdateFirmwareDia(this);
    m_updateDialog = dialog;
    // Rows look their keyboard's link up when Update is pressed: it may have gone since.
    dialog->setLinkSource([page = QPointer<DDevicePage>(m_devicePage)] {
        return page ? page->linkMapCopy() : QMap<QString, DDeviceKeyboardLink *>();
    });
    dialog->loadUpgradeItems(m_firmware->upgradeableList(), m_devicePage->linkMapCopy());
    connect(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this,
            &DMainWidget::onUpdateFirmwareWindowClose);
    connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this, &DMainWidget::onStartHidUpgrade);
    if (m_firmware->userInitiated() == 0) {
        // After the automatic check the window is dimmed behind it.
        m_dialogs->showInTurn(dialog, [this](QWidget *d) { m_dialogs->showDialogOverOverlay(d); });
        return;
    }
    // The user's check comes from the settings dialog, which already dims the window; the update
    // dialog still counts as open over it.
    m_dialogs->trackDialog(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    screenfit::centreOver(dialog, this);
}

DUpdateFirmwareDia *DMainWidget::updateDialog() const
{
    return m_updateDialog.data();
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    m_dialogs->releaseOverlayFor(m_updateDialog);
    if (m_updateDialog)
        m_updateDialog->deleteLater();
    m_updateDialog = nullptr;
    returnFreedMemorySoon();
}

void DMainWidget::returnFreedMemorySoon()
{
    // Once what was closed has been deleted (deferred) and the repaint behind it is done.
    QTimer::singleShot(1000, this, [] { memoryrelease::returnFreedMemory(); });
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle)
{
    // The keyboard leaves the list while it is written; the user gets it back as the shown one
    // when it was the shown one. A request the back end refuses (one is running) changes nothing.
    if (!m_upgradeBackend->isBusy())
        m_devicePage->showKeyboardWhenBack(strHidPath, strHidName, hidUsbOrDongle);
    m_upgradeBackend->onStartHidUpgrade(strHidPath, strSN, strHidName, hidUsbOrDongle);
}

void DMainWidget::ontheHidIntoFirmwareUpgrade(QString path)
{
    qCDebug(lcMainWindow) << "[Main window] a keyboard boot loader arrived";
    m_upgradeBackend->ontheHidIntoFirmwareUpgrade(path);
    if (!m_upgradeBackend->isBusy())
        m_firmware->offerStuckKeyboards();
}

bool DMainWidget::refuseToLeaveDuringUpdate()
{
    if (!m_upgradeBackend || !m_upgradeBackend->isBusy())
        return false;
    showUpdateRunningBox(DUpdateFirmwareDia::warningText());
    return true;
}

void DMainWidget::showUpdateRunningBox(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Update Firmware"), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("firmwareUpdateRunningBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->show();
}

void DMainWidget::onTerminationRequested()
{
    if (!m_upgradeBackend || !m_upgradeBackend->isBusy()) {
        quitApplication();
        return;
    }
    // Cut off, the keyboard would be left in its boot loader: the request is kept for the end of
    // the update, and the user learns that the program is going to close.
    qCInfo(lcMainWindow) << "[Exit] requested during a firmware update; ending once it has ended";
    m_quitWhenUpdateEnds = true;
    showUpdateRunningBox(DUpdateFirmwareDia::warningText() + QLatin1Char('\n') +
                         tr("Tidelumen will close once the update has ended."));
}

void DMainWidget::quitIfRequestedDuringUpdate()
{
    if (!m_quitWhenUpdateEnds || m_upgradeBackend->isBusy())
        return;
    m_quitWhenUpdateEnds = false;
    // After the dialog has taken the result.
    QTimer::singleShot(0, this, &DMainWidget::quitApplication);
}

void DMainWidget::onClickCtrlHidListStatusBut()
{
    setDeviceListVisible(!m_deviceListVisible);
}

void DMainWidget::setDeviceListVisible(bool visible)
{
    m_deviceListVisible = visible;
    if (m_devicePage)
        m_devicePage->setDeviceListVisible(visible);
    placeListToggleButton();
}

void DMainWidget::placeListToggleButton()
{
    // Right to left the list sits on the right: the handle goes with its inner edge and points the
    // other way.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const bool pointsLeft = m_deviceListVisible != mirrored;
    const int h = contentsRect().height();
    const QRect place(m_deviceListVisible ? 233 : 5, (h - 300) / 2, 10, 100);
    m_listToggle->setGeometry(QStyle::visualRect(layoutDirection(), rect(), place));
    // The chevron in the theme's text colour, highlighted in its marked-text colour, each made
    // readable on what lies under the handle.
    const QString picture = pointsLeft ? QStringLiteral(":/images/listCtrlHideDef.png")
                                       : QStringLiteral(":/images/listCtrlShowDef.png");
    const QString theme = DDataManager::getInstance()->getThemeColors().TextDefaultColor;
    if (m_listTogglePicture != picture || m_listToggleTheme != theme) {
        m_listTogglePicture = picture;
        m_listToggleTheme = theme;
        // It lies on the edge of the keyboard view, whose ground is dark navy in every theme.
        const ThemeColors c = DDataManager::getInstance()->getThemeColors();
        const QColor ground(26, 27, 49);
        ThemedIconButtons::of(this)->apply(
            m_listToggle, picture,
            ThemeColors::readableOn(ThemeColors::toColor(c.TextDefaultColor), ground, 4.5),
            ThemeColors::readableOn(ThemeColors::toColor(c.TextCheckedColor), ground, 4.5));
    }
    m_listToggle->raise();
    update();
}

void DMainWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeListToggleButton();
    m_dialogs->fitToWindow();
}

DMainWidget::~DMainWidget()
{
    if (SimulatedBackend *sim = HidDeviceManager::instance().simulatedBackend())
        sim->setPlugObserver(nullptr);
    DMainWidget *self = this;
    s_instance.compare_exchange_strong(self, nullptr);
    // Dialogs still open go with the window's children, after this part of the window is gone.
    for (const QPointer<QWidget> &dialog : m_dialogs->openDialogs()) {
        if (dialog)
            disconnect(dialog, nullptr, this, nullptr);
    }
    m_dialogs.reset();
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::DoubleClick && reason != QSystemTrayIcon::Trigger)
        return;
    showNormal();
    raise();
    activateWindow();
}

void DMainWidget::hideToTray()
{
    // The tray host may have gone since start-up; a hidden window would then be out of reach.
    if (trayIcon() && QSystemTrayIcon::isSystemTrayAvailable())
        hide();
    else
        showMinimized();
}

void DMainWidget::onMinApp()
{
    hide();
}

void DMainWidget::onQuitApp()
{
    quitApplication();
}

void DMainWidget::quitApplication()
{
    if (refuseToLeaveDuringUpdate())
        return;
    close();
    // The event loop returns with 0; shutDown() runs from aboutToQuit once every loop has ended.
    QCoreApplication::quit();
}

void DMainWidget::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    if (m_devicePage)
        m_devicePage->closeAllLinks();
    if (m_userSettings) {
        m_userSettings->sync();
        if (m_userSettings->status() != QSettings::NoError)
            qCWarning(lcMainWindow) << "[Exit] cannot write the user settings" << m_userIniPath;
    }
    if (trayIcon())
        trayIcon()->hide();
}

void DMainWidget::closeEvent(QCloseEvent *event)
{
    if (refuseToLeaveDuringUpdate()) {
        event->ignore();
        return;
    }
    if (m_devicePage)
        m_devicePage->stopLightEngine();
    if (trayIcon())
        trayIcon()->hide();
    event->accept();
    emit sigWindowClosed();
}

QSize DMainWidget::minimumSizeForScreen(const QSize &available)
{
    if (available.width() > 1920 || available.height() > 1080)
        return QSize(1450, 810);
    return QSize(1280, 715);
}

void DMainWidget::registerDeviceNotifications()
{
    m_hotplug = new HotplugMonitor(this);
    if (!m_hotplug->startSystemMonitor())
        qCDebug(lcMainWindow)
            << "[Hot plug] no system device events; keyboards plugged in later are not seen";
    connect(m_hotplug, &HotplugMonitor::sigDeviceArrived, this,
            &DMainWidget::sigHidDeviceConnectChanging_Into);
    connect(m_hotplug, &HotplugMonitor::sigDeviceRemoved, this,
            &DMainWidget::sigHidDeviceConnectChanging_Remove);
    connect(m_hotplug, &HotplugMonitor::sigBootLoaderArrived, this,
            &DMainWidget::ontheHidIntoFirmwareUpgrade);
}

void DMainWidget::initSdk()
{
    char version[1024] = {};
    CQuelmoSDK_VersionStr(version, sizeof version);
    ui->label_SdkVer->setText(QString::fromUtf8(version));
    ui->label_SdkVer->hide();

    const int xml = m_sdkInit.xml();
    const int hid = m_sdkInit.hid();
    const int light = m_sdkInit.light();
    if (xml != 0 || hid != 0 || light != 0) {
        qCWarning(lcMainWindow) << "[Start-up] SDK initialisation failed:" << xml << hid << light;
        // The store paths stay empty, so every later write fails instead of going nowhere; the
        // user hears of it once, when the window is up.
        auto *box = new QMessageBox(QMessageBox::Critical, m_title, tr("Keyboard service failed to start"),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("sdkFailureMessage"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        QTimer::singleShot(0, box, &QMessageBox::show);
        return;
    }
    m_sdkReady = true;
    m_storeNotices->reportRefusedModels();

    DDataManager *data = DDataManager::getInstance();
    const QString macroPath = data->userConfigPath() + QStringLiteral("/appMacro.xml");
    if (storeLocalPath(m_macroXmlPath, macroPath)) {
        if (!data->ensureStoreUsable(m_macroXmlPath, userstores::Kind::Macro).usable)
            qCWarning(lcMainWindow) << "[Start-up] cannot create the macro store" << macroPath;
    } else {
        qCWarning(lcMainWindow) << "[Start-up] the macro store path is too long:" << macroPath;
    }
    const QString seniorPath = data->userConfigPath() + QStringLiteral("/SeniorKeyConfig.xml");
    if (storeLocalPath(m_seniorKeyXmlPath, seniorPath)) {
        if (!data->ensureStoreUsable(m_seniorKeyXmlPath, userstores::Kind::SeniorKey).usable)
            qCWarning(lcMainWindow) << "[Start-up] cannot create the advanced-key store" << seniorPath;
    } else {
        qCWarning(lcMainWindow) << "[Start-up] the advanced-key store path is too long:" << seniorPath;
    }

    m_supportList.clear();
    CQuelmoHid_GetSupportInfoList(&m_supportList);
    QVector<HotplugIds> ids;
    for (const HidSupportInfoStu &s : qAsConst(m_supportList))
        ids.append(HotplugIds{hexText(s.vendorId), hexText(s.productId)});
    m_hotplug->setSupportList(ids);

    // Simulated keyboards plugged or unplugged while the program runs take the same way as the
    // system's device events; what they type reaches the X server as a real keyboard's keys do.
    if (SimulatedBackend *sim = HidDeviceManager::instance().simulatedBackend()) {
        SimulatedHost::connectTo(*sim, m_hotplug);
        // The simulated boot loader restarts the keyboard with the version of the image it got.
        sim->setImageVersionReader(&FirmwareCheck::binImageVersion);
        // Keys the simulation presses are named as the layout files name them.
        sim->setKeyList([](const ModelInfo &model) {
            QVector<SimulatedBackend::NamedKey> keys;
            const std::optional<KeyLayout> layout = keylayout::loadModel(model.key);
            for (int row = 0; layout && row < kKeyRows; ++row) {
                for (int column = 0; column < kKeyColumns; ++column) {
                    const KeyLayoutKey &key = layout->keys[row][column];
                    if (key.pos.code != 0)
                        keys.append({key.caption, row * kKeyColumns + column, key.pos.code});
                }
            }
            return keys;
        });
    }

    loadUpgradeLibrary();
}

void DMainWidget::loadUpgradeLibrary()
{
    // Loaded by name and kept for the life of the process; without it that upgrade path is off.
    m_chipVendor = ChipVendorLibrary::load(ChipVendorLibrary::defaultName());
    if (!m_chipVendor.isAvailable())
        qCInfo(lcMainWindow,
               "[Firmware] the chip maker's update library (lib%s.so) is not installed: firmware "
               "images that need it (\".ufw\" images) cannot be written; all others can",
               qUtf8Printable(ChipVendorLibrary::defaultName()));
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString hidPath)
{
    Q_UNUSED(hidPath)
    if (m_devicePage)
        m_devicePage->onHidDeviceConnectChanging(DDevicePage::kHotPlugArrival, QStringLiteral("hidPath"));
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString hidPath)
{
    Q_UNUSED(hidPath)
    if (m_devicePage)
        m_devicePage->onHidDeviceConnectChanging(DDevicePage::kHotPlugRemoval, QStringLiteral("hidPath"));
}

void DMainWidget::onIntoOrRemoveHidOver() {}

void DMainWidget::on_pushButton_Min_clicked()
{
    showMinimized();
}

void DMainWidget::on_pushButton_Max_clicked()
{
    m_chrome->toggleMaximised();
    updateMaxButtonPictures();
}

void DMainWidget::updateMaxButtonPictures()
{
    // The button shows what it will do: maximise while normal, restore while maximised.
    const bool maximised = isMaximized() || isFullScreen();
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    m_titleButtons->apply(ui->pushButton_Max,
                          maximised ? QStringLiteral(":/images/mainpage/intoMaxWindowDef.png")
                                    : QStringLiteral(":/images/mainpage/maxWindowDef.png"),
                          ThemeColors::toColor(c.TextDefaultColor), ThemeColors::toColor(c.TextCheckedColor));
    ui->pushButton_Max->setAccessibleName(maximised ? tr("Restore") : tr("Maximize"));
}

void DMainWidget::nameIconButtons()
{
    // The title bar's buttons show pictures only: a screen reader reads these names.
    ui->pushButton->setAccessibleName(m_title);
    ui->pushButton_Setting->setAccessibleName(tr("Settings"));
    ui->pushButton_Min->setAccessibleName(tr("Minimize"));
    ui->pushButton_Close->setAccessibleName(tr("Close"));
    m_listToggle->setAccessibleName(QObject::tr("Device List"));
    updateMaxButtonPictures();
}

void DMainWidget::applyTitleColours(const ThemeColors &c)
{
    // The title texts and window buttons in the theme's text colours, so that they stay readable on
    // every title bar.
    ui->label_AppName->setStyleSheet(
        QStringLiteral("QLabel#label_AppName{color: %1;}").arg(ThemeColors::css(c.TextCheckedColor)));
    ui->label_ProductName->setStyleSheet(
        QStringLiteral("QLabel#label_ProductName{color: %1;}").arg(ThemeColors::css(c.TextCheckedColor)));
    ui->label_DeviceName->setStyleSheet(
        QStringLiteral("QLabel#label_DeviceName{color: %1;}").arg(ThemeColors::css(c.TextDefaultColor)));
    const QColor normal = ThemeColors::toColor(c.TextDefaultColor);
    const QColor hover = ThemeColors::toColor(c.TextCheckedColor);
    m_titleButtons->apply(ui->pushButton_Setting, QStringLiteral(":/images/mainpage/settingDef.png"), normal,
                          hover);
    m_titleButtons->apply(ui->pushButton_Min, QStringLiteral(":/images/mainpage/minWindowDef.png"), normal,
                          hover);
    m_titleButtons->apply(ui->pushButton_Close, QStringLiteral(":/images/mainpage/closeWindowDef.png"),
                          normal, hover);
    updateMaxButtonPictures();
}

void DMainWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    offerFirmwareIfWaiting();
}

void DMainWidget::offerFirmwareIfWaiting()
{
    if (!m_offerWhenShown)
        return;
    // Once the window is on screen, so that the offer is placed over it.
    QTimer::singleShot(0, this, [this] {
        if (!m_offerWhenShown || !isVisible() || isMinimized())
            return;
        m_offerWhenShown = false;
        if (!m_firmware->upgradeableList().isEmpty())
            onUpdateFirmwareWindowOpen();
    });
}

void DMainWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Maximised or restored by any means (the tray menu, the window manager) keeps the icon right.
    if (event->type() == QEvent::WindowStateChange) {
        updateMaxButtonPictures();
        offerFirmwareIfWaiting();
    } else if (event->type() == QEvent::LayoutDirectionChange)
        placeListToggleButton();
}

bool DMainWidget::isInTitleDragArea(const QPoint &pos) const
{
    return ui->frame_4->geometry().contains(ui->frame_4->parentWidget()->mapFrom(this, pos));
}

void DMainWidget::resizeZoneAt(int x, int y)
{
    m_chrome->pointerAt(QPoint(x, y));
}

bool DMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && watched == ui->frame_Main)
        m_chrome->setCursorShape(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

void DMainWidget::mousePressEvent(QMouseEvent *event)
{
    if (!m_chrome->press(event))
        QWidget::mousePressEvent(event);
}

void DMainWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_chrome->doubleClick(event)) {
        updateMaxButtonPictures();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void DMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_chrome->move(event))
        QWidget::mouseMoveEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_chrome->release(event);
}

void DMainWidget::paintEvent(QPaintEvent *event)
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    // The bands are opaque: only the red, green and blue of the theme entries count.
    QColor left = ThemeColors::toColor(c.DeviceLeftBgColor);
    QColor right = ThemeColors::toColor(c.DeviceRightBgColor);
    left.setAlpha(255);
    right.setAlpha(255);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = contentsRect();
    p.fillRect(QRect(0, 45, 231, r.height()), m_deviceListVisible ? left : right);
    p.fillRect(QRect(231, 45, r.width(), r.height()), right);
    p.end();
    QWidget::paintEvent(event);
}

void DMainWidget::on_pushButton_Close_clicked()
{
    QSettings user(m_userIniPath, plainsettings::format());
    if (settingskeys::value(user, settingskeys::Key::CloseToTray).toBool()) {
        if (!trayIcon() && !settingskeys::value(user, settingskeys::Key::NoTrayNoticeShown).toBool()) {
            tellOnceThatItKeepsRunning(user);
            return;
        }
        hideToTray();
        return;
    }
    qCDebug(lcMainWindow).noquote()
        << "------------------------- *** App Exit (Normal) *** ------------------------------ ";
    quitApplication();
}

void DMainWidget::tellOnceThatItKeepsRunning(QSettings &user)
{
    // Without a tray the window only minimises, and the tray's Quit is not there: said once, in a
    // box that stays until read; the window goes down when it is dismissed.
    settingskeys::setValue(user, settingskeys::Key::NoTrayNoticeShown, true);
    user.sync();
    auto *box = new QMessageBox(
        QMessageBox::Information, m_title,
        tr("Tidelumen keeps running: the desktop has no tray, so closing the window minimises it. To "
           "quit, press Alt+F4 in the window, or turn off \"%1\" in Settings and close it.")
            .arg(QCoreApplication::translate("DSettingsDia", "Close startup to tray")),
        QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("noTrayNoticeBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QDialog::finished, this, [this] { hideToTray(); });
    box->open();
}

QString DMainWidget::noticeTitle() const
{
    return m_title;
}

QString DMainWidget::seniorKeyFile() const
{
    return QFile::decodeName(m_seniorKeyXmlPath);
}

QSystemTrayIcon *DMainWidget::trayIcon() const
{
    return m_tray ? m_tray->trayIcon() : nullptr;
}

void DMainWidget::showDialogOverOverlay(QWidget *dialog)
{
    m_dialogs->showDialogOverOverlay(dialog);
}
