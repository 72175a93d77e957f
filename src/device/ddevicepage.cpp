#include "ddevicepage.h"
#include "devicecardlist.h"

#include "batteryitem.h"
#include "batterystatus.h"
#include "cbnotice.h"
#include "dcustomkeyspage.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "deviceenumeration.h"
#include "devicepagelook.h"
#include "deviceprofilefiles.h"
#include "dlightsconfigpage.h"
#include "donboarddownload.h"
#include "downloadlauncher.h"
#include "dperformancepage.h"
#include "dragshowarea.h"
#include "dtriggersettingpage.h"
#include "fixedtext.h"
#include "hiddevicejoinframe.h"
#include "keyboardbutcustom.h"
#include "keyboardpresence.h"
#include "keyselectframe.h"
#include "lightdealmain.h"
#include "lightenginerun.h"
#include "lightingsurfaces.h"
#include "magneticcalibration.h"
#include "mainhidinterface.h"
#include "modelcatalogue.h"
#include "modelinfo.h"
#include "picturecache.h"
#include "settingstabs.h"
#include "startuplog.h"
#include "tabswitch.h"
#include "ui_ddevicepage.h"

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTimer>

#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcOpening, "tidelumen.device.opening")
Q_LOGGING_CATEGORY(lcProfiles, "tidelumen.device.profiles")

QString modelOf(const hidStructInfoAll &record)
{
    const std::string_view m = fixedtext::view(record.modelKey);
    return QString::fromLatin1(m.data(), static_cast<int>(m.size()));
}

template <std::size_t N> QString utf8Of(const char (&field)[N])
{
    const std::string_view v = fixedtext::view(field);
    return QString::fromUtf8(v.data(), static_cast<int>(v.size()));
}

template <std::size_t N> QString local8Of(const char (&field)[N])
{
    const std::string_view v = fixedtext::view(field);
    return QString::fromLocal8Bit(v.data(), static_cast<int>(v.size()));
}

} // namespace

DDevicePage::DDevicePage(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::DDevicePage>())
{
    // The first listing, 200 ms from now, shows a card for every catalogue model: their pictures
    // decode meanwhile on worker threads.
    for (const ModelInfo &model : ModelCatalogue::instance().models())
        DDeviceListItem::prefetchPicture(model.key);
    ui->setupUi(this);
    cards = std::make_unique<DeviceCardList>(ui->verticalLayout_DeviceCards, ui->widget_DeviceCards,
                                             [this](DDeviceListItem *card) { connectDeviceCard(card); });

    ui->pushButton_Test->hide();
    ui->pushButton_ChangModeTest->hide();
    ui->label_ChangModeTest->hide();
    ui->label_Multiple->hide();

    ui->label_ElectricityNum->setBatteryLevel(60);

    notice = new CbNotice(this);
    notice->setFontPixelSize(14);

    profiles = new ProfileRow(this,
                              {ui->comboBox_profileList, ui->lineEdit_profileName, ui->stackedWidget_Profile,
                               ui->page_ProfileList, ui->page_ModifyName, ui->frame_Profile,
                               ui->horizontalLayout_Profile, ui->horizontalLayout_ProfileName,
                               ui->pushButton_ProfileOperate},
                              this);
    connect(ui->pushButton_ProfileOperate, &QPushButton::clicked, profiles, &ProfileRow::showMenu);
    connect(ui->pushButton_Save, &QPushButton::clicked, profiles, &ProfileRow::saveName);
    connect(ui->pushButton_Cancel, &QPushButton::clicked, profiles, &ProfileRow::cancelRename);
    connect(profiles, &ProfileRow::sigNotice, this, [this](const QString &text, bool centred) {
        notice->showNotice(text, centred ? rect().center() : noticeAnchor());
    });

    ui->stackedWidget_Device->setCurrentWidget(ui->page_TipShow);

    lightEngine = std::make_unique<lightDealMain>();
    engineRun = new LightEngineRun(lightEngine.get(), this, this);
    viewFrame = new KeyboardViewFrame(ui->hidDeviceShowFrame, ui->label_Multiple, this);
    look = new DevicePageLook({ui.get(), this, notice, cards.get(), viewFrame}, this);
    connect(ui->pushButton_MoreBig, &QPushButton::clicked, viewFrame, &KeyboardViewFrame::zoomIn);
    connect(ui->pushButton_MoreSmall, &QPushButton::clicked, viewFrame, &KeyboardViewFrame::zoomOut);
    lightingSurfaces = std::make_unique<LightingSurfaces>(viewFrame, profiles);
    lighting = new LightHandover(lightingSurfaces.get(), lightEngine.get(), this);
    dragSelection = new KeyDragSelection(this, this);
    connect(viewFrame, &KeyboardViewFrame::sigInstalled, this, [this] {
        shareKeyLayer();
        dragSelection->setView(viewFrame->view(), viewFrame->dragArea());
    });
    connect(viewFrame, &KeyboardViewFrame::sigKeysBuilt, this, &DDevicePage::shareKeyLayer);
    downloads = new DownloadLauncher(this, this);
    connect(downloads, &DownloadLauncher::sigNotice, this, &DDevicePage::onEveryPageBackTip);
    readiness = new LinkReadiness(this, this);
    links = std::make_unique<KeyboardLinks>(
        this, readiness, [this](DDeviceKeyboardLink *link) { connectLinkSignals(link); }, this);
    presence = new KeyboardPresence(
        this, cards.get(), links.get(), readiness, [] { return DeviceEnumeration::run().attached; }, this);
    hotPlug = presence->hotPlug();
    connect(hotPlug, &HotPlug::sigAttachedChanged, this, &DDevicePage::sigAttachedKeyboardsChanged);
    profileFiles = new KeyboardProfiles(this, profiles, readiness, lightEngine.get(), this);
    connect(profileFiles, &KeyboardProfiles::sigNotice, this, &DDevicePage::onEveryPageBackTip);
    connect(lighting, &LightHandover::sigNotice, this, &DDevicePage::onEveryPageBackTip);
    sleepTimes = new SleepTimes([this] { return currentLink; }, this);
    connect(sleepTimes, &SleepTimes::sigNotice, this, &DDevicePage::onEveryPageBackTip);

    // Themed as it is built: style sheets given before the tab pages exist and before anything is
    // polished cost one polish when the window is shown, not a second pass over every widget.
    look->applyTheme();
    createSubPages();

    tabTips =
        new TabTips({ui->toolButton_CustomKey, ui->toolButton_LightConfig, ui->toolButton_MacroDialog,
                     ui->toolButton_Performance, ui->toolButton_TriggerSetting, ui->toolButton_SeniorKey},
                    this);
    look->setTabTips(tabTips);

    tabSwitch = new TabSwitch(
        {ui.get(), tabs, viewFrame, lighting, magnetic}, [this] { return currentHid; },
        [this] { return profileFiles->layer(); }, this);
    connect(tabSwitch, &TabSwitch::sigNotice, this, &DDevicePage::onEveryPageBackTip);
    lightingSurfaces->setTabs(tabs, tabSwitch);

    ui->label_Charging->hide();

    battery = new BatteryStatus({ui->label_ElectricityNum, ui->label_Charging, ui->label_Mode}, this);

    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, profiles,
            [this](const QString &macroIndex) { profiles->refreshMacroCopies(macroIndex); });
    DDataManager *dm = DDataManager::getInstance();
    connect(dm, &DDataManager::sigQueryDynamicDisplaySensitivityNum, magnetic,
            &MagneticCalibration::queryKeyTrigger);
    connect(dm, &DDataManager::sigTheMagneticKeyboardCalibrationPoint, magnetic,
            &MagneticCalibration::pickKey);
    connect(dm, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack, magnetic,
            &MagneticCalibration::keyCalibrated);
    connect(dm, &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack, magnetic,
            &MagneticCalibration::allKeysStatus);

    QTimer::singleShot(200, this, &DDevicePage::onLoadDeviceList);

    // The tab pages built above take the theme while the first listing waits; the key-assignment
    // page themed itself as it was built.
    tabs->lights()->applyTheme();
    tabs->performance()->applyTheme();
    tabs->trigger()->applyTheme();
}

DDevicePage::~DDevicePage()
{
    // No I/O thread may outlive the page that owns its link.
    closeAllLinks();
}

void DDevicePage::createSubPages()
{
    tabs = new SettingsTabs({ui->stackedWidget, ui->page_CustomKeys, ui->page_LightsConfig,
                             ui->page_Performance, ui->page_TriggerSetting, ui->label_ChangModeTest},
                            this);
    connect(tabs->keys(), &DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch, this,
            &DDevicePage::onDefaultLayerAndFnLayerSwitch);
    connect(tabs->keys(), &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(tabs->keys(), &DCustomKeysPage::sigTheKeyboardIntoDownloading, downloads,
            [this] { downloads->start(keyButtons(), profiles->folder(), currentLink); });
    connect(downloads, &DownloadLauncher::sigFinished, tabs->keys(), &DCustomKeysPage::stopDownloadAnimation);
    connect(tabs->keys(), &DCustomKeysPage::sigAutoIntoCustomKeysPage, this, [this] {
        ui->toolButton_CustomKey->setChecked(true);
        ui->stackedWidget->setCurrentWidget(ui->page_CustomKeys);
    });
    connect(tabs->keys(), &DCustomKeysPage::sigInteractLightsPointXY, lighting, &LightHandover::keyPressed);

    connect(tabs->lights(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(tabs->lights(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB, lighting,
            &LightHandover::keyboardTypeChosen);
    connect(tabs->lights(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side, lighting,
            [this](int, const colorInfoData &data) { lighting->sideTypeChosen(data); });
    connect(tabs->lights(), &DLightsConfigPage::sigLightConfigHaveChanged, lighting,
            [this](int, const colorInfoData &data) { lighting->configChanged(data); });
    connect(tabs->lights(), &DLightsConfigPage::sigCustomLightItemHaveChanged, lighting,
            [this](int slot, const QString &scheme) { lighting->showScheme(slot, scheme); });
    connect(tabs->lights(), &DLightsConfigPage::sigLightConfigHaveChanged_Custom, lighting,
            [this](int, const colorInfoData &data) { lighting->paintSelectedKeys(data); });

    connect(tabs->performance(), &DPerformancePage::sigResetoreCurrentProfile, profiles,
            &ProfileRow::restore);
    connect(tabs->performance(), &DPerformancePage::sigLightAndKeyboardSleepTime, sleepTimes,
            &SleepTimes::apply);
    connect(tabs->performance(), &DPerformancePage::sigLockWinKeyAbout, this,
            [this](int f1, int f2, int f3, int f4) {
                if (currentLink)
                    currentLink->setWinLock(f1, f2, f3, f4);
            });
    connect(tabs->performance(), &DPerformancePage::sigSomeMessageTip_PerformancePage, this,
            &DDevicePage::onEveryPageBackTip);

    magnetic = new MagneticCalibration(
        [this] {
            return MagneticCalibration::Targets{currentHid, currentLink, viewFrame->view(),
                                                viewFrame->dragArea()};
        },
        tabs->trigger(), ui->widget_MoveTip, this);
    connect(magnetic, &MagneticCalibration::sigNotice, this, &DDevicePage::onEveryPageBackTip);
    connect(tabs->trigger(), &DTriggerSettingPage::sigMagnetsKeysApplyConfig, magnetic,
            &MagneticCalibration::applyActuation);
    connect(tabs->trigger(), &DTriggerSettingPage::sigMagnetsKeyboardDefaultSensitivity, magnetic,
            &MagneticCalibration::restoreDefaultSensitivity);
    connect(tabs->trigger(), &DTriggerSettingPage::sigKeyAntiShakeCurrentNum, magnetic,
            &MagneticCalibration::setAntiShake);
    connect(tabs->trigger(), &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum, magnetic,
            &MagneticCalibration::setReportRate);
    connect(tabs->trigger(), &DTriggerSettingPage::sigCalibrationMode, magnetic,
            &MagneticCalibration::setCalibrationMode);
    connect(tabs->trigger(), &DTriggerSettingPage::sigKeyCalibrationStartRuning, magnetic,
            &MagneticCalibration::calibrateKey);
    connect(tabs->trigger(), &DTriggerSettingPage::sigAllKeysCalibrationMode, magnetic,
            &MagneticCalibration::setAllKeysMode);
    connect(tabs->trigger(), &DTriggerSettingPage::sigSomeMessageTip_TriggerPage, this,
            &DDevicePage::onEveryPageBackTip);
}

keySelectFrame *DDevicePage::keyLayer() const
{
    return viewFrame->keyLayer();
}

QList<keyboardButCustom *> DDevicePage::keyButtons() const
{
    return viewFrame->keyButtons();
}

QMap<int, keyboardButCustom *> DDevicePage::keyButtonMap() const
{
    return viewFrame->keyButtonMap();
}

// The tab pages reach the keys through the view's key layer, which the view makes when it is built.
void DDevicePage::shareKeyLayer()
{
    tabs->setKeyLayer(keyLayer());
}

void DDevicePage::installKeyboardView(hidDeviceJoinFrame *view, dragShowArea *drag)
{
    viewFrame->install(view, drag);
}

void DDevicePage::connectLinkSignals(DDeviceKeyboardLink *link)
{
    // The keyboard's profile-switch keys.
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this, [this](int index) {
        if (currentLink)
            profiles->switchTo(index);
    });
    connect(link, &DDeviceKeyboardLink::sigTextKeyNotPasted, this, &DDevicePage::noticeTextKeyNotPasted);
    connect(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity, this,
            [this](int charging, int electricity, int mode, int is24GValid, const QString &serial) {
                battery->report(charging, electricity, mode, is24GValid, serial, profileFiles->serial(),
                                shownModel());
            });
    connect(link, &DDeviceKeyboardLink::sigDongleStatus, this,
            [this](int status, const QString &path) { presence->dongleStatus(status, path); });
    connect(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, this,
            [this] { sleepTimes->acknowledged(); });
    connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
            [this](int hidType, int ledType) { lighting->keyboardReportedLight(hidType, ledType); });
    connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
            [this](int hidType, int ledType, int scheme) {
                lighting->keyboardReportedScheme(hidType, ledType, scheme);
            });
    connect(link, &DDeviceKeyboardLink::sigTheKeyboardModeChanged, this, [this](int mode) {
        if (hidDeviceJoinFrame *view = viewFrame->view())
            view->setPictureVariant(mode);
    });
    connect(link, &DDeviceKeyboardLink::sigLateReady, this, &DDevicePage::onLinkLateReady);
    // A link that found its device gone: handled like a removal of that path.
    connect(link, &DDeviceKeyboardLink::sigDeviceGone, this,
            [this](const QString &path) { hotPlug->deviceGone(path); });
    // Only the shown keyboard's key-travel maximum reaches the trigger tab.
    connect(link, &DDeviceKeyboardLink::sigKeyTravelMaxReported, this, [this, link](int travelMax) {
        if (link == currentLink)
            tabSwitch->showKeyTravelMax(travelMax);
    });
}

void DDevicePage::connectDeviceCard(DDeviceListItem *card)
{
    connect(card, &DDeviceListItem::sigHidItemMouseClicked, this, &DDevicePage::onHidItemMouseClicked);
}

// ---- Start-up listing, opening a keyboard's link, the card press and the view build ------------

void DDevicePage::onLoadDeviceList()
{
    qCInfo(lcStartup, "device listing started");
    // The opens below wait for their keyboards: hot plug meanwhile is remembered and handled
    // after the listing.
    const bool wasBusy = hotPlug->setBusy(true);
    ui->stackedWidget_Device->setCurrentWidget(ui->page_TipShow);

    const DeviceEnumeration found = DeviceEnumeration::run();
    presence->records() = found.attached;
    for (const QString &path : found.unreachableDongles)
        presence->markUnreachable(path);

    cards->clear();
    for (const hidStructInfoAll &record : found.cardOrder()) {
        const QString path = utf8Of(record.hidPath);
        cards->append(path.isEmpty() ? utf8Of(record.modelKey) : path, record);
    }
    if (currentLink)
        cards->select(cards->value(links->pathOf(currentLink)));

    // Every attached keyboard gets its link, in path order, one after the other: each open may
    // wait for its keyboard.
    openKeyboardLinks(presence->records().values(),
                      [this, cabled = found.cabled, wasBusy] { finishListing(cabled, wasBusy); });
}

void DDevicePage::openKeyboardLinks(QList<hidStructInfoAll> records, std::function<void()> then)
{
    if (records.isEmpty()) {
        then();
        return;
    }
    const hidStructInfoAll record = records.takeFirst();
    // Once the links are closed for good (the program ends) nothing is attached: no link opens.
    if (!presence->records().contains(utf8Of(record.hidPath))) {
        openKeyboardLinks(std::move(records), std::move(then));
        return;
    }
    openKeyboardLink(record, [this, records, then = std::move(then)]() mutable {
        openKeyboardLinks(std::move(records), std::move(then));
    });
}

void DDevicePage::finishListing(const QList<hidStructInfoAll> &cabled, bool wasBusy)
{
    bool shown = false;
    // The keyboard may have gone during the waits for the links.
    if (!cabled.isEmpty() && presence->records().contains(utf8Of(cabled.first().hidPath))) {
        const hidStructInfoAll first = cabled.first();
        ui->stackedWidget_Device->setCurrentWidget(ui->page_HaveDevice);
        emit sigReturnHidLikeName(local8Of(first.productName), local8Of(first.deviceName));
        cards->select(cards->value(utf8Of(first.hidPath)));
        setUpKeyboardView(first);
        shown = true;
    }
    if (!shown) {
        ui->stackedWidget_Device->setCurrentWidget(ui->page_TipShow);
        emit sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
    }
    // The cards are made and the first view has its picture: whole pictures decoded ahead go.
    picturecache::dropPictures();
    emit sigHaveCheckUpgradeFirmwareNUC();
    hotPlug->setBusy(wasBusy);
    hotPlug->listingDone();
}

void DDevicePage::openKeyboardLink(hidStructInfoAll record, std::function<void()> then)
{
    const QString path = utf8Of(record.hidPath);
    // The link it replaces on this path goes.
    if (DDeviceKeyboardLink *old = links->value(path); old && old == currentLink) {
        currentLink = nullptr;
        currentHid = nullptr;
    }
    DDeviceKeyboardLink *link = links->open(record);

    readiness->whenReady(
        link, path, kLinkReadyWaitMs, this, [this, link, path, then = std::move(then)](bool current) {
            if (!current) {
                qCInfo(lcOpening, "%s went away while it was being opened", qUtf8Printable(path));
            } else if (!link->isReady()) {
                qCWarning(lcOpening, "%s did not answer within %d ms", qUtf8Printable(path),
                          kLinkReadyWaitMs);
                readiness->markSilent(link);
            } else {
                qCInfo(lcStartup, "keyboard answered");
            }
            if (current)
                link->setActive(true);
            if (then)
                then();
        });
}

bool DDevicePage::servesKeyboard(DDeviceKeyboardLink *link, const QString &path) const
{
    return link && links->value(path) == link;
}

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll record)
{
    if (record.online != 1) {
        notice->showNotice(QObject::tr("The device is offline"), noticeAnchor());
        return;
    }
    if (refuseWhileDownloading())
        return;

    auto *card = qobject_cast<DDeviceListItem *>(sender());
    if (card && card == cards->current()) {
        notice->showNotice(QObject::tr("The device has been turned on"), noticeAnchor());
        return;
    }
    if (!card)
        card = cards->value(utf8Of(record.hidPath));

    if (hidDeviceJoinFrame *keyboardView = viewFrame->view())
        keyboardView->setLightView(false);
    stopLightEngine();
    cards->forgetCurrent();
    currentLink = nullptr;
    currentHid = nullptr;

    emit sigReturnHidLikeName(local8Of(record.productName), local8Of(record.deviceName));
    cards->select(card);
    setUpKeyboardView(record);
}

void DDevicePage::setUpKeyboardView(hidStructInfoAll record)
{
    const QString path = utf8Of(record.hidPath);
    DDataManager *dm = DDataManager::getInstance();

    currentLink = links->value(path);
    currentHid = currentLink ? currentLink->hidInterface() : nullptr;

    engineRun->forgetKeys();
    viewFrame->build(record);

    const bool magnetic = dm->hidDeviceType() == devicetype::kMagnetic;
    ui->frame_TabButtons->setMinimumWidth(magnetic ? 250 : 200);
    ui->toolButton_TriggerSetting->setVisible(magnetic);
    ui->frame_Status->setVisible(!magnetic);
    ui->frame_Charging->setVisible(!magnetic);
    ui->frame_Battery->setVisible(!magnetic);
    dm->setMagneticKeyboard(magnetic);
    dm->setDefaultLayerSelected(true);
    tabs->keys()->setHeavyPressSelectorsVisible(magnetic ? 0 : 999);
    tabs->keys()->showDefaultPage();
    ui->frame_FillSpace->setMinimumWidth(magnetic ? 60 : 20);
    // Advanced keys are made in their dialog on magnetic keyboards only.
    ui->toolButton_SeniorKey->setVisible(magnetic);
    if (dm->hidDeviceType() == devicetype::kHallEffect) {
        ui->frame_Status->setVisible(false);
        ui->frame_Charging->setVisible(false);
        ui->frame_Battery->setVisible(false);
    }

    dm->setHasSideLight(currentLink && !currentLink->sideLightModes().isEmpty());
    tabSwitch->showKeyTravelMax(currentLink ? currentLink->keyTravelMax() : 0);
    dm->setCurrentModelName(utf8Of(record.modelKey));

    profileFiles->prepare(record, [this, path, model = utf8Of(record.modelKey)] {
        // The profile may have waited for the link: the engine starts only for a keyboard still current.
        if (servesKeyboard(currentLink, path))
            startLightEngine();
        qCInfo(lcOpening, "Keyboard view of %s shown", qUtf8Printable(model));
    });
}

bool DDevicePage::refuseWhileDownloading()
{
    // A download works on a snapshot of one keyboard's profile; switching under it would show
    // something other than what is being written.
    if (!downloads->isRunning())
        return false;
    notice->showNotice(DOnboardDownload::busyText(), noticeAnchor());
    return true;
}

void DDevicePage::onLinkLateReady()
{
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    const bool wasSilent = link && readiness->forget(link);
    const QString path = utf8Of(profileFiles->record().hidPath);
    switch (LinkReadiness::setUpOnLateAnswer(wasSilent, link == currentLink, profileFiles->isLoaded(),
                                             profileFiles->isPreparing())) {
    case LinkReadiness::LateAnswer::Nothing:
        return;
    case LinkReadiness::LateAnswer::Profiles:
        qCInfo(lcProfiles, "%s answered late; its profiles are set up now", qUtf8Printable(path));
        prepareProfileFiles(profileFiles->record(), 0);
        if (currentLink != link || !profileFiles->isLoaded())
            return;
        break;
    case LinkReadiness::LateAnswer::LightTypes:
        qCInfo(lcProfiles, "%s answered late; its light types are taken now", qUtf8Printable(path));
        profileFiles->takeLateLightTypes(link);
        break;
    }
    // The engine runs on what it had; the profile's light and the keyboard's light types replace it.
    engineRun->stopThreads();
    startLightEngine();
}

void DDevicePage::showKeysTab()
{
    ui->toolButton_CustomKey->setChecked(true);
    onCurIndexChangedMainPage(0);
    if (hidDeviceJoinFrame *keyboardView = viewFrame->view())
        keyboardView->leaveLightView();
}

void DDevicePage::showProfile(int index, const char *path)
{
    tabs->setProfile(index, path, currentHid, currentLink);
    lightEngine->setHidInterface(currentHid);
}

void DDevicePage::showBatteryGauge(bool shown)
{
    ui->label_ElectricityNum->setVisible(shown);
}

void DDevicePage::showWaiting(bool waiting)
{
    // The tabs, the profile row and Reset act on the shown keyboard's profile and link: usable
    // again once its profile is loaded (or the wait ended without it).
    const std::initializer_list<QWidget *> controls = {ui->frame_TabButtons, ui->frame_Profile, ui->frame_5,
                                                       ui->pushButton_Reset, ui->widget_RightBottom};
    for (QWidget *control : controls)
        control->setEnabled(!waiting);
}

QPoint DDevicePage::calibrationKey() const
{
    return magnetic->key();
}

void DDevicePage::setCalibrationKey(int x, int y)
{
    magnetic->setKey(x, y);
}

void DDevicePage::setDeviceListVisible(bool visible)
{
    ui->frame_left->setVisible(visible);
}

void DDevicePage::clearDeviceCards()
{
    cards->clear();
}

QPoint DDevicePage::noticeAnchor() const
{
    return QPoint(rect().center().x(), 40);
}

// ---- Tabs -------------------------------------------------------------------------------------

void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    tabSwitch->show(selIndex);
}

int DDevicePage::shownTab() const
{
    return tabSwitch ? tabSwitch->current() : -1;
}

void DDevicePage::onEveryPageBackTip(QString strTip)
{
    notice->showNotice(strTip, noticeAnchor());
}

void DDevicePage::on_toolButton_MacroDialog_clicked()
{
    tabs->keys()->setInteractLightHook(false, 0);
    emit sigShowMacroPage();
}

void DDevicePage::on_toolButton_SeniorKey_clicked()
{
    emit sigShowSeniorKeysPage();
}

void DDevicePage::triggerSelectionChanged()
{
    tabs->trigger()->resetDynamicDisplaySensitivityNum();
}

// ---- Texts and theme ---------------------------------------------------------------------------

void DDevicePage::setPlugInSeen(bool seen)
{
    look->setPlugInSeen(seen);
}

void DDevicePage::retranslate()
{
    ui->retranslateUi(this);
    look->retranslate();
    tabs->retranslate();
}

void DDevicePage::applyTheme()
{
    look->applyTheme();
    tabs->applyTheme();
    look->applyKeyColours();
}

// ---- Filled by the device-list, opening, profile, status, calibration, lighting and download work.

// The reset and the layer switch.

void DDevicePage::on_pushButton_Reset_clicked()
{
    profiles->confirmReset([this] {
        if (DDataManager::getInstance()->hidDeviceType() != devicetype::kMagnetic)
            return std::chrono::milliseconds(0);
        // The keyboard takes its default sensitivity before the reset follows.
        magnetic->restoreDefaultSensitivity();
        return std::chrono::milliseconds(250);
    });
}

void DDevicePage::profileRestored()
{
    if (currentLink)
        currentLink->resetKeyboard();
    notice->showNotice(tr("Operate successful"), noticeAnchor());
    if (currentLink)
        currentLink->querySleepTimes();
}

void DDevicePage::noticeTextKeyNotPasted()
{
    if (textKeyNoticeShown)
        return;
    textKeyNoticeShown = true;
    notice->showNotice(tr("The text of the key cannot be pasted: the keyboard layout has no Ctrl key, "
                          "or there is no X server"),
                       noticeAnchor());
}

void DDevicePage::onDefaultLayerAndFnLayerSwitch(int pageIndex)
{
    // The clicked layer button is already checked: it must show the layer in use again when the
    // switch is refused or fails.
    const auto showLayerInUse = qScopeGuard([this] { tabs->keys()->showLayer(profileFiles->layer()); });
    if (pageIndex == profileFiles->layer() || refuseWhileDownloading())
        return;
    const QByteArray file = DeviceProfileFiles::layerFile(QByteArray(profiles->path()), pageIndex);
    if (file.isEmpty() || !profiles->setPath(file.toStdString()))
        return;
    profileFiles->setLayer(pageIndex);
    loadCurrentProfile();
    DDataManager *dm = DDataManager::getInstance();
    if (dm->isMagneticKeyboard()) {
        tabs->keys()->setHeavyPressSelectorsVisible(pageIndex);
        dm->setDefaultLayerSelected(pageIndex == DeviceProfileFiles::DefaultLayer);
    }
}

// ---- Keyboards that arrive or go away: the cards and links (the rounds are HotPlug's) ----------

void DDevicePage::roundFinished(int code)
{
    if (code == kHotPlugRemoval)
        emit sigIntoOrRemoveHidOver();
}

void DDevicePage::showKeyboardWhenBack(const QString &path, const QString &modelKey, int linkType)
{
    presence->showKeyboardWhenBack(path, modelKey, linkType);
}

void DDevicePage::shownKeyboardLeft()
{
    profiles->keyboardLeft();
    if (hidDeviceJoinFrame *keyboardView = viewFrame->view())
        keyboardView->setLightView(false);
    stopLightEngine();
    tabs->keys()->setInteractLightHook(false, 0);
    cards->select(nullptr); // its card, now offline, shows unselected
    currentLink = nullptr;
    currentHid = nullptr;
}

void DDevicePage::shownKeyboardOutOfReach()
{
    profiles->keyboardLeft();
    if (hidDeviceJoinFrame *keyboardView = viewFrame->view())
        keyboardView->setLightView(false);
    stopLightEngine();
    cards->forgetCurrent();
    currentLink = nullptr;
}

void DDevicePage::showKeyboardPage()
{
    ui->stackedWidget_Device->setCurrentWidget(ui->page_HaveDevice);
}

void DDevicePage::showNoKeyboardPage()
{
    ui->stackedWidget_Device->setCurrentWidget(ui->page_TipShow);
    emit sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
}

void DDevicePage::closeAllLinks()
{
    stopLightEngine();
    // A listing still waiting for a link opens no further one.
    presence->records().clear();
    currentLink = nullptr;
    currentHid = nullptr;
    links->closeAll();
}

ProfileOperations::Defaults DDevicePage::defaults() const
{
    const hidStructInfoAll &shown = profileFiles->record();
    return {DDataManager::getInstance()->isLightSynchronize(), shown.keyCount,
            QString::fromUtf8(shown.modelKey)};
}

// ---- The keyboard status: receivers losing and finding their keyboards, the card order.
QString DDevicePage::shownModel() const
{
    return modelOf(currentLink ? currentLink->deviceRecord() : profileFiles->record());
}
