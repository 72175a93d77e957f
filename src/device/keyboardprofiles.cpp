#include "keyboardprofiles.h"

#include "cquelmoxml.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "deviceprofilefiles.h"
#include "devicestatusrules.h"
#include "fixedtext.h"
#include "keyboardbutcustom.h"
#include "lightdealmain.h"
#include "linkreadiness.h"
#include "profilerow.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPointer>

#include <cstring>

namespace {
Q_LOGGING_CATEGORY(lcProfiles, "tidelumen.device.profiles")

template <std::size_t N> QString utf8Of(const char (&field)[N])
{
    const std::string_view v = fixedtext::view(field);
    return QString::fromUtf8(v.data(), static_cast<int>(v.size()));
}

QColor themeTextColour()
{
    const QStringList rgb =
        DDataManager::getInstance()->getThemeColors().TextCheckedColor.split(QLatin1Char(','));
    if (rgb.size() != 3)
        return QColor(0, 0, 0, 255);
    return QColor(rgb[0].trimmed().toInt(), rgb[1].trimmed().toInt(), rgb[2].trimmed().toInt(), 255);
}

} // namespace

KeyboardProfiles::KeyboardProfiles(Host *host, ProfileRow *row, LinkReadiness *readiness,
                                   lightDealMain *engine, QObject *parent)
    : QObject(parent), m_host(host), m_row(row), m_readiness(readiness), m_engine(engine)
{
}

void KeyboardProfiles::prepare(const hidStructInfoAll &record, std::function<void()> done)
{
    m_loaded = false;
    // Whatever was asked about the keyboard shown before is not answered for this one.
    m_row->keyboardLeft();
    // A preparation still waiting is replaced: what was to follow it (the light engine's start)
    // follows this one instead, so every preparation ends once.
    if (m_waiting)
        qCInfo(lcProfiles, "A profile set-up still waiting for its keyboard is replaced");
    setWaiting(false);
    if (done)
        m_pendingDone.push_back(std::move(done));
    const quint64 preparation = ++m_preparation;
    m_row->setRefusal(QString());
    const QString path = utf8Of(record.hidPath);
    DDeviceKeyboardLink *link = m_host->shownLink();
    if (!link || link->isReady() || m_readiness->isSilent(link)) {
        takeRecord(record, link);
        finishPreparation();
        return;
    }
    // The keyboard shown before is no longer the row's: nothing done during the wait (a profile
    // made, removed, renamed, reset or picked) may land in its file.
    m_row->clearPath();
    m_row->showList();
    setWaiting(true);
    QPointer<DDeviceKeyboardLink> guard(link);
    m_readiness->whenReady(link, path, LinkReadiness::kProfileReadyWaitMs, this,
                           [this, preparation, record, guard, path](bool current) {
                               if (preparation != m_preparation)
                                   return; // a later preparation took over, with what follows
                               setWaiting(false);
                               if (current && guard && m_host->shownLink() == guard) {
                                   if (!guard->isReady())
                                       m_readiness->markSilent(guard);
                                   takeRecord(record, guard);
                               } else {
                                   qCInfo(lcProfiles,
                                          "%s is no longer the current keyboard; profile set-up stopped",
                                          qUtf8Printable(path));
                               }
                               finishPreparation();
                           });
}

void KeyboardProfiles::finishPreparation()
{
    // Taken first: a callback may start the next preparation.
    std::vector<std::function<void()>> done;
    done.swap(m_pendingDone);
    for (const std::function<void()> &call : done)
        call();
}

void KeyboardProfiles::setWaiting(bool waiting)
{
    if (m_waiting == waiting)
        return;
    m_waiting = waiting;
    m_host->showWaiting(waiting);
}

void KeyboardProfiles::takeRecord(const hidStructInfoAll &record, DDeviceKeyboardLink *link)
{
    const QString path = utf8Of(record.hidPath);
    m_serial = link ? link->currentSN() : QString();
    m_record = record;
    // No gauge left over from the keyboard shown before: a cabled-only one reports no battery.
    m_host->showBatteryGauge(devicestatus::hasBattery(
        QString::fromLatin1(record.modelKey, int(qstrnlen(record.modelKey, sizeof record.modelKey)))));
    m_layer = DeviceProfileFiles::DefaultLayer;
    m_engine->setDeviceInfo(record);
    if (link)
        m_engine->setLightModeSupport(link->keyboardLightModes(), link->sideLightModes());

    if (std::strcmp(record.deviceClass, "keyboard") != 0)
        return;

    DDataManager *dm = DDataManager::getInstance();
    const QString folder =
        DeviceProfileFiles::keyboardFolder(dm->userConfigPath(), utf8Of(record.modelKey), m_serial);
    if (folder.isEmpty()) {
        // Without its serial number the keyboard's profiles cannot be told from another's.
        qCWarning(lcProfiles, "%s gave no usable serial number; its profiles are not loaded",
                  qUtf8Printable(path));
        m_row->setFolder(QString());
        m_row->clearPath();
        // A keyboard refused for lack of permission has had its own notice.
        if (!link || link->openError() != HidOpenError::PermissionDenied)
            emit sigNotice(QObject::tr("Device not responding, please reconnect"));
        return;
    }
    if (!m_row->openFolder(folder, dm->isMagneticKeyboard()))
        return;
    load();
    m_loaded = true;

    if (link && !link->isInitialLightStored()) {
        keepKeyboardLight(link);
        link->setInitialLightStored(true);
    }
    if (link)
        link->querySleepTimes();
}

void KeyboardProfiles::takeLateLightTypes(DDeviceKeyboardLink *link)
{
    m_engine->setLightModeSupport(link->keyboardLightModes(), link->sideLightModes());
    // The tabs take the types first, as when the profile is loaded in time: keeping the light
    // reports the side light to the lighting tab, which without its types would tell the user the
    // keyboard has none.
    m_host->showProfile(m_row->index(), m_row->path());
    keepKeyboardLight(link);
}

void KeyboardProfiles::keepKeyboardLight(DDeviceKeyboardLink *link)
{
    // Each target is written only when the profile does not hold it already.
    link->mirrorLightConfig(0);
    if (!link->sideLightModes().isEmpty())
        link->mirrorLightConfig(1);
}

void KeyboardProfiles::load()
{
    DDataManager *dm = DDataManager::getInstance();
    dm->resetCurrentKey();
    m_host->showKeysTab();

    const char *path = m_row->path();
    if (!*path)
        return;
    m_row->readCurrentIndex();
    const int index = m_row->index();

    if (DDeviceKeyboardLink *link = m_host->shownLink()) {
        link->setProfileIndex(index);
        link->setProfileXmlPath(QFile::decodeName(path));
    }
    dm->setProfileIndex(index);
    dm->setProfileXmlPath(path);
    m_host->showProfile(index, path);

    showProfiles();

    if (dm->isMagneticKeyboard() && m_layer == DeviceProfileFiles::DefaultLayer)
        markHeavyPressKeys(m_host->keyButtonMap());
}

void KeyboardProfiles::showProfiles()
{
    m_row->showList();
    const char *path = m_row->path();

    const QColor colour = themeTextColour();
    const QMap<int, keyboardButCustom *> buttons = m_host->keyButtonMap();
    for (keyboardButCustom *button : buttons) {
        button->setAssignedColorTranslucent(colour);
        button->setAssignedColor(colour);
        button->setAssignedState(0);
    }
    QStringList codes;
    // Unreadable, no key is marked: the window named the file when the keyboard opened.
    if (*path)
        static_cast<void>(
            CQuelmoXML_ProFileKeyInfoSelectAll(path, QByteArray::number(m_row->index()).constData(), &codes));
    for (const QString &code : qAsConst(codes)) {
        if (keyboardButCustom *button = buttons.value(code.toInt()))
            button->setAssignedState(1);
    }
}

void KeyboardProfiles::markHeavyPressKeys(const QMap<int, keyboardButCustom *> &buttons)
{
    char magnetic[DDataManager::kPathBufferSize] = {};
    DDataManager::getInstance()->copyMagneticProfileXmlPath(magnetic);
    QStringList codes;
    // The heavy-press file holds one profile.
    // Unreadable, no key is marked: the window named the file when the keyboard opened.
    if (*magnetic)
        static_cast<void>(CQuelmoXML_ProFileKeyInfoSelectAll(magnetic, "1", &codes));
    const QColor heavy = DDataManager::heavyPressKeyColor();
    for (const QString &code : qAsConst(codes)) {
        if (keyboardButCustom *button = buttons.value(code.toInt())) {
            button->setAssignedColorTranslucent(heavy);
            button->setAssignedColor(heavy);
            button->setAssignedState(1);
        }
    }
}
