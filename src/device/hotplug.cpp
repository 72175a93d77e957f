#include "hotplug.h"

#include "fixedtext.h"
#include "modelinfo.h"

#include <QLoggingCategory>

#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcHotPlug, "tidelumen.device.hotplug")
} // namespace

HotPlug::HotPlug(Host *host, std::function<Records()> enumerate, QObject *parent)
    : QObject(parent), m_host(host), m_enumerate(std::move(enumerate))
{
}

void HotPlug::notify(int code)
{
    if (m_busy || m_held || !m_listed) {
        // The start-up listing and an arrived keyboard's link open wait for keyboards, so a
        // notification can come in the middle of them; it is kept and handled once they are over.
        if (!m_pending.contains(code))
            m_pending.append(code);
        return;
    }
    if (!m_pending.contains(code))
        m_pending.prepend(code);
    workOffPending();
}

void HotPlug::workOffPending()
{
    while (!m_pending.isEmpty() && !m_held) {
        // One notification may stand for several keyboards (events that come close together are
        // folded into one): each round handles one path, until the enumeration shows nothing new.
        // A round that leaves an arrival opening keeps its code for after it.
        const int next = m_pending.first();
        bool handled = round(next);
        while (handled && !m_held)
            handled = round(next);
        if (!handled)
            m_pending.removeOne(next);
    }
}

void HotPlug::release()
{
    m_held = false;
    if (!m_busy && m_listed)
        workOffPending();
}

void HotPlug::deviceGone(const QString &path)
{
    m_gone.insert(path);
    notify(kRemoval);
}

bool HotPlug::setBusy(bool busy)
{
    return std::exchange(m_busy, busy);
}

void HotPlug::listingDone()
{
    m_listed = true;
    if (!m_busy)
        workOffPending();
}

bool HotPlug::round(int code)
{
    if (code != kArrival && code != kRemoval)
        return false;
    m_busy = true;
    Records found = m_enumerate();
    for (hidStructInfoAll &record : found)
        record.online = 1;
    // A device found gone stays out; paths are never reused, so one no longer listed is forgotten.
    for (auto it = m_gone.begin(); it != m_gone.end();) {
        if (found.remove(*it) == 0)
            it = m_gone.erase(it);
        else
            ++it;
    }

    const Records attached = m_host->attachedKeyboards();
    const QString path = code == kArrival ? newPath(found, attached) : gonePath(attached, found);
    if (path.isEmpty()) {
        m_busy = false;
        return false;
    }
    if (code == kArrival) {
        qCInfo(lcHotPlug, "Keyboard arrived: %s", qUtf8Printable(path));
        m_host->keyboardArrived(path, found.value(path));
    } else {
        qCInfo(lcHotPlug, "Keyboard left: %s", qUtf8Printable(path));
        m_host->keyboardLeft(path);
    }
    m_host->roundDone(code);
    m_busy = false;
    emit sigAttachedChanged();
    return true;
}

void HotPlug::expectReturn(const QString &modelKey, int linkType)
{
    forgetReturn();
    m_returningModel = modelKey;
    m_returningLink = linkType;
}

void HotPlug::forgetReturn()
{
    m_returningModel.clear();
    m_returningLink = -1;
    m_returningPath.clear();
}

bool HotPlug::takeReturning(const QString &path, const QString &modelKey, int linkType)
{
    if (m_returningModel.isEmpty() || m_returningModel != modelKey || m_returningLink != linkType)
        return false;
    m_returningModel.clear();
    m_returningLink = -1;
    // A receiver is shown once its status says the keyboard answers.
    if (linkTypeOf(linkType) == LinkType::Receiver)
        m_returningPath = path;
    return true;
}

bool HotPlug::takeReturningReceiver(const QString &path)
{
    if (m_returningPath.isEmpty() || m_returningPath != path)
        return false;
    m_returningPath.clear();
    return true;
}

QString HotPlug::newPath(const Records &found, const Records &attached)
{
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (!attached.contains(it.key()))
            return it.key();
    }
    return QString();
}

QString HotPlug::gonePath(const Records &attached, const Records &found)
{
    return newPath(attached, found);
}

QString HotPlug::nextKeyboard(const Records &attached, const QMap<QString, int> &dongleStates)
{
    for (auto it = attached.cbegin(); it != attached.cend(); ++it) {
        const std::string_view hidPath = fixedtext::view(it->hidPath);
        const QString path = QString::fromUtf8(hidPath.data(), static_cast<int>(hidPath.size()));
        if (linkTypeOf(it->linkType) == LinkType::Cable || dongleStates.value(path, 0) == 0)
            return it.key();
    }
    return QString();
}

bool HotPlug::showsArrival(const hidStructInfoAll &record, bool returning, int attachedCount,
                           bool somethingShown)
{
    return (returning && record.online == 1) ||
           (linkTypeOf(record.linkType) == LinkType::Cable && (attachedCount == 1 || !somethingShown));
}
