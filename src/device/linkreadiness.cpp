#include "linkreadiness.h"

#include "cquelmohid.h"
#include "ddevicekeyboardlink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

LinkReadiness::LinkReadiness(Host *host, QObject *parent) : QObject(parent), m_host(host) {}

// One wait for one link: its deadline and what comes after it.
class LinkReadiness::Wait : public QObject
{
public:
    Wait(DDeviceKeyboardLink *link, const QString &path, QObject *context, std::function<void(bool)> done,
         QObject *parent)
        : QObject(parent), link(link), path(path), context(context), done(std::move(done))
    {
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);
    }

    QPointer<DDeviceKeyboardLink> link;
    const QString path;
    QPointer<QObject> context;
    std::function<void(bool)> done;
    QTimer deadline;
};

void LinkReadiness::whenReady(DDeviceKeyboardLink *link, const QString &path, int ms, QObject *context,
                              std::function<void(bool current)> done)
{
    auto *wait = new Wait(link, path, context, std::move(done), this);
    m_waits.append(wait);
    // The keyboard's answers arrive as events, and the deadline is one too: the thread sleeps
    // between them.
    connect(&wait->deadline, &QTimer::timeout, wait, [this, wait] { finish(wait); });
    if (link) {
        connect(link, &DDeviceKeyboardLink::sigReady, wait, [this, wait] { finish(wait); });
        connect(link, &QObject::destroyed, wait, [this, wait] { finish(wait); });
    }
    if (!link || link->isReady())
        finish(wait);
    else
        wait->deadline.start(ms);
}

void LinkReadiness::finish(Wait *wait)
{
    if (!m_waits.removeOne(wait))
        return; // ended already
    wait->deadline.stop();
    if (wait->link)
        disconnect(wait->link, nullptr, wait, nullptr);
    // A wait whose link is forgotten ends while the host is in the middle of replacing or closing
    // it; what comes next runs once that is over.
    QMetaObject::invokeMethod(
        wait,
        [this, wait] {
            const bool current = wait->link && m_host->servesKeyboard(wait->link, wait->path);
            const std::function<void(bool)> done = std::move(wait->done);
            const QPointer<QObject> context = wait->context;
            delete wait;
            if (context && done)
                done(current);
        },
        Qt::QueuedConnection);
}

bool LinkReadiness::forget(DDeviceKeyboardLink *link)
{
    const QList<Wait *> waits = m_waits;
    for (Wait *wait : waits) {
        if (wait->link == link)
            finish(wait);
    }
    return m_silent.removeAll(link) > 0;
}

void LinkReadiness::markSilent(DDeviceKeyboardLink *link)
{
    if (link && !m_silent.contains(link))
        m_silent.append(link);
}

LinkReadiness::LateAnswer LinkReadiness::setUpOnLateAnswer(bool wasSilent, bool shown, bool profileLoaded,
                                                           bool preparing)
{
    // Only a link given up on missed anything; one answering within a wait is handled there.
    // Another keyboard gets its profiles and light types when it is chosen.
    if (!wasSilent || !shown || preparing)
        return LateAnswer::Nothing;
    return profileLoaded ? LateAnswer::LightTypes : LateAnswer::Profiles;
}

QString LinkReadiness::permissionNoticeText(const QString &keyboard, bool ruleInstalled)
{
    const QString what =
        QObject::tr("%1 cannot be opened: this account may not use the keyboard.").arg(keyboard);
    const QString fix =
        ruleInstalled
            ? QObject::tr("The rule that allows it is installed: unplug the keyboard and plug it in again.")
            : QObject::tr(
                  "Install the rule that allows it: copy 60-tidelumen.rules (in packaging/ of the source) "
                  "to /etc/udev/rules.d/, run \"sudo udevadm control --reload\", then unplug the "
                  "keyboard and plug it in again. Installing the package does all of this.");
    return QObject::tr(quelmosdk::kPermissionNotice) + QStringLiteral("\n\n") + what + QLatin1Char('\n') +
           fix;
}

bool LinkReadiness::udevRuleInstalled()
{
    const QString name = QStringLiteral("/60-tidelumen.rules");
    for (const QString &dir :
         {QStringLiteral("/usr/lib/udev/rules.d"), QStringLiteral("/lib/udev/rules.d"),
          QStringLiteral("/etc/udev/rules.d"),
          QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/udev/rules.d")}) {
        if (QFileInfo::exists(dir + name))
            return true;
    }
    return false;
}
