#pragma once

#include <QElapsedTimer>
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

    // Processes events until `link` is ready or `ms` have passed. False when, afterwards, the
    // keyboard at `path` is no longer the one `link` serves (removed or replaced meanwhile).
    bool waitForReady(DDeviceKeyboardLink *link, const QString &path, int ms);
    // The same for any readiness: true at once when already `ready`; else processes events until
    // `ready`, until `ms` have passed or until `current` turns false, and returns `current` then.
    bool waitUntil(const std::function<bool()> &ready, const std::function<bool()> &current, int ms);

    void markSilent(DDeviceKeyboardLink *link);
    bool isSilent(DDeviceKeyboardLink *link) const { return m_silent.contains(link); }
    // Forgets `link` (closed, or given a fresh start-up exchange); true when it was silent.
    bool forget(DDeviceKeyboardLink *link) { return m_silent.removeAll(link) > 0; }

    // A silent link answered at last: its keyboard's profiles are set up now only when it is the
    // shown keyboard, they are not loaded yet and no view build is under way (that build does it).
    static bool setUpOnLateAnswer(bool wasSilent, bool shown, bool profileLoaded, bool viewBusy);

    // A keyboard refused for lack of permission: its name, and what the user can do about it.
    static QString permissionNoticeText(const QString &keyboard, bool ruleInstalled);
    // Our udev rule is where udev reads rules, or where a package or an install put it.
    static bool udevRuleInstalled();

private:
    Host *m_host;
    QElapsedTimer m_timer;
    QList<DDeviceKeyboardLink *> m_silent;
};
