#include "simulatedhost.h"

#include "hotplugmonitor.h"
#include "keyinjector.h"
#include "simulatedbackend.h"

#include <QMetaObject>

SimulatedHost::SimulatedHost(QObject *parent) : QObject(parent) {}

SimulatedHost::~SimulatedHost() = default;

void SimulatedHost::connectTo(SimulatedBackend &sim, HotplugMonitor *monitor)
{
    // Never deleted: the keyboards' thread may queue a call to it up to the end of the process
    // (keyboards unplugged as the program ends), after the application object's children are gone.
    static SimulatedHost *const s_host = new SimulatedHost(nullptr);
    s_host->m_monitor = monitor;
    SimulatedHost *const host = s_host;
    sim.setPlugObserver([host](const QByteArray &path, uint16_t vendorId, uint16_t productId, bool plugged) {
        QMetaObject::invokeMethod(host, "plugged", Qt::QueuedConnection, Q_ARG(QByteArray, path),
                                  Q_ARG(int, vendorId), Q_ARG(int, productId), Q_ARG(bool, plugged));
    });
    sim.setHostKeys([host](uint8_t usage, bool down) {
        QMetaObject::invokeMethod(host, "key", Qt::QueuedConnection, Q_ARG(int, usage), Q_ARG(bool, down));
    });
    sim.setHostMedia([host](uint16_t usage, bool down) {
        QMetaObject::invokeMethod(host, "media", Qt::QueuedConnection, Q_ARG(int, usage), Q_ARG(bool, down));
    });
    sim.setHostMouse([host](uint8_t buttons, int wheel) {
        QMetaObject::invokeMethod(host, "mouse", Qt::QueuedConnection, Q_ARG(int, buttons),
                                  Q_ARG(int, wheel));
    });
}

void SimulatedHost::plugged(const QByteArray &path, int vendorId, int productId, bool plugged)
{
    if (!m_monitor)
        return;
    HotplugEvent event;
    event.action = plugged ? QStringLiteral("add") : QStringLiteral("remove");
    event.subsystem = QStringLiteral("hidraw");
    event.devpath = QString::fromLatin1(path);
    event.properties.insert(QStringLiteral("HID_ID"),
                            QString::asprintf("0003:%08X:%08X", unsigned(vendorId), unsigned(productId)));
    m_monitor->handleEvent(event);
}

KeyInjector &SimulatedHost::injector()
{
    if (!m_injector)
        m_injector = KeyInjector::createSystem();
    return *m_injector;
}

void SimulatedHost::key(int usage, bool down)
{
    injector().sendKey(usage, down);
}

void SimulatedHost::media(int usage, bool down)
{
    injector().sendConsumerKey(usage, down);
}

void SimulatedHost::mouse(int buttons, int wheel)
{
    injector().sendMouse(buttons, wheel);
}
