#pragma once

#include "hidbackend.h"
#include "modelinfo.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

class SimBootLoader;
class SimKeyboard;
class SimOnboardMemory;
class SimScheduler;

// The simulated keyboards as a device back end: each plugged keyboard is one interface with a
// syspath-shaped path, and opening it gives a channel straight into its firmware model.
class SimulatedBackend : public HidBackend
{
public:
    SimulatedBackend();
    // Stops the keyboards' own doings (boot-loader switches) before anything else goes.
    ~SimulatedBackend() override;

    // A new keyboard of `model` on `link`, plugged in, answering everything the program asks:
    // the start-up exchange, the link's settings and the onboard download. The program's
    // simulation and the tests both build their keyboards here, so they never differ.
    std::shared_ptr<SimKeyboard> addKeyboard(const ModelInfo &model, LinkType link = LinkType::Cable);
    // What the download wrote into a keyboard of this back end, and its acknowledgement controls;
    // null for a keyboard made elsewhere.
    std::shared_ptr<SimOnboardMemory> onboardMemory(const SimKeyboard &keyboard) const;
    // The boot loader of a keyboard of this back end; null for a keyboard made elsewhere.
    std::shared_ptr<SimBootLoader> bootLoader(const SimKeyboard &keyboard) const;
    // How every boot loader of the back end, present and future, reads the version of the image it
    // received, for the keyboard to report after the update.
    void setImageVersionReader(std::function<QString(const QByteArray &image)> reader);
    QVector<std::shared_ptr<SimKeyboard>> keyboards() const;
    std::shared_ptr<SimKeyboard> keyboardAt(const QByteArray &path) const;

    // Told of every plug and unplug of the back end's keyboards, including those added later, so
    // the program can treat them like system device events. Called on the thread that plugs.
    using PlugObserver =
        std::function<void(const QByteArray &path, uint16_t vendorId, uint16_t productId, bool plugged)>;
    void setPlugObserver(PlugObserver observer);

    // --- the user at the keyboard
    // A key of a layout: its name as the layout file gives it, its place in the layout's key order
    // (six rows of 22, row by row) and the code the layout gives it.
    struct NamedKey
    {
        QString name;
        int index = -1;
        int code = 0;
    };
    // The keys of a model's layout, in layout order; the program gives this, since it reads the
    // layout files.
    using KeyList = std::function<QVector<NamedKey>(const ModelInfo &model)>;
    void setKeyList(KeyList list);
    // The key `name` names among `keys`: the name compared without regard to letter case, and
    // "#<n>" after it picking the n-th key of that name (the first without it). Null when none.
    static const NamedKey *findKey(const QVector<NamedKey> &keys, const QString &name);
    // The keyboard's own keyboard interface: what the computer's input system gets from it (a HID
    // key usage going down or up). Called on the back end's thread.
    using HostKeys = std::function<void(uint8_t usage, bool down)>;
    void setHostKeys(HostKeys keys);
    // Its consumer-control interface: a consumer-page usage (volume, media and application keys)
    // going down or up. Called on the back end's thread.
    using HostMedia = std::function<void(uint16_t usage, bool down)>;
    void setHostMedia(HostMedia media);
    // Its mouse interface: a report with the buttons held (bits: left, right, middle, back,
    // forward) and a wheel step (+1 up, -1 down, 0 none). Called on the back end's thread.
    using HostMouse = std::function<void(uint8_t buttons, int wheel)>;
    void setHostMouse(HostMouse mouse);
    // The user presses (`down`) or lets go of the key `name` of `keyboard`: the keyboard does what
    // its onboard assignment (the last download, else the key itself) makes of it, on its key,
    // consumer-control and mouse interfaces and towards the program. A press passes the first two
    // travel points of a dynamic-keystroke key, a release the last two. False, and logged, for a
    // key its layout does not have.
    bool pressKey(const std::shared_ptr<SimKeyboard> &keyboard, const QString &name, bool down);

    // Runs `call` on the back end's own thread `delay` from now (what happens to the keyboards while
    // the program runs); dropped when the back end goes first.
    void schedule(std::chrono::milliseconds delay, std::function<void()> call);

    QVector<HidInterfaceInfo> interfaces() override;
    std::unique_ptr<HidChannel> open(const QByteArray &path, HidOpenError *error) override;

private:
    struct Host
    {
        HostKeys keys;
        HostMedia media;
        HostMouse mouse;
    };
    using Entry = std::array<uint8_t, 4>;
    using Typist = std::function<void(uint8_t usage, bool down)>;
    // An advanced key (`entry` 17 i) at key position `index` goes down or up.
    void runAdvancedKey(const std::shared_ptr<SimKeyboard> &keyboard, const QString &name, int index,
                        const Entry &entry, bool down, const Typist &type);

    // Shared with the keyboards, which may outlive the back end (a test keeps them): once the
    // back end is gone they find no observer.
    struct PlugNotifier
    {
        std::mutex mutex;
        PlugObserver observer;
    };

    // What the keyboards' interfaces give the computer, shared with the presses and the timers of
    // keys under way, which call it under its lock: once a setter has returned, no call of the
    // procedure it replaced runs or starts (a test's recorder may go right after).
    struct HostCalls
    {
        std::mutex mutex;
        Host host;
        void key(uint8_t usage, bool down);
        void media(uint16_t usage, bool down);
        void mouse(uint8_t buttons, int wheel);
    };

    mutable std::mutex m_mutex;
    const std::shared_ptr<PlugNotifier> m_notifier = std::make_shared<PlugNotifier>();
    const std::shared_ptr<HostCalls> m_host = std::make_shared<HostCalls>();
    QVector<std::shared_ptr<SimKeyboard>> m_keyboards;
    QVector<std::shared_ptr<SimOnboardMemory>> m_memories; // one per keyboard, same order
    QVector<std::shared_ptr<SimBootLoader>> m_bootLoaders; // one per keyboard, same order
    std::function<QString(const QByteArray &)> m_versionReader;
    KeyList m_keyList;
    // Key presses one at a time, with the timers of the keys held (mod-tap), so that what a key
    // sends keeps its order whichever thread presses.
    std::mutex m_pressMutex;
    const std::shared_ptr<SimScheduler> m_scheduler;
    quint64 m_made = 0;
};
