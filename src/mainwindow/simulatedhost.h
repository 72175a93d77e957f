#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <memory>

class HotplugMonitor;
class KeyInjector;
class SimulatedBackend;

// What the simulated keyboards tell the program from their scheduler's thread: keyboards plugged
// and unplugged (to the window's hot-plug monitor, as the system's device events go), and the
// keys, media keys and mouse functions they type (to the X server, as a real keyboard's reach
// it). The keyboards' thread queues calls by name with plain values: Qt copies them into the
// event the GUI thread owns, where a functor would be built on one thread and run and freed on the
// other. One for the process, on the GUI thread.
class SimulatedHost : public QObject
{
    Q_OBJECT

public:
    // Routes `sim`'s plug events to `monitor` (none: dropped) and its typed keys to the X server.
    static void connectTo(SimulatedBackend &sim, HotplugMonitor *monitor);
    ~SimulatedHost() override;

    Q_INVOKABLE void plugged(const QByteArray &path, int vendorId, int productId, bool plugged);
    Q_INVOKABLE void key(int usage, bool down);
    Q_INVOKABLE void media(int usage, bool down);
    Q_INVOKABLE void mouse(int buttons, int wheel);

private:
    explicit SimulatedHost(QObject *parent);
    KeyInjector &injector();

    QPointer<HotplugMonitor> m_monitor;
    // Opened at the first key: most runs never press one.
    std::unique_ptr<KeyInjector> m_injector;
};
