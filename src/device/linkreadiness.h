#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class DDeviceKeyboardLink;

// The wait for a newly opened keyboard link to answer, the links that kept silent through it (later
// view builds do not wait for them again), what a late answer means for the shown keyboard, and
// the notice for a keyboard this account may not open. Which link serves which keyboard is the
// host's.
class LinkReadiness : public QObject
{
    Q_OBJECT

public:
    static constexpr int kLinkReadyWaitMs = 1300;
    static constexpr int kProfileReadyWaitMs = 1500;

    class Host
    {
    public:
        virtual ~Host() = default;
        // True while `link` is the link of the keyboard at `path` (not removed or replaced).
        virtual bool servesKeyboard(DDeviceKeyboardLink *link, const QString &path) const = 0;
    };

    explicit LinkReadiness(Host *host, QObject *parent = nullptr);

    // Calls `done` once `link` is ready, `ms` have passed, or the keyboard at `path` is no longer
    // the one `link` serves (the host forgot the link, or it was deleted): with false when, then,
    // the keyboard is no longer the link's. Always from the event loop, never from inside this
    // call; not at all once `context` is gone.
    void whenReady(DDeviceKeyboardLink *link, const QString &path, int ms, QObject *context,
                   std::function<void(bool current)> done);

    void markSilent(DDeviceKeyboardLink *link);
    bool isSilent(DDeviceKeyboardLink *link) const { return m_silent.contains(link); }
    // Forgets `link` (closed, replaced, or given a fresh start-up exchange) and ends the waits for
    // it; true when it was silent.
    bool forget(DDeviceKeyboardLink *link);

    // A silent link answered at last. Only the shown keyboard gets anything, and only when no
    // preparation waits for it (that one does it): its profiles when they are not loaded yet, and
    // when they were loaded without its answer (its serial number came in time, its light types did
    // not), the light types it brought.
    enum class LateAnswer
    {
        Nothing,
        Profiles,
        LightTypes,
    };
    static LateAnswer setUpOnLateAnswer(bool wasSilent, bool shown, bool profileLoaded, bool preparing);

    // A keyboard refused for lack of permission: its name, and what the user can do about it.
    static QString permissionNoticeText(const QString &keyboard, bool ruleInstalled);
    // Our udev rule is where udev reads rules, or where a package or an install put it.
    static bool udevRuleInstalled();

private:
    class Wait;
    void finish(Wait *wait);

    Host *m_host;
    QList<DDeviceKeyboardLink *> m_silent;
    // The waits not ended yet.
    QList<Wait *> m_waits;
};
