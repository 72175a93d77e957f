#pragma once

#include <QString>
#include <memory>

// Synthetic input for the computer-side key functions: pasting a text into the focused window.
class KeyInjector
{
public:
    virtual ~KeyInjector() = default;

    // False when synthetic input is not possible here (no X server).
    virtual bool isAvailable() const = 0;

    // Puts `text` on the clipboard and presses Ctrl+V as the current keyboard layout has it; false
    // when the layout has no key for Control_L or v.
    virtual bool pasteText(const QString &text) = 0;

    // A physical key, named by its HID usage, goes down or up, as a keyboard's own key would
    // (whatever the layout makes of it); false for a usage without a key here.
    virtual bool sendKey(int hidUsage, bool down) = 0;

    // The platform's injector (XTest on X11 and XWayland).
    static std::unique_ptr<KeyInjector> createSystem();
};
