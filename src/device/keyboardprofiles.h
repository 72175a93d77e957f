#pragma once

#include "hidstructinfoall.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class DDeviceKeyboardLink;
class LinkReadiness;
class ProfileRow;
class keyboardButCustom;
class lightDealMain;

// The profile files of the keyboard that has just become the shown one, and what the window shows
// of them: the wait for its link, its folder and files made where missing, its current profile
// handed to the window, the profile list, and the marks on the keys the profile assigns (on a
// magnetic keyboard's default layer also the keys with a heavy-press item). Which link is shown and
// where a profile goes in the window are the host's.
class KeyboardProfiles : public QObject
{
    Q_OBJECT

public:
    class Host
    {
    public:
        virtual ~Host() = default;
        // The link of the shown keyboard; null when there is none.
        virtual DDeviceKeyboardLink *shownLink() const = 0;
        // The shown view's keys by key code (the view owns them); none before a view exists.
        virtual QMap<int, keyboardButCustom *> keyButtonMap() const = 0;
        // A profile is about to be loaded: the key-assignment tab comes to the front and the view
        // leaves its lighting look.
        virtual void showKeysTab() = 0;
        // Profile `index` of the layer file `path` goes to the tabs and the light engine.
        virtual void showProfile(int index, const char *path) = 0;
        // The status bar's battery gauge, for a keyboard that may have a battery.
        virtual void showBatteryGauge(bool shown) = 0;
        // While the shown keyboard's profile waits for its link, the controls that act on a profile
        // or a keyboard (tabs, profile row, Reset) are not usable: until the wait ends they would act
        // on the file and keyboard shown before.
        virtual void showWaiting(bool waiting) = 0;
    };

    // `row` keeps the file in use and the profile list; `readiness` the wait for a new link.
    KeyboardProfiles(Host *host, ProfileRow *row, LinkReadiness *readiness, lightDealMain *engine,
                     QObject *parent = nullptr);

    // Waits for the shown link (unless it kept silent once already), takes `record` as the shown
    // keyboard on its default layer and, for a keyboard, makes its files where missing and loads
    // its current profile; then calls `done`. Stops when another keyboard became the shown one
    // during the wait, `done` still called. A preparation started during another's wait replaces
    // it: the earlier one stops, and its `done` is called, once, when the one replacing it ends.
    // During the wait the profile row holds no file, and the host shows the wait (showWaiting).
    void prepare(const hidStructInfoAll &record, std::function<void()> done = {});
    // A preparation waits for its keyboard's link.
    bool isPreparing() const { return m_waiting; }
    // Reads the file's current profile and hands it to the link, the data manager and the host.
    void load();
    // Fills the profile list and marks the keys the current profile assigns.
    void showProfiles();
    // The shown keyboard's profile was loaded before its link had the keyboard's light types:
    // hands them to the engine and the tabs, and keeps the keyboard's light in the profile as a
    // keyboard answering in time has it kept.
    void takeLateLightTypes(DDeviceKeyboardLink *link);

    // The shown keyboard's files exist and its profile is loaded.
    bool isLoaded() const { return m_loaded; }
    // The keyboard last prepared, and the serial number its link gave then.
    const hidStructInfoAll &record() const { return m_record; }
    QString serial() const { return m_serial; }
    // The layer whose file is in use: 0 default, 1 FN; -1 before any keyboard.
    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }

signals:
    void sigNotice(const QString &text);

private:
    // What follows the wait for the link.
    void takeRecord(const hidStructInfoAll &record, DDeviceKeyboardLink *link);
    // The light the keyboard shows, kept in its current profile (the side light's when it has one).
    void keepKeyboardLight(DDeviceKeyboardLink *link);
    // The preparation ended: what was to follow it, and whatever it replaced, runs now.
    void finishPreparation();
    // A preparation begins or stops waiting for its link; the host is told of each change.
    void setWaiting(bool waiting);
    // The heavy-press keys of a magnetic keyboard, marked in the heavy-press colour.
    void markHeavyPressKeys(const QMap<int, keyboardButCustom *> &buttons);

    Host *m_host;
    ProfileRow *m_row;
    LinkReadiness *m_readiness;
    lightDealMain *m_engine;
    bool m_loaded = false;
    bool m_waiting = false;
    // Counts the preparations: a wait's answer belongs to the newest only.
    quint64 m_preparation = 0;
    // What follows the preparation under way and those it replaced, oldest first.
    std::vector<std::function<void()>> m_pendingDone;
    hidStructInfoAll m_record{};
    QString m_serial;
    int m_layer = -1;
};
