#include "firmwareupgradecontroller.h"

#include "fixedtext.h"

#include <QSet>
#include <QTimer>

#include <utility>

FirmwareUpgradeController::FirmwareUpgradeController(FirmwareCheck check, Sources sources, QObject *parent)
    : QObject(parent), m_check(std::move(check)), m_sources(std::move(sources))
{
}

bool FirmwareUpgradeController::isNewerFirmwareAvailable(hidStructInfoAll record)
{
    QByteArray version;
    if (!m_check.isNewerFirmwareAvailable(record, &version))
        return false;
    m_newVersion = QString::fromLatin1(version);
    return true;
}

bool FirmwareUpgradeController::checkFirmwareUpgrades(bool userInitiated)
{
    m_upgradeable.clear();
    QMap<QString, hidStructInfoAll> records =
        m_sources.deviceRecords ? m_sources.deviceRecords() : QMap<QString, hidStructInfoAll>();
    const QStringList linked = m_sources.linkedPaths ? m_sources.linkedPaths() : QStringList();
    QSet<QString> open(linked.cbegin(), linked.cend());
    // A keyboard in its boot loader has no link: it takes the image without being switched.
    const QList<hidStructInfoAll> stuck =
        m_sources.stuckKeyboards ? m_sources.stuckKeyboards() : QList<hidStructInfoAll>();
    for (const hidStructInfoAll &record : stuck) {
        const QString path = QString::fromUtf8(record.hidPath);
        records.insert(path, record);
        open.insert(path);
    }
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        // Only a keyboard with an open link can be switched into its boot loader; offering the
        // others would give rows that can never work.
        if (!open.contains(it.key()))
            continue;
        hidStructInfoAll copy = it.value();
        if (!isNewerFirmwareAvailable(copy))
            continue;
        fixedtext::copy(copy.newFirmwareVersion, m_newVersion.toLatin1());
        m_upgradeable.append(copy);
    }
    if (m_upgradeable.isEmpty())
        return false;
    m_userInitiated = userInitiated ? 1 : 0;
    if (userInitiated)
        emit sigOpenUpdateDialog();
    else
        later(kAutomaticDialogDelayMs, [this] { emit sigOpenUpdateDialog(); });
    return true;
}

void FirmwareUpgradeController::onHaveCheckUpgradeFirmwareNUC()
{
    // A keyboard found in its boot loader at start needs its update as much as a new version does.
    m_listed = true;
    const bool stuck = m_sources.stuckKeyboards && !m_sources.stuckKeyboards().isEmpty();
    if (stuck || (m_sources.versionChanged && m_sources.versionChanged()))
        later(kAutomaticCheckDelayMs, [this] { ontheHidIntoFirmwareUpgradeWait(); });
}

void FirmwareUpgradeController::offerStuckKeyboards()
{
    if (m_sources.stuckKeyboards && !m_sources.stuckKeyboards().isEmpty())
        checkFirmwareUpgrades(false);
}

void FirmwareUpgradeController::ontheHidIntoFirmwareUpgradeWait()
{
    checkFirmwareUpgrades(false);
}

void FirmwareUpgradeController::later(int delayMs, std::function<void()> call)
{
    ++m_stepsDue;
    auto step = [this, call = std::move(call)] {
        --m_stepsDue;
        call();
    };
    if (m_sources.schedule)
        m_sources.schedule(delayMs, std::move(step));
    else
        QTimer::singleShot(delayMs, this, std::move(step));
}
