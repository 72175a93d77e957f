#pragma once

#include "hidstructinfoall.h"
#include "hotplug.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class DDeviceKeyboardLink;
class DeviceCardList;
class KeyboardLinks;
class LinkReadiness;

// The keyboards attached and within reach, as the device list shows them: keyboards arriving
// (their card made or taken over from the offline one of their model, their link opened, shown
// when they should be), leaving (their card kept offline, their link given up, the next keyboard
// shown), receivers losing and finding their keyboards, the keyboard expected back from a firmware
// update, and the cards' order. The hot-plug rounds are HotPlug's.
class KeyboardPresence : public QObject, private HotPlug::Host
{
    Q_OBJECT

public:
    // What the presence asks of the page that shows the keyboards.
    class Host
    {
    public:
        virtual ~Host() = default;
        virtual DDeviceKeyboardLink *shownLink() const = 0;
        // Opens the keyboard's link and waits for its keyboard; then calls `then`.
        virtual void openLink(const hidStructInfoAll &record, std::function<void()> then) = 0;
        // Makes the keyboard the shown one, as a press on its card does.
        virtual void showKeyboard(const hidStructInfoAll &record) = 0;
        // The shown keyboard went away; its card shows unselected.
        virtual void shownKeyboardLeft() = 0;
        // The shown keyboard went out of its receiver's reach.
        virtual void shownKeyboardOutOfReach() = 0;
        // The keyboard page, or the "no keyboard" page.
        virtual void showKeyboardPage() = 0;
        virtual void showNoKeyboardPage() = 0;
        // A hot-plug round of this code is done.
        virtual void roundFinished(int code) = 0;
    };

    // `enumerate` lists the keyboards the system has now.
    KeyboardPresence(Host *host, DeviceCardList *cards, KeyboardLinks *links, LinkReadiness *readiness,
                     std::function<HotPlug::Records()> enumerate, QObject *parent = nullptr);

    HotPlug *hotPlug() const { return m_hotPlug; }
    // The attached keyboards by path, and the last status of each receiver (0: its keyboard
    // answers, 1: out of reach).
    QMap<QString, hidStructInfoAll> &records() { return m_records; }
    const QMap<QString, hidStructInfoAll> &records() const { return m_records; }
    void markUnreachable(const QString &path) { m_dongleStates.insert(path, 1); }

    // A receiver's status report: its keyboard within reach (0) or not (1).
    void dongleStatus(int status, const QString &path);
    // Rebuilds the device cards: the current keyboard first, then cables, receivers, the rest.
    void updateCardOrder();
    // See DDevicePage::showKeyboardWhenBack.
    void showKeyboardWhenBack(const QString &path, const QString &modelKey, int linkType);
    // After the shown keyboard went: the first cabled or reachable keyboard becomes current, else
    // the no-keyboard page.
    void showSuccessor();

private:
    HotPlug::Records attachedKeyboards() const override { return m_records; }
    void keyboardArrived(const QString &path, const hidStructInfoAll &record) override;
    // An arrived keyboard's link is open: it is shown when it should be.
    void showArrival(const QString &path, const hidStructInfoAll &record);
    void keyboardLeft(const QString &path) override;
    void roundDone(int code) override;
    // No keyboard shown: the no-keyboard page.
    void showNoKeyboardUnlessShown();

    Host *m_host;
    DeviceCardList *m_cards;
    KeyboardLinks *m_links;
    LinkReadiness *m_readiness;
    HotPlug *m_hotPlug;
    QMap<QString, hidStructInfoAll> m_records;
    QMap<QString, int> m_dongleStates;
};
