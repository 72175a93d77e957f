#pragma once

#include "hidstructinfoall.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

// Keyboards that arrive or go away while the program runs: each notification becomes rounds of
// enumeration, one arrived or departed path a round, with notifications that come while the window
// is busy kept for later; and the rules for which keyboard is shown next.
class HotPlug : public QObject
{
    Q_OBJECT

public:
    static constexpr int kArrival = 11;
    static constexpr int kRemoval = 12;
    using Records = QMap<QString, hidStructInfoAll>;

    // What the rounds ask of the window that shows the keyboards.
    class Host
    {
    public:
        virtual ~Host() = default;
        // The keyboards the window holds, by path.
        virtual Records attachedKeyboards() const = 0;
        virtual void keyboardArrived(const QString &path, const hidStructInfoAll &record) = 0;
        virtual void keyboardLeft(const QString &path) = 0;
        // A round handled a path of this code; still counted as busy.
        virtual void roundDone(int code) = 0;
    };

    // `enumerate` lists the keyboards the system has now.
    HotPlug(Host *host, std::function<Records()> enumerate, QObject *parent = nullptr);

    // A notification: handled now, or once the window is done with what it is busy with.
    void notify(int code);
    // A link found its device gone: taken out as if its removal had been reported, even while the
    // system still lists it (its removal event may never come).
    void deviceGone(const QString &path);
    // While busy (a listing) notifications are kept; returns what it was, for the caller to put
    // back.
    bool setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    // An arrived keyboard's link is being opened: notifications are kept until `release`, so
    // that arrivals are shown in the order they came.
    void hold() { m_held = true; }
    void release();
    // The start-up listing ran: notifications kept before it are handled now unless busy.
    void listingDone();

    // The shown keyboard left for a firmware update: one of its model and link coming back is
    // shown again.
    void expectReturn(const QString &modelKey, int linkType);
    void forgetReturn();
    // True (once) for the keyboard expected back; a receiver's path is kept until its keyboard
    // answers.
    bool takeReturning(const QString &path, const QString &modelKey, int linkType);
    // True (once) when `path` is the receiver that came back and its keyboard now answers.
    bool takeReturningReceiver(const QString &path);

    // The first keyboard of `found` that `attached` does not hold, and the other way round.
    static QString newPath(const Records &found, const Records &attached);
    static QString gonePath(const Records &attached, const Records &found);
    // Which keyboard becomes current after the shown one went: the first cabled one, or one behind
    // a receiver whose keyboard answers (dongle state 0). Empty when none.
    static QString nextKeyboard(const Records &attached, const QMap<QString, int> &dongleStates);
    // Whether an arrived keyboard becomes the shown one: one expected back and reachable, or a
    // cabled one when nothing else is shown.
    static bool showsArrival(const hidStructInfoAll &record, bool returning, int attachedCount,
                             bool somethingShown);

signals:
    // The attached keyboards changed; sent after a round, once no longer busy.
    void sigAttachedChanged();

private:
    bool round(int code);
    void workOffPending();

    Host *m_host;
    std::function<Records()> m_enumerate;
    bool m_busy = false;
    bool m_held = false;
    bool m_listed = false;
    // Codes that came while busy; each is handled again afterwards.
    QList<int> m_pending;
    // Paths whose device was found gone while the system may still list them.
    QSet<QString> m_gone;
    // The keyboard away for a firmware update (model key, link type).
    QString m_returningModel;
    int m_returningLink = -1;
    QString m_returningPath;
};
