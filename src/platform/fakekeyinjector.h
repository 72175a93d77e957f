#pragma once

#include "keyinjector.h"

#include <QPair>
#include <QStringList>
#include <QVector>

// Records what would have been pasted; for tests.
class FakeKeyInjector : public KeyInjector
{
public:
    bool available = true;
    bool pasteWorks = true; // false: as a layout without a Ctrl key
    QStringList pasted;
    QVector<QPair<int, bool>> keys;        // HID usage, down
    QVector<QPair<int, bool>> mediaKeys;   // consumer usage, down
    QVector<QPair<int, int>> mouseReports; // buttons, wheel

    bool isAvailable() const override { return available; }
    bool pasteText(const QString &text) override
    {
        if (!available || !pasteWorks)
            return false;
        pasted << text;
        return true;
    }
    bool sendKey(int hidUsage, bool down) override
    {
        keys.append({hidUsage, down});
        return available;
    }
    bool sendConsumerKey(int consumerUsage, bool down) override
    {
        mediaKeys.append({consumerUsage, down});
        return available;
    }
    bool sendMouse(int buttons, int wheel) override
    {
        mouseReports.append({buttons, wheel});
        return available;
    }
};
