#include "simulatedbackend.h"

#include "simbootloader.h"
#include "simdownloadhandlers.h"
#include "simkeyboard.h"
#include "simkeyfunctions.h"
#include "simlinkhandlers.h"
#include "simscheduler.h"
#include "simstartuphandlers.h"

#include <QLoggingCategory>

#include <algorithm>

namespace {

constexpr uint16_t kSimulatedUsagePage = 0xFF60;

Q_LOGGING_CATEGORY(lcKeys, "tidelumen.sdk.simulation")

// Onboard key entries (action code first) as the download writes them.
constexpr uint8_t kActionKey = 0x00;
constexpr uint8_t kActionFn = 0x01;
constexpr uint8_t kActionMacro = 0x10;
constexpr uint8_t kActionCombination = 0x13;
constexpr uint8_t kActionComputer = 0x16;
constexpr uint8_t kLayerDefault = 0;
constexpr uint8_t kLayerFn = 2;
constexpr int kFnCode = -10;
constexpr uint8_t kFirstModifier = 0xe0;
constexpr uint8_t kLastModifier = 0xe7;
constexpr std::size_t kReportKeys = 6;
constexpr uint8_t kMacroDown = 0x10;
constexpr uint8_t kMacroMouse = 0x01;

// What a key does before anything was downloaded: it is itself (Fn is Fn).
std::array<uint8_t, 4> factoryEntry(int code)
{
    if (code == kFnCode)
        return {kActionFn, 0, 0, 0};
    return {kActionKey, static_cast<uint8_t>(std::clamp(code, 0, 255)), 0, 0};
}

// The key report (modifier bits, reserved, six usages) with `usage` going down or up; false when it
// did not change (a seventh key, a key let go that was not down).
bool holdUsage(SimKeyboardState &s, uint8_t usage, bool down)
{
    if (usage >= kFirstModifier && usage <= kLastModifier) {
        const uint8_t bit = static_cast<uint8_t>(1u << (usage - kFirstModifier));
        const uint8_t before = s.heldModifiers;
        s.heldModifiers = static_cast<uint8_t>(down ? before | bit : before & ~bit);
        return s.heldModifiers != before;
    }
    const auto at = std::find(s.heldUsages.begin(), s.heldUsages.end(), usage);
    if (down == (at != s.heldUsages.end()) || (down && s.heldUsages.size() >= kReportKeys))
        return false;
    if (down)
        s.heldUsages.push_back(usage);
    else
        s.heldUsages.erase(at);
    return true;
}

// A key entry that types (a key, 00 u, or a combination, 13 m1 k 00 / 13 m1 m2 k) goes down or up:
// a combination's keys go down in order and up in reverse. Other entries type nothing.
void typeEntry(const std::function<void(uint8_t, bool)> &usage, const std::array<uint8_t, 4> &entry,
               bool down)
{
    if (entry[0] == kActionKey) {
        usage(entry[1], down);
    } else if (entry[0] == kActionCombination) {
        if (down) {
            for (std::size_t i = 1; i <= 3; ++i)
                usage(entry[i], true);
        } else {
            for (std::size_t i = 3; i >= 1; --i)
                usage(entry[i], false);
        }
    }
}

class SimChannel : public HidChannel
{
public:
    SimChannel(std::shared_ptr<SimKeyboard> keyboard, quint64 generation)
        : m_keyboard(std::move(keyboard)), m_generation(generation)
    {
    }

    int write(const HidReport &report) override { return m_keyboard->write(report, m_generation); }
    int read(HidReport *report) override { return m_keyboard->read(report, m_generation); }
    // Reads never block here; the flag only matters to a real device.
    int setNonblocking(bool) override { return 0; }
    int waitForInput(int timeoutMs) override
    {
        return m_keyboard->waitForInput(m_generation, std::chrono::milliseconds(timeoutMs), &m_woken);
    }
    int waitForInputUntil(std::chrono::steady_clock::time_point deadline) override
    {
        return m_keyboard->waitForInputUntil(m_generation, deadline, &m_woken);
    }
    void wake() override { m_keyboard->wakeWaiter(&m_woken); }
    bool isGone() const override { return m_keyboard->isGone(m_generation); }

private:
    std::shared_ptr<SimKeyboard> m_keyboard;
    const quint64 m_generation;
    bool m_woken = false; // guarded by the keyboard's lock
};

} // namespace

SimulatedBackend::SimulatedBackend() : m_scheduler(std::make_shared<SimScheduler>()) {}

SimulatedBackend::~SimulatedBackend()
{
    m_scheduler->stop();
}

std::shared_ptr<SimKeyboard> SimulatedBackend::addKeyboard(const ModelInfo &model, LinkType link)
{
    auto kb = std::make_shared<SimKeyboard>(model, link);
    auto memory = std::make_shared<SimOnboardMemory>();
    auto bootLoader = std::make_shared<SimBootLoader>(kb, m_scheduler);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const quint64 instance = ++m_made;
        kb->update([&](SimKeyboardState &s) { s = simstartup::defaultState(model, instance); });
        m_keyboards.append(kb);
        m_memories.append(memory);
        m_bootLoaders.append(bootLoader);
        bootLoader->setVersionReader(m_versionReader);
    }
    simstartup::installHandlers(*kb);
    simlink::installHandlers(*kb);
    simdownload::installHandlers(*kb, memory);
    bootLoader->install();
    kb->setPlugObserver(
        [weak = std::weak_ptr<PlugNotifier>(m_notifier)](SimKeyboard &keyboard, bool plugged) {
            const std::shared_ptr<PlugNotifier> notifier = weak.lock();
            if (!notifier)
                return;
            PlugObserver observer;
            {
                std::lock_guard<std::mutex> lock(notifier->mutex);
                observer = notifier->observer;
            }
            if (observer)
                observer(keyboard.path(), keyboard.vendorId(), keyboard.productId(), plugged);
        });
    kb->plug();
    return kb;
}

void SimulatedBackend::setPlugObserver(PlugObserver observer)
{
    std::lock_guard<std::mutex> lock(m_notifier->mutex);
    m_notifier->observer = std::move(observer);
}

QVector<std::shared_ptr<SimKeyboard>> SimulatedBackend::keyboards() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_keyboards;
}

std::shared_ptr<SimOnboardMemory> SimulatedBackend::onboardMemory(const SimKeyboard &keyboard) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < m_keyboards.size(); ++i) {
        if (m_keyboards[i].get() == &keyboard)
            return m_memories[i];
    }
    return nullptr;
}

std::shared_ptr<SimBootLoader> SimulatedBackend::bootLoader(const SimKeyboard &keyboard) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < m_keyboards.size(); ++i) {
        if (m_keyboards[i].get() == &keyboard)
            return m_bootLoaders[i];
    }
    return nullptr;
}

void SimulatedBackend::setImageVersionReader(std::function<QString(const QByteArray &)> reader)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_versionReader = std::move(reader);
    for (const auto &loader : qAsConst(m_bootLoaders))
        loader->setVersionReader(m_versionReader);
}

std::shared_ptr<SimKeyboard> SimulatedBackend::keyboardAt(const QByteArray &path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &kb : m_keyboards) {
        if (kb->isPlugged() && kb->path() == path)
            return kb;
    }
    return nullptr;
}

void SimulatedBackend::setKeyList(KeyList list)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keyList = std::move(list);
}

const SimulatedBackend::NamedKey *SimulatedBackend::findKey(const QVector<NamedKey> &keys,
                                                            const QString &name)
{
    QString wanted = name.trimmed();
    int nth = 1;
    const int hash = wanted.lastIndexOf(QLatin1Char('#'));
    if (hash > 0) {
        bool ok = false;
        const int n = wanted.mid(hash + 1).toInt(&ok);
        if (ok) {
            if (n < 1)
                return nullptr;
            nth = n;
            wanted = wanted.left(hash).trimmed();
        }
    }
    for (const NamedKey &key : keys) {
        if (key.name.compare(wanted, Qt::CaseInsensitive) == 0 && --nth == 0)
            return &key;
    }
    return nullptr;
}

void SimulatedBackend::setHostKeys(HostKeys keys)
{
    std::lock_guard<std::mutex> lock(m_host->mutex);
    m_host->host.keys = std::move(keys);
}

void SimulatedBackend::setHostMedia(HostMedia media)
{
    std::lock_guard<std::mutex> lock(m_host->mutex);
    m_host->host.media = std::move(media);
}

void SimulatedBackend::setHostMouse(HostMouse mouse)
{
    std::lock_guard<std::mutex> lock(m_host->mutex);
    m_host->host.mouse = std::move(mouse);
}

void SimulatedBackend::HostCalls::key(uint8_t usage, bool down)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (host.keys)
        host.keys(usage, down);
}

void SimulatedBackend::HostCalls::media(uint16_t usage, bool down)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (host.media)
        host.media(usage, down);
}

void SimulatedBackend::HostCalls::mouse(uint8_t buttons, int wheel)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (host.mouse)
        host.mouse(buttons, wheel);
}

bool SimulatedBackend::pressKey(const std::shared_ptr<SimKeyboard> &keyboard, const QString &name, bool down)
{
    KeyList list;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        list = m_keyList;
    }
    const std::shared_ptr<HostCalls> host = m_host;
    const QVector<NamedKey> keys = list ? list(keyboard->model()) : QVector<NamedKey>();
    const NamedKey *found = findKey(keys, name);
    if (!found || found->index < 0) {
        qCWarning(lcKeys, "The %s has no key \"%s\"", qUtf8Printable(keyboard->model().key),
                  qUtf8Printable(name));
        return false;
    }
    const NamedKey at = *found;
    const std::shared_ptr<SimOnboardMemory> memory = onboardMemory(*keyboard);
    std::lock_guard<std::mutex> pressing(m_pressMutex);

    // A key goes up with what it went down with, even when Fn was let go in between.
    Entry entry = factoryEntry(at.code);
    uint8_t layer = kLayerDefault;
    bool repeated = false;
    keyboard->update([&](SimKeyboardState &s) {
        const auto held = s.heldKeys.find(at.index);
        if (!down) {
            repeated = held == s.heldKeys.end();
            if (!repeated) {
                entry = held->second;
                s.heldKeys.erase(held);
            }
            return;
        }
        repeated = held != s.heldKeys.end();
        layer = s.fnHeld ? kLayerFn : kLayerDefault;
        if (memory) {
            const QVector<Entry> entries = memory->layerEntries(layer);
            if (at.index < entries.size())
                entry = entries[at.index];
        }
        if (!repeated)
            s.heldKeys[at.index] = entry;
    });
    if (repeated)
        return true; // already down, or already up

    const Typist usage = [keyboard, host](uint8_t code, bool keyDown) {
        if (code == 0)
            return;
        bool changed = false;
        SimKeyboardState after;
        keyboard->update([&](SimKeyboardState &s) {
            changed = !(keyDown && simkeys::withheldByWinLock(s, code)) && holdUsage(s, code, keyDown);
            after = s;
        });
        if (!changed)
            return;
        uint8_t report[8] = {after.heldModifiers};
        std::copy(after.heldUsages.begin(), after.heldUsages.end(), report + 2);
        keyboard->send(simlink::keyReport(report));
        host->key(code, keyDown);
    };
    const auto notSimulated = [&] {
        if (down)
            qCInfo(lcKeys, "Key \"%s\" of the %s: action %02x %02x %02x is not simulated",
                   qUtf8Printable(name), qUtf8Printable(keyboard->model().key), entry[0], entry[1], entry[2]);
    };
    const auto told = [&](const char *what) {
        qCInfo(lcKeys, "Key \"%s\" of the %s %s: %s", qUtf8Printable(name),
               qUtf8Printable(keyboard->model().key), down ? "down" : "up", what);
    };

    switch (entry[0]) {
    case kActionKey:
    case kActionCombination:
        typeEntry(usage, entry, down);
        break;
    case kActionFn:
        keyboard->update([&](SimKeyboardState &s) { s.fnHeld = down; });
        break;
    case kActionComputer:
        keyboard->send(simlink::pcFunctionKey(entry[3], down));
        break;
    case kActionMacro: {
        if (!down || !memory)
            break;
        const QVector<SimKeyAction> actions = memory->decodeLayer(layer);
        if (at.index >= actions.size() || !actions[at.index].hasMacro) {
            qCWarning(lcKeys, "The %s holds no macro for key \"%s\"", qUtf8Printable(keyboard->model().key),
                      qUtf8Printable(name));
            break;
        }
        // Played once, each event after the delay of the one before, as the keyboard plays it.
        std::chrono::milliseconds due{0};
        for (const SimMacroEvent &e : actions[at.index].events) {
            if (!(e.flags & kMacroMouse))
                schedule(due, [usage, e] { usage(e.code, (e.flags & kMacroDown) != 0); });
            due += std::chrono::milliseconds(std::max(e.delay, 1));
        }
        break;
    }
    case simkeys::kActionMedia: {
        const uint16_t media = simkeys::consumerUsage(entry[1]);
        if (media == 0) {
            notSimulated();
            break;
        }
        told(qUtf8Printable(QStringLiteral("consumer usage 0x%1").arg(media, 4, 16, QLatin1Char('0'))));
        host->media(media, down);
        break;
    }
    case simkeys::kActionMouse: {
        const bool wheel = entry[1] == 1;
        const uint8_t bits = entry[2];
        if (bits == 0 || (wheel && bits != 0x01 && bits != 0xff)) {
            notSimulated(); // the Sniper key slows a mouse's sensor, which this keyboard has not
            break;
        }
        if (wheel && !down)
            break; // one wheel step per press
        uint8_t buttons = 0;
        keyboard->update([&](SimKeyboardState &s) {
            if (!wheel)
                s.heldMouseButtons =
                    static_cast<uint8_t>(down ? s.heldMouseButtons | bits : s.heldMouseButtons & ~bits);
            buttons = s.heldMouseButtons;
        });
        const int step = !wheel ? 0 : bits == 0x01 ? 1 : -1;
        told(qUtf8Printable(
            QStringLiteral("mouse buttons 0x%1, wheel %2").arg(buttons, 2, 16, QLatin1Char('0')).arg(step)));
        host->mouse(buttons, step);
        break;
    }
    case simkeys::kActionKeyConfig: {
        if (entry[1] != 2) {
            notSimulated();
            break;
        }
        if (!down)
            break;
        bool locked = false;
        keyboard->update([&](SimKeyboardState &s) {
            simkeys::applyWinLock(s, entry[2]);
            locked = s.winLock;
        });
        told(locked ? "Win lock on" : "Win lock off");
        keyboard->sendStatus(); // as the keyboard tells the host of every change of its state
        break;
    }
    case simkeys::kActionAdvanced:
        runAdvancedKey(keyboard, name, at.index, entry, down, usage);
        break;
    default: {
        if (!simkeys::isLightControl(entry[0])) {
            notSimulated();
            break;
        }
        if (!down)
            break;
        int target = 0;
        bool done = false;
        SimKeyboardState after;
        keyboard->update([&](SimKeyboardState &s) {
            done = simkeys::applyLightControl(s, entry[0], entry[1], &target);
            after = s;
        });
        if (!done) {
            notSimulated();
            break;
        }
        const auto &light = target == 0 ? after.keyboardLight : after.sideLight;
        told(qUtf8Printable(QStringLiteral("%1 light type %2, brightness %3, speed %4")
                                .arg(target == 0 ? QStringLiteral("key") : QStringLiteral("side"))
                                .arg(light[0])
                                .arg(light[1] + 1)
                                .arg(light[2] + 1)));
        // Reported as a change made on the keyboard is.
        keyboard->send(simlink::lightConfig(*keyboard, target));
        break;
    }
    }
    return true;
}

void SimulatedBackend::runAdvancedKey(const std::shared_ptr<SimKeyboard> &keyboard, const QString &name,
                                      int index, const Entry &entry, bool down, const Typist &usage)
{
    const std::shared_ptr<SimOnboardMemory> memory = onboardMemory(*keyboard);
    HidReport frame{};
    if (!memory || !memory->advancedRecord(entry[1], &frame)) {
        if (down)
            qCWarning(lcKeys, "The %s holds no advanced key %d for key \"%s\"",
                      qUtf8Printable(keyboard->model().key), entry[1], qUtf8Printable(name));
        return;
    }
    simkeys::AdvancedRecord record{};
    std::copy(frame.begin() + hidproto::kPayload, frame.end(), record.begin());
    const QByteArray modelKey = keyboard->model().key.toUtf8();
    const char *const model = modelKey.constData();
    switch (simkeys::advancedKind(record)) {
    case simkeys::AdvancedKind::Dks:
        // The key passes its first two travel points going down, the other two coming back up.
        for (int point = down ? 0 : 2; point < (down ? 2 : 4); ++point) {
            const auto steps = simkeys::dksStepsAt(record, point);
            qCInfo(lcKeys, "Key \"%s\" of the %s (DKS): travel point %d, %d key events", qUtf8Printable(name),
                   model, point + 1, int(steps.size()));
            for (const auto &step : steps)
                typeEntry(usage, simkeys::dksKey(record, step.first), step.second);
        }
        break;
    case simkeys::AdvancedKind::ModTap: {
        const Entry hold = simkeys::modTapHoldKey(record);
        if (down) {
            int press = 0;
            keyboard->update([&](SimKeyboardState &s) {
                auto &a = s.advancedKeys[index];
                press = ++a.presses;
                a.pressed = true;
                a.holding = false;
            });
            const int holdMs = simkeys::modTapHoldMs(record);
            qCInfo(lcKeys, "Key \"%s\" of the %s (mod-tap) down: held for %d ms it holds its hold key",
                   qUtf8Printable(name), model, holdMs);
            // Still down when the time is up: the hold key goes down and stays until the key is let go.
            schedule(std::chrono::milliseconds(holdMs), [this, keyboard, index, press, hold, usage] {
                std::lock_guard<std::mutex> pressing(m_pressMutex);
                bool holding = false;
                keyboard->update([&](SimKeyboardState &s) {
                    auto &a = s.advancedKeys[index];
                    holding = a.pressed && a.presses == press;
                    a.holding = a.holding || holding;
                });
                if (!holding)
                    return;
                qCInfo(lcKeys, "A mod-tap key of the %s: held, its hold key goes down",
                       qUtf8Printable(keyboard->model().key));
                typeEntry(usage, hold, true);
            });
            break;
        }
        bool wasHolding = false;
        keyboard->update([&](SimKeyboardState &s) {
            auto &a = s.advancedKeys[index];
            wasHolding = a.holding;
            a.pressed = false;
            a.holding = false;
        });
        qCInfo(lcKeys, "Key \"%s\" of the %s (mod-tap) up: %s", qUtf8Printable(name), model,
               wasHolding ? "the hold key goes up" : "let go in time, its click key is clicked");
        if (wasHolding) {
            typeEntry(usage, hold, false);
        } else {
            const Entry click = simkeys::modTapClickKey(record);
            typeEntry(usage, click, true);
            typeEntry(usage, click, false);
        }
        break;
    }
    case simkeys::AdvancedKind::Toggle: {
        if (!down)
            break;
        bool on = false;
        keyboard->update([&](SimKeyboardState &s) {
            auto &a = s.advancedKeys[index];
            a.toggledOn = !a.toggledOn;
            on = a.toggledOn;
        });
        qCInfo(lcKeys, "Key \"%s\" of the %s (toggle): its key %s", qUtf8Printable(name), model,
               on ? "held on" : "let go");
        typeEntry(usage, simkeys::toggleKey(record), on);
        break;
    }
    case simkeys::AdvancedKind::Unknown:
        qCInfo(lcKeys, "Key \"%s\" of the %s: advanced key of kind %d is not simulated", qUtf8Printable(name),
               model, record[0]);
        break;
    }
}

void SimulatedBackend::schedule(std::chrono::milliseconds delay, std::function<void()> call)
{
    m_scheduler->after(delay, std::move(call));
}

QVector<HidInterfaceInfo> SimulatedBackend::interfaces()
{
    QVector<HidInterfaceInfo> out;
    for (const auto &kb : keyboards()) {
        if (!kb->isPlugged())
            continue;
        HidInterfaceInfo info;
        info.path = kb->path();
        info.vendorId = kb->vendorId();
        info.productId = kb->productId();
        info.releaseNumber = kb->releaseNumber();
        info.firmwareVersion = kb->firmwareVersion();
        info.firmwareBuild = kb->firmwareBuild();
        info.interfaceNumber = 1;
        info.usagePage = kSimulatedUsagePage;
        info.manufacturer = QStringLiteral("Tidelumen (simulated)");
        info.product = kb->model().productName;
        out.append(info);
    }
    return out;
}

std::unique_ptr<HidChannel> SimulatedBackend::open(const QByteArray &path, HidOpenError *error)
{
    std::shared_ptr<SimKeyboard> kb = keyboardAt(path);
    if (!kb) {
        *error = HidOpenError::NotFound;
        return nullptr;
    }
    if (kb->openRefusal() != HidOpenError::None) {
        *error = kb->openRefusal();
        return nullptr;
    }
    *error = HidOpenError::None;
    return std::make_unique<SimChannel>(kb, kb->generation());
}
