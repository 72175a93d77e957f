#pragma once

#include "hotplugmonitor.h"

#include <QObject>
#include <memory>

// Delivers the system's device events on the GUI thread.
class HotplugSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // The platform's source, or null (with a log line) when it cannot be created.
    static std::unique_ptr<HotplugSource> createSystem(QObject *parent);
    // False where the source listens but nothing will come (no udev daemon sends the events).
    virtual bool hearsEvents() const { return true; }

signals:
    void eventReceived(const HotplugEvent &event);
};
