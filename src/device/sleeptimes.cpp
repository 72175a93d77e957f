#include "sleeptimes.h"

#include "cquelmoxml.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "devicestatusrules.h"

#include <QCoreApplication>
#include <QDebug>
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

// The times sent to one keyboard, until it answers or the time runs out.
struct SleepTimes::Wait
{
    QPointer<DDeviceKeyboardLink> link;
    int lightSeconds;
    int keyboardSeconds;
    int prohibitSleep;
    QMetaObject::Connection answer, gone;
};

SleepTimes::SleepTimes(std::function<DDeviceKeyboardLink *()> shownLink, QObject *parent)
    : QObject(parent), m_shownLink(std::move(shownLink))
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &SleepTimes::finish);
}

SleepTimes::~SleepTimes() = default;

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
    drop();
    DDeviceKeyboardLink *link = m_shownLink();
    m_wait.reset(new Wait{link, lightSeconds, keyboardSeconds, prohibitSleep, {}, {}});
    // The keyboard may be switched or removed before it answers.
    m_wait->answer =
        connect(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, this, &SleepTimes::finish);
    m_wait->gone = connect(link, &QObject::destroyed, this, &SleepTimes::finish);
    link->setSleepTimes(lightSeconds, keyboardSeconds, prohibitSleep);
    if (m_wait)
        m_timeout.start(devicestatus::kSleepAckWaitMs);
}

std::unique_ptr<SleepTimes::Wait> SleepTimes::drop()
{
    m_timeout.stop();
    if (m_wait) {
        disconnect(m_wait->answer);
        disconnect(m_wait->gone);
    }
    return std::move(m_wait);
}

void SleepTimes::finish()
{
    // Ended here, so that nothing the keyboard or the timer sends later reaches it again.
    const std::unique_ptr<Wait> wait = drop();
    if (!wait)
        return;
    QPointer<DDeviceKeyboardLink> link = wait->link;
    if (link.isNull() || link != m_shownLink()) {
        qCDebug(lcSleepTimes) << "[Sleep time] the keyboard changed during the wait; nothing stored";
        return;
    }

    bool stored = false;
    if (m_acked) {
        DDataManager::getInstance()->setProhibitSleepStatus(wait->prohibitSleep);
        const QByteArray path = QFile::encodeName(link->profileXmlPath());
        const QByteArray index = QByteArray::number(link->profileIndex());
        stored = CQuelmoXML_SetProFileIntoSleepTimeInfo(path.constData(), index.constData(),
                                                        wait->lightSeconds, wait->keyboardSeconds / 60);
    }
    emit sigNotice(translated(stored ? "Sleep time has been set" : "Sleep time set failed"));
}
