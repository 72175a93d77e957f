#include "sleeptimes.h"

#include "cquelmoxml.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "devicestatusrules.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(lcSleepTimes, "tidelumen.device.sleeptimes")

QString translated(const char *text)
{
    return QCoreApplication::translate("DDevicePage", text);
}

} // namespace

SleepTimes::SleepTimes(std::function<DDeviceKeyboardLink *()> shownLink, QObject *parent)
    : QObject(parent), m_shownLink(std::move(shownLink))
{
}

void SleepTimes::apply(int lightSeconds, int keyboardSeconds, int prohibitSleep)
{
    const devicestatus::SleepCheck check = devicestatus::checkSleepTimes(lightSeconds, keyboardSeconds);
    if (check != devicestatus::SleepCheck::Accepted) {
        emit sigNotice(translated(devicestatus::sleepRefusalText(check)));
        return;
    }
    if (!m_shownLink())
        return;

    m_acked = false;
    QPointer<DDeviceKeyboardLink> link(m_shownLink());
    QPointer<SleepTimes> self(this);
    link->setSleepTimes(lightSeconds, keyboardSeconds, prohibitSleep);

    // Other slots run during the wait; the keyboard may be switched or removed meanwhile.
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(link.data(), &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, &loop, &QEventLoop::quit);
    connect(link.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    timeout.start(devicestatus::kSleepAckWaitMs);
    if (!m_acked)
        loop.exec();
    if (!self)
        return;
    if (link.isNull() || link != m_shownLink()) {
        qCDebug(lcSleepTimes) << "[Sleep time] the keyboard changed during the wait; nothing stored";
        return;
    }

    bool stored = false;
    if (m_acked) {
        DDataManager::getInstance()->setProhibitSleepStatus(prohibitSleep);
        const QByteArray path = QFile::encodeName(link->profileXmlPath());
        const QByteArray index = QByteArray::number(link->profileIndex());
        stored = CQuelmoXML_SetProFileIntoSleepTimeInfo(path.constData(), index.constData(), lightSeconds,
                                                        keyboardSeconds / 60);
    }
    emit sigNotice(translated(stored ? "Sleep time has been set" : "Sleep time set failed"));
}
