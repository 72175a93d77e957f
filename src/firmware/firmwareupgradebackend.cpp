#include "firmwareupgradebackend.h"

#include "cquelmohid.h"
#include "ddatamanager.h"
#include "fixedtext.h"
#include "hiddevicemanager.h"
#include "modelcatalogue.h"
#include "modelinfo.h"
#include "ownthread.h"
#include "plainsettings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {
Q_LOGGING_CATEGORY(lcFirmware, "tidelumen.firmware")

// scratch-<pid>-XXXXXX: the process that staged an image there.
const QString kScratchPrefix = QStringLiteral("scratch-");

// The back end whose worker runs on this thread, and the last percentage it forwarded, so that the
// GUI thread gets one queued call per percent instead of one per report.
thread_local FirmwareUpgradeBackend *t_backend = nullptr;
thread_local int t_lastPercent = -1;

} // namespace

void hidUpgradeProgressCallback(int total, int done)
{
    FirmwareUpgradeBackend *backend = t_backend;
    if (!backend || total <= 0)
        return;
    const int percent = int(float(done) / float(total) * 100.0f);
    if (percent == t_lastPercent)
        return;
    t_lastPercent = percent;
    // The back end outlives its worker (joined before it goes), so the queued call finds it. Called
    // by name: the call's arguments are copied into the event the GUI thread owns, where a functor
    // would be shared between the two threads.
    QMetaObject::invokeMethod(backend, "sigUpgradeProgress", Qt::QueuedConnection, Q_ARG(int, total),
                              Q_ARG(int, done));
}

FirmwareUpgradeBackend::FirmwareUpgradeBackend(FirmwareCheck check, QObject *parent)
    : QObject(parent), m_check(std::move(check))
{
    m_bootLoaderTimeout.setSingleShot(true);
    // A coarse timer may fire a little early; the wait for the boot loader is never cut short.
    m_bootLoaderTimeout.setTimerType(Qt::PreciseTimer);
    m_retryTimer.setSingleShot(true);
    connect(&m_bootLoaderTimeout, &QTimer::timeout, this, [this] {
        if (m_pending && !isWriting())
            finish(false, QStringLiteral("no boot loader appeared in time"));
    });
    connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        // An arrival may have started the next attempt already.
        if (m_pending && !isWriting())
            openBootloaderDevice();
    });
}

FirmwareUpgradeBackend::~FirmwareUpgradeBackend()
{
    HidDeviceManager::forgetBeforeExit(this);
    joinWorker();
}

void FirmwareUpgradeBackend::joinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

void FirmwareUpgradeBackend::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName,
                                               int hidUsbOrDongle)
{
    if (m_pending) {
        qCInfo(lcFirmware) << "[Firmware] an update is already running; request for" << strHidName
                           << "refused";
        emit sigUpgradeFailed(QStringLiteral("another update is running"));
        return;
    }
    qCInfo(lcFirmware).noquote() << "[Firmware] update requested for" << strHidName << "link"
                                 << hidUsbOrDongle << strHidPath << strSN;
    m_retries = 0;
    m_attempts = 0;
    // Taken before anything slow: the keyboard was told to switch just before this request, and its
    // boot loader may be there by the time the image is read and staged. One counted as already
    // there would never be written to.
    QStringList presentBefore;
    CQuelmoHid_GetBootLoaderPaths(&presentBefore);
    FirmwareCheck::ImageToWrite image;
    QString error;
    if (!m_check.imageToWrite(strHidName, hidUsbOrDongle, &image, &error)) {
        finish(false, error);
        return;
    }
    if (!firmwareimage::layout(image.family)) {
        // The chip vendor's library writes these; without it (or without a way to reach the drive
        // it needs) the update cannot run.
        finish(false, QStringLiteral("the chip-vendor update is not available"));
        return;
    }
    // The SDK takes a file: a private scratch folder (mode 0700) that goes with the request. In the
    // state folder, where the next start finds it should this process be killed meanwhile.
    auto scratch =
        m_stateFolder.isEmpty()
            ? std::make_unique<QTemporaryDir>()
            : std::make_unique<QTemporaryDir>(m_stateFolder + QLatin1Char('/') + kScratchPrefix +
                                              QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
    const QString path = scratch->isValid() ? scratch->filePath(image.name) : QString();
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(image.bytes) != image.bytes.size() ||
        !file.commit()) {
        finish(false, QStringLiteral("cannot stage the image"));
        return;
    }
    m_pending = true;
    m_presentBefore = presentBefore;
    m_current.clear();
    m_model = strHidName;
    m_requestPath = strHidPath;
    m_linkType = hidUsbOrDongle;
    m_image = image;
    m_scratch = std::move(scratch);
    m_imagePath = path;
    // Until it succeeds, the keyboard may be left in its boot loader.
    rememberUnfinished(strHidName, hidUsbOrDongle);
    if (m_presentBefore.removeAll(strHidPath) > 0) {
        // The keyboard is in its boot loader already: written at once.
        m_current = strHidPath;
        openBootloaderDevice();
        return;
    }
    m_bootLoaderTimeout.start(m_timing.bootLoaderTimeoutMs);
}

void FirmwareUpgradeBackend::ontheHidIntoFirmwareUpgrade(QString path)
{
    if (!m_pending) {
        qCInfo(lcFirmware).noquote() << "[Firmware] a boot loader arrived without an update request" << path;
        return;
    }
    if (isWriting() || m_retryTimer.isActive()) {
        // The running attempt, or the retry about to start, takes care of it.
        return;
    }
    openBootloaderDevice();
}

bool FirmwareUpgradeBackend::openBootloaderDevice()
{
    QStringList paths;
    CQuelmoHid_GetBootLoaderPaths(&paths);
    QString path;
    for (const QString &p : qAsConst(paths)) {
        if (p == m_current || !m_presentBefore.contains(p)) {
            path = p;
            break;
        }
    }
    if (path.isEmpty())
        return false;
    m_current = path;
    m_bootLoaderTimeout.stop();
    joinWorker();
    ++m_attempts;
    const int flag = linkTypeOf(m_linkType) == LinkType::Receiver ? 1 : 0;
    m_worker = ownthread::start([this, path, imagePath = m_imagePath, maxBytes = m_image.maxBytes, flag] {
        runHidUpgrade(path, imagePath, maxBytes, flag);
    });
    // An exit() mid-write ends the write (its device is closed under it) and waits for the worker
    // before the device manager goes; the keyboard stays in its boot loader for the next start.
    HidDeviceManager::stopBeforeExit(this, [this] {
        if (const int handle = m_workerHandle.exchange(0))
            CQuelmoHid_Close(handle);
        joinWorker();
    });
    return true;
}

void FirmwareUpgradeBackend::runHidUpgrade(QString bootLoaderPath, QString imagePath, int maxBytes,
                                           int receiverFlag)
{
    int result = FirmwareUpgradeWriteFailed;
    const int handle = CQuelmoHid_OpenPath(bootLoaderPath.toLatin1().constData());
    m_workerHandle.store(handle);
    if (handle != 0) {
        t_backend = this;
        t_lastPercent = -1;
        result = CQuelmoHid_FirmwareUpgrade(handle, QFile::encodeName(imagePath).constData(), maxBytes, 0,
                                            receiverFlag, hidUpgradeProgressCallback);
        t_backend = nullptr;
        if (m_workerHandle.exchange(0) != 0)
            CQuelmoHid_Close(handle);
    }
    QMetaObject::invokeMethod(this, "onAttemptFinished", Qt::QueuedConnection, Q_ARG(int, result));
}

void FirmwareUpgradeBackend::onAttemptFinished(int result)
{
    HidDeviceManager::forgetBeforeExit(this);
    joinWorker();
    if (!m_pending)
        return;
    if (result == FirmwareUpgradeOk) {
        finish(true, QString());
        return;
    }
    qCWarning(lcFirmware) << "[Firmware] attempt" << m_attempts << "for" << m_model << "failed:" << result;
    retryHidUpgrade();
}

void FirmwareUpgradeBackend::retryHidUpgrade()
{
    if (m_retries >= kMaxRetries) {
        finish(false, QStringLiteral("the write failed %1 times").arg(m_attempts));
        return;
    }
    ++m_retries;
    // The device often re-enumerates after a failure: try again after a pause, then wait for it
    // (up to the time-out) if it is not there.
    m_retryTimer.start(m_timing.retryDelayMs);
    m_bootLoaderTimeout.start(m_timing.retryDelayMs + m_timing.bootLoaderTimeoutMs);
}

void FirmwareUpgradeBackend::finish(bool success, const QString &reason)
{
    const bool requested = m_pending;
    m_pending = false;
    m_bootLoaderTimeout.stop();
    m_retryTimer.stop();
    m_scratch.reset();
    m_imagePath.clear();
    if (success) {
        forgetUnfinished();
    } else if (requested && m_attempts == 0) {
        // A keyboard that never left for its boot loader is not stuck in it.
        QStringList keyboards;
        CQuelmoHid_GetHidInfoList(&keyboards);
        if (keyboards.contains(m_requestPath))
            forgetUnfinished();
    }
    if (success) {
        qCInfo(lcFirmware).noquote() << "[Firmware] update of" << m_model << "succeeded";
        emit sigUpgradeSucceeded();
    } else {
        qCWarning(lcFirmware).noquote() << "[Firmware] update failed:" << reason;
        emit sigUpgradeFailed(reason);
    }
}

void FirmwareUpgradeBackend::setStateFolder(const QString &folder)
{
    m_stateFolder = folder;
    if (folder.isEmpty())
        return;
    journalUsable(journalPath());
    if (!QDir().mkpath(folder))
        qCWarning(lcFirmware).noquote() << "[Firmware] cannot make the state folder" << folder;
    removeStaleScratchFolders(folder);
}

int FirmwareUpgradeBackend::removeStaleScratchFolders(const QString &folder)
{
    int removed = 0;
    const QFileInfoList found =
        QDir(folder).entryInfoList({kScratchPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &scratch : found) {
        const QStringList parts = scratch.fileName().split(QLatin1Char('-'));
        bool ok = false;
        const qint64 pid = parts.size() == 3 ? parts[1].toLongLong(&ok) : 0;
        if (!ok || pid <= 0 || scratch.isSymLink())
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        if (QDir(scratch.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

QString FirmwareUpgradeBackend::journalPath() const
{
    return m_stateFolder.isEmpty() ? QString() : m_stateFolder + QStringLiteral("/unfinished-update.ini");
}

void FirmwareUpgradeBackend::rememberUnfinished(const QString &model, int linkType)
{
    if (journalPath().isEmpty())
        return;
    QSettings journal(journalPath(), plainsettings::format());
    journal.setValue(QStringLiteral("Update/model"), model);
    journal.setValue(QStringLiteral("Update/link"), linkType);
    journal.sync();
    if (journal.status() != QSettings::NoError)
        qCWarning(lcFirmware).noquote() << "[Firmware] cannot write" << journalPath();
}

void FirmwareUpgradeBackend::forgetUnfinished()
{
    if (!journalPath().isEmpty())
        QFile::remove(journalPath());
}

bool FirmwareUpgradeBackend::journalUsable(const QString &journal)
{
    const QFileInfo info(journal);
    if (!info.exists() && !info.isSymLink())
        return false;
    QString why;
    if (plainsettings::check(journal, &why))
        return true;
    // Damaged, or no file at all: kept aside so that no later start meets it again, and told.
    const QString copy = DDataManager::keepAside(journal);
    qCWarning(lcFirmware).noquote() << "[Firmware] the update journal" << journal << "is damaged (" << why
                                    << "); kept as" << copy;
    DDataManager::getInstance()->reportFileNotice(
        tr("The record of an unfinished firmware update, %1, was damaged (%2) and has been set aside as %3.")
            .arg(QDir::toNativeSeparators(journal), why,
                 copy.isEmpty() ? tr("(it could not be moved)") : QDir::toNativeSeparators(copy)));
    return false;
}

QList<hidStructInfoAll> FirmwareUpgradeBackend::stuckKeyboards() const
{
    QList<hidStructInfoAll> stuck;
    if (m_pending || journalPath().isEmpty() || !journalUsable(journalPath()))
        return stuck;
    QSettings journal(journalPath(), plainsettings::format());
    const QString model = journal.value(QStringLiteral("Update/model")).toString();
    const int linkType = journal.value(QStringLiteral("Update/link"), 0).toInt();
    const ModelInfo *info = ModelCatalogue::instance().find(model);
    if (!info)
        return stuck;
    QStringList paths;
    CQuelmoHid_GetBootLoaderPaths(&paths);
    // One unfinished update accounts for one boot loader; with several attached, which one is that
    // keyboard cannot be told, and the first is offered.
    if (paths.isEmpty())
        return stuck;
    hidStructInfoAll record{};
    fixedtext::copy(record.deviceClass, info->deviceClass.toUtf8());
    fixedtext::copy(record.hidPath, paths.first().toUtf8());
    fixedtext::copy(record.modelKey, info->key.toUtf8());
    fixedtext::copy(record.productName, info->productName.toUtf8());
    fixedtext::copy(record.deviceName, info->deviceName.toUtf8());
    fixedtext::copy(record.firmwareIdText1, info->firmware.controllerCode.toUtf8());
    fixedtext::copy(record.firmwareIdText2, info->firmware.twoDigitCode.toUtf8());
    fixedtext::copy(record.firmwareIdText3, info->firmware.vendorCode.toUtf8());
    record.online = 1;
    record.linkType = linkType;
    record.keyCount = info->keyCount;
    stuck.append(record);
    return stuck;
}
