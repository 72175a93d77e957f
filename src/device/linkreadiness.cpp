#include "linkreadiness.h"

#include "cquelmohid.h"
#include "ddevicekeyboardlink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

LinkReadiness::LinkReadiness(Host *host, QObject *parent) : QObject(parent), m_host(host) {}

bool LinkReadiness::waitForReady(DDeviceKeyboardLink *link, const QString &path, int ms)
{
    QPointer<DDeviceKeyboardLink> guard(link);
    return waitUntil([&] { return guard && guard->isReady(); },
                     [&] { return guard && m_host->servesKeyboard(guard, path); }, ms);
}

bool LinkReadiness::waitUntil(const std::function<bool()> &ready, const std::function<bool()> &current,
                              int ms)
{
    if (ready())
        return true;
    m_timer.restart();
    // Each turn handles the pending events and then sleeps until the next one: the keyboard's
    // answers arrive as events, and the deadline is one too. Turns that only looked for events
    // kept the GUI thread busy for the whole wait (1.3 s of a core for a keyboard that never
    // answers) and took the core from the link's own thread.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    while (current() && !ready()) {
        const qint64 left = ms - m_timer.elapsed();
        if (left <= 0)
            break;
        if (!deadline.isActive())
            deadline.start(static_cast<int>(left));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return current();
}

void LinkReadiness::markSilent(DDeviceKeyboardLink *link)
{
    if (link && !m_silent.contains(link))
        m_silent.append(link);
}

bool LinkReadiness::setUpOnLateAnswer(bool wasSilent, bool shown, bool profileLoaded, bool viewBusy)
{
    // Only a link given up on missed anything; one answering within a wait is handled there.
    // Another keyboard gets its profiles when it is chosen; the shown one gets them now, once.
    return wasSilent && shown && !profileLoaded && !viewBusy;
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
