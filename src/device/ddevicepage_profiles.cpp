// The current keyboard's profile files, loading its current profile into every page, and the
// light engine's start and stop.
#include "ddevicepage.h"

#include "devicestatusrules.h"

#include "cbnotice.h"
#include "cquelmoxml.h"
#include "dcustomkeyspage.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "deviceprofilefiles.h"
#include "dlightsconfigpage.h"
#include "dperformancepage.h"
#include "fixedtext.h"
#include "hiddevicejoinframe.h"
#include "keyboardbutcustom.h"
#include "keyselectframe.h"
#include "lightdealmain.h"
#include "outsidefile.h"
#include "ui_ddevicepage.h"
#include "xmlstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QSignalBlocker>

#include <cstring>

namespace {
Q_LOGGING_CATEGORY(lcProfiles, "tidelumen.device.profiles")

template <std::size_t N> QString utf8Of(const char (&field)[N])
{
    const std::string_view v = fixedtext::view(field);
    return QString::fromUtf8(v.data(), static_cast<int>(v.size()));
}
} // namespace

void DDevicePage::prepareProfileFiles(hidStructInfoAll record, int unused)
{
    Q_UNUSED(unused)
    profileLoaded = false;
    profiles->setRefusal(QString());
    const QString path = utf8Of(record.hidPath);
    DDeviceKeyboardLink *link = currentLink;
    if (link && !link->isReady() && !silentLinks.contains(link)) {
        if (!waitForLinkReady(link, path, kProfileReadyWaitMs) || currentLink != link) {
            qCInfo(lcProfiles, "%s is no longer the current keyboard; profile set-up stopped",
                   qUtf8Printable(path));
            return;
        }
        if (!link->isReady())
            silentLinks.append(link);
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
    // Only a link given up on missed anything; one answering within a wait is handled there.
    if (!link || !silentLinks.removeAll(link))
        return;
    // Another keyboard gets its profiles when it is chosen; the shown one gets them now, once.
    if (link != currentLink || profileLoaded || viewBusy)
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
