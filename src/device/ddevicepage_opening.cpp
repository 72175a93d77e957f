// Start-up enumeration, opening a keyboard's link, building the keyboard view, setting up its
// profile files and loading its current profile into every tab, and the light engine's start and stop.
#include "ddevicepage.h"
#include "devicecardlist.h"

#include "cbnotice.h"
#include "cquelmohid.h"
#include "cquelmoxml.h"
#include "dcustomkeyspage.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "deviceenumeration.h"
#include "deviceprofilefiles.h"
#include "devicestatusrules.h"
#include "dlightsconfigpage.h"
#include "donboarddownload.h"
#include "dperformancepage.h"
#include "dragshowarea.h"
#include "fixedtext.h"
#include "hiddevicejoinframe.h"
#include "keyboardbutcustom.h"
#include "keyselectframe.h"
#include "lightdealmain.h"
#include "picturecache.h"
#include "startuplog.h"
#include "ui_ddevicepage.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>

#include <cstring>

namespace {
Q_LOGGING_CATEGORY(lcOpening, "tidelumen.device.opening")
Q_LOGGING_CATEGORY(lcProfiles, "tidelumen.device.profiles")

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

DDevicePage::LinkCloser::~LinkCloser()
{
    const QList<DDeviceKeyboardLink *> open = links.values();
    links.clear();
    for (DDeviceKeyboardLink *link : open) {
        QObject::disconnect(link, nullptr, nullptr, nullptr);
        delete link;
    }
}

void DDevicePage::onLoadDeviceList()
{
    qCInfo(lcStartup, "device listing started");
    // The opens below wait for their keyboards and process events: hot plug meanwhile is
    // remembered and handled after the listing.
    const bool wasBusy = hotPlug->setBusy(true);
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);

    const DeviceEnumeration found = DeviceEnumeration::run();
    attachedRecords = found.attached;
    for (const QString &path : found.unreachableDongles)
        dongleStates.insert(path, 1);

    cards->clear();
    for (const hidStructInfoAll &record : found.cardOrder()) {
        const QString path = utf8Of(record.hidPath);
        cards->append(path.isEmpty() ? utf8Of(record.modelKey) : path, record);
    }
    if (currentLink)
        cards->select(cards->value(deviceLinks.key(currentLink)));

    bool shown = false;
    if (!attachedRecords.isEmpty()) {
        // Every attached keyboard gets its link, in path order; each open may wait for its keyboard.
        const QMap<QString, hidStructInfoAll> toOpen = attachedRecords;
        for (const hidStructInfoAll &record : toOpen)
            openKeyboardLink(record);
        if (!found.cabled.isEmpty()) {
            const hidStructInfoAll first = found.cabled.first();
            // The waits above process events: the keyboard may have gone meanwhile.
            if (attachedRecords.contains(utf8Of(first.hidPath))) {
                ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
                setUpKeyboardView(first);
                shown = true;
            }
        }
    }
    if (!shown) {
        ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
        emit sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
    }
    // The cards are made and the first view has its picture: whole pictures decoded ahead go.
    picturecache::dropPictures();
    emit sigHaveCheckUpgradeFirmwareNUC();
    hotPlug->setBusy(wasBusy);
    hotPlug->listingDone();
}

void DDevicePage::openKeyboardLink(hidStructInfoAll record)
{
    const QString path = utf8Of(record.hidPath);
    auto *link = new DDeviceKeyboardLink();
    connectLinkSignals(link);

    // A second link on one device would split its input reports between two I/O threads: the one
    // it replaces is closed (its destructor joins the thread) before the new one opens. Not later:
    // a deferred delete would wait for the outer event loop, past the new link's readiness wait.
    if (DDeviceKeyboardLink *old = deviceLinks.take(path)) {
        disconnect(old, nullptr, this, nullptr);
        if (currentLink == old) {
            currentLink = nullptr;
            currentHid = nullptr;
        }
        readiness->forget(old);
        delete old;
    }
    deviceLinks.insert(path, link);

    const int threadIndex = ++threadIndexCounter;
    link->openDevice(threadIndex, record);
    // Without the permission the keyboard looks silent; the user is told why and what to do, once
    // per run, in a box that stays until dismissed (a toast fades before the fix is read).
    if (quelmosdk::takePermissionNotice()) {
        const QString name =
            utf8Of(record.productName).isEmpty() ? utf8Of(record.modelKey) : utf8Of(record.productName);
        auto *box = new QMessageBox(QMessageBox::Warning, QObject::tr(quelmosdk::kPermissionNotice),
                                    permissionNoticeText(name, LinkReadiness::udevRuleInstalled()),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("permissionNoticeBox"));
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }

    if (!readiness->waitForReady(link, path, kLinkReadyWaitMs)) {
        qCInfo(lcOpening, "%s went away while it was being opened", qUtf8Printable(path));
        return;
    }
    if (!link->isReady()) {
        qCWarning(lcOpening, "%s did not answer within %d ms", qUtf8Printable(path), kLinkReadyWaitMs);
        readiness->markSilent(link);
    } else {
        qCInfo(lcStartup, "keyboard answered");
    }
    link->setActive(true);
}

bool DDevicePage::servesKeyboard(DDeviceKeyboardLink *link, const QString &path) const
{
    return link && deviceLinks.value(path) == link;
}

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll record)
{
    if (record.online != 1) {
        notice->showNotice(QObject::tr("The device is offline"), noticeAnchor());
        return;
    }
    if (viewBusy || refuseWhileDownloading())
        return;
    viewBusy = true;

    auto *card = qobject_cast<DDeviceListItem *>(sender());
    if (card && card == cards->current()) {
        notice->showNotice(QObject::tr("The device has been turned on"), noticeAnchor());
        viewBusy = false;
        return;
    }
    if (!card)
        card = cards->value(utf8Of(record.hidPath));

    if (keyboardView)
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
    viewBusy = true;
    const QString path = utf8Of(record.hidPath);
    DDataManager *dm = DDataManager::getInstance();

    if (firstViewPending) {
        firstViewPending = false;
        emit sigReturnHidLikeName(local8Of(record.productName), local8Of(record.deviceName));
        cards->select(cards->value(path));
    }

    currentLink = deviceLinks.value(path);
    currentHid = currentLink ? currentLink->hidInterface() : nullptr;

    zoom = 1.0f;
    ui->label_Multiple->setText(QString::number(static_cast<double>(zoom), 'f', 1));

    // Nothing may keep pointing at the buttons of the view about to be deleted.
    for (auto &row : lightEngine->keyGrid)
        std::fill(std::begin(row), std::end(row), nullptr);
    lightEngine->sideButtons.clear();
    for (auto &row : keyButtonGrid)
        std::fill(std::begin(row), std::end(row), nullptr);
    // The view and drag area are children of the container this page made; a view installed from
    // outside (no container) belongs to whoever installed it.
    delete viewContainer;
    viewContainer = nullptr;
    keyboardView = nullptr;
    dragArea = nullptr;

    // Zoomed in, a large keyboard outgrows the frame: the view scrolls instead of being cut off.
    auto *scroll =
        ui->hidDeviceShowFrame->findChild<QScrollArea *>(QStringLiteral("scrollArea_KeyboardView"));
    if (!scroll) {
        scroll = new QScrollArea(ui->hidDeviceShowFrame);
        scroll->setObjectName(QStringLiteral("scrollArea_KeyboardView"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setAlignment(Qt::AlignCenter);
        scroll->setStyleSheet(
            QStringLiteral("QScrollArea#scrollArea_KeyboardView{background: transparent;}"));
        scroll->viewport()->setAutoFillBackground(false);
        ui->hidDeviceShowFrame->layout()->addWidget(scroll);
    }
    viewContainer = new QWidget(scroll->viewport());
    viewContainer->setAutoFillBackground(false);
    auto *view = new hidDeviceJoinFrame(viewContainer);
    auto *drag = new dragShowArea(viewContainer);
    installKeyboardView(view, drag);
    const QStringList rgb = dm->getThemeColors().TextCheckedColor.split(QLatin1Char(','));
    if (rgb.size() == 3)
        drag->setColor(rgb[0].trimmed().toInt(), rgb[1].trimmed().toInt(), rgb[2].trimmed().toInt());

    view->setWindowFlag(Qt::WindowStaysOnTopHint);
    view->buildKeyboardView(record);
    shareKeyLayer();

    auto *stack = new QStackedLayout(viewContainer);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(view);
    stack->addWidget(drag);
    scroll->setWidget(viewContainer);

    const QList<keyboardButCustom *> buttons = keyButtons();
    if (buttons.size() == 6 * 22) {
        for (int n = 0; n < buttons.size(); ++n)
            keyButtonGrid[n / 22][n % 22] = buttons[n];
    } else {
        qCWarning(lcOpening, "Keyboard view of %s has %d key buttons; the key grid stays empty",
                  qUtf8Printable(utf8Of(record.modelKey)), static_cast<int>(buttons.size()));
    }

    view->showMode(hidDeviceJoinFrame::ViewMode::Keys);

    const bool magnetic = dm->hidDeviceType() == 4;
    ui->frame_7->setMinimumWidth(magnetic ? 250 : 200);
    ui->toolButton_TriggerSetting->setVisible(magnetic);
    ui->frame_8->setVisible(!magnetic);
    ui->frame_6->setVisible(!magnetic);
    ui->frame_Battery->setVisible(!magnetic);
    dm->setMagneticKeyboard(magnetic);
    dm->setDefaultLayerSelected(true);
    customKeysPage->setHeavyPressSelectorsVisible(magnetic ? 0 : 999);
    customKeysPage->showDefaultPage();
    ui->frame_FillSpace->setMinimumWidth(magnetic ? 60 : 20);
    // Advanced keys are made in their dialog on magnetic keyboards only.
    ui->toolButton_SeniorKey->setVisible(magnetic);
    if (dm->hidDeviceType() == 5) {
        ui->frame_8->setVisible(false);
        ui->frame_6->setVisible(false);
        ui->frame_Battery->setVisible(false);
    }

    dm->setHasSideLight(currentLink && !currentLink->sideLightModes().isEmpty());
    showKeyTravelMax(currentLink ? currentLink->keyTravelMax() : 0);
    dm->setCurrentModelName(utf8Of(record.modelKey));

    prepareProfileFiles(record, 0);
    // The profile wait processes events: start the engine only for a keyboard still current.
    if (servesKeyboard(currentLink, path))
        startLightEngine();
    viewBusy = false;
    qCInfo(lcOpening, "Keyboard view of %s shown", qUtf8Printable(utf8Of(record.modelKey)));
    if (successorPending)
        makeSuccessorCurrent();
}

bool DDevicePage::refuseWhileDownloading()
{
    // A download works on a snapshot of one keyboard's profile; switching under it would show
    // something other than what is being written.
    if (!onboardDownload || !onboardDownload->isRunning())
        return false;
    notice->showNotice(DOnboardDownload::busyText(), noticeAnchor());
    return true;
}

void DDevicePage::prepareProfileFiles(hidStructInfoAll record, int unused)
{
    Q_UNUSED(unused)
    profileLoaded = false;
    profiles->setRefusal(QString());
    const QString path = utf8Of(record.hidPath);
    DDeviceKeyboardLink *link = currentLink;
    if (link && !link->isReady() && !readiness->isSilent(link)) {
        if (!readiness->waitForReady(link, path, kProfileReadyWaitMs) || currentLink != link) {
            qCInfo(lcProfiles, "%s is no longer the current keyboard; profile set-up stopped",
                   qUtf8Printable(path));
            return;
        }
        if (!link->isReady())
            readiness->markSilent(link);
    }

    currentSerial = link ? link->currentSN() : QString();
    currentRecord = record;
    // No gauge left over from the keyboard shown before: a cabled-only one reports no battery.
    ui->label_ElectricityNum->setVisible(devicestatus::hasBattery(
        QString::fromLatin1(record.modelKey, int(qstrnlen(record.modelKey, sizeof record.modelKey)))));
    currentLayer = 0;
    lightEngine->setDeviceInfo(record);
    if (link)
        lightEngine->setLightModeSupport(link->keyboardLightModes(), link->sideLightModes());

    if (std::strcmp(record.deviceClass, "keyboard") != 0)
        return;

    DDataManager *dm = DDataManager::getInstance();
    const QString folder =
        DeviceProfileFiles::keyboardFolder(dm->userConfigPath(), utf8Of(record.modelKey), currentSerial);
    if (folder.isEmpty()) {
        // Without its serial number the keyboard's profiles cannot be told from another's.
        qCWarning(lcProfiles, "%s gave no usable serial number; its profiles are not loaded",
                  qUtf8Printable(path));
        profiles->setFolder(QString());
        profiles->clearPath();
        // A keyboard refused for lack of permission has had its own notice.
        if (!link || link->openError() != HidOpenError::PermissionDenied)
            notice->showNotice(QObject::tr("Device not responding, please reconnect"), noticeAnchor());
        return;
    }
    if (!profiles->openFolder(folder, dm->isMagneticKeyboard()))
        return;
    loadCurrentProfile();
    profileLoaded = true;

    if (link && !link->isInitialLightStored()) {
        link->mirrorLightConfig(0);
        if (!link->sideLightModes().isEmpty())
            link->mirrorLightConfig(1);
        link->setInitialLightStored(true);
    }
    if (link)
        link->querySleepTimes();
}

void DDevicePage::onLinkLateReady()
{
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    const bool wasSilent = link && readiness->forget(link);
    if (!LinkReadiness::setUpOnLateAnswer(wasSilent, link == currentLink, profileLoaded, viewBusy))
        return;
    qCInfo(lcProfiles, "%s answered late; its profiles are set up now",
           qUtf8Printable(utf8Of(currentRecord.hidPath)));
    viewBusy = true;
    prepareProfileFiles(currentRecord, 0);
    if (currentLink == link && profileLoaded) {
        // The engine runs on the defaults it had; the profile's light replaces them.
        stopLightEngineThreads();
        startLightEngine();
    }
    viewBusy = false;
}

bool DDevicePage::recoverDamagedFiles()
{
    prepareProfileFiles(currentRecord, 0);
    return true;
}

void DDevicePage::loadCurrentProfile()
{
    DDataManager *dm = DDataManager::getInstance();
    dm->resetCurrentKey();
    ui->toolButton_CustomKey->setChecked(true);
    onCurIndexChangedMainPage(0);
    if (keyboardView)
        keyboardView->leaveLightView();

    const char *path = profiles->path();
    if (!*path)
        return;
    profiles->readCurrentIndex();
    const int currentProfileIndex = profiles->index();

    if (currentLink) {
        currentLink->setProfileIndex(currentProfileIndex);
        currentLink->setProfileXmlPath(QFile::decodeName(path));
    }
    dm->setProfileIndex(currentProfileIndex);
    dm->setProfileXmlPath(path);

    customKeysPage->setProfileIndex(currentProfileIndex);
    customKeysPage->setProfileXmlPath(path);
    lightsConfigPage->setProfileIndex(currentProfileIndex);
    lightsConfigPage->setProfileXmlPath(path);
    lightsConfigPage->setHidInterface(currentHid);
    if (currentLink)
        lightsConfigPage->setSupportedLightModes(currentLink->keyboardLightModes(),
                                                 currentLink->sideLightModes());
    performancePage->setProfileIndex(currentProfileIndex);
    performancePage->setProfileXmlPath(path);
    lightEngine->setHidInterface(currentHid);

    refreshProfileListAndKeyMarks();

    if (dm->isMagneticKeyboard() && currentLayer == 0) {
        char magnetic[DDataManager::kPathBufferSize] = {};
        dm->copyMagneticProfileXmlPath(magnetic);
        QStringList codes;
        if (*magnetic)
            CQuelmoXML_ProFileKeyInfoSelectAll(magnetic, "1", &codes);
        const QMap<int, keyboardButCustom *> buttons = keyButtonMap();
        const QColor heavy = DDataManager::heavyPressKeyColor();
        for (const QString &code : qAsConst(codes)) {
            if (keyboardButCustom *button = buttons.value(code.toInt())) {
                button->setAssignedColorTranslucent(heavy);
                button->setAssignedColor(heavy);
                button->setAssignedState(1);
            }
        }
    }
}

void DDevicePage::refreshProfileListAndKeyMarks()
{
    profiles->showList();
    const char *path = profiles->path();

    DDataManager *dm = DDataManager::getInstance();
    const QStringList rgb = dm->getThemeColors().TextCheckedColor.split(QLatin1Char(','));
    QColor colour(0, 0, 0, 255);
    if (rgb.size() == 3)
        colour = QColor(rgb[0].trimmed().toInt(), rgb[1].trimmed().toInt(), rgb[2].trimmed().toInt(), 255);
    const QMap<int, keyboardButCustom *> buttons = keyButtonMap();
    for (keyboardButCustom *button : buttons) {
        button->setAssignedColorTranslucent(colour);
        button->setAssignedColor(colour);
        button->setAssignedState(0);
    }
    QStringList codes;
    if (*path)
        CQuelmoXML_ProFileKeyInfoSelectAll(path, QByteArray::number(profiles->index()).constData(), &codes);
    for (const QString &code : qAsConst(codes)) {
        if (keyboardButCustom *button = buttons.value(code.toInt()))
            button->setAssignedState(1);
    }
}

void DDevicePage::startLightEngine()
{
    for (int row = 0; row < 6; ++row)
        std::copy(std::begin(keyButtonGrid[row]), std::end(keyButtonGrid[row]),
                  std::begin(lightEngine->keyGrid[row]));
    keySelectFrame *keys = keyLayer();
    lightEngine->sideButtons = keys ? keys->sideLightButtons() : QList<sideLightButtonCustom *>();
    lightEngine->initMusicalRhythm(currentRecord.keyCount, 11, 30.0, 930.0);
    lightEngine->loadLightConfigFromProfile();
    lightEngine->setPreviewEnabled(true);
    lightEngine->setLightThreadsRunning(true);
    lightEngine->setLightSynchronous(true);
}

void DDevicePage::stopLightEngineThreads()
{
    lightEngine->setLightSynchronous(false);
    lightEngine->setPreviewEnabled(false);
    lightEngine->setLightThreadsRunning(false);
}
