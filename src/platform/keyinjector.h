#pragma once

#include <QString>
#include <memory>

// Synthetic input for the computer-side key functions (pasting a text into the focused window) and
// for what a simulated keyboard's interfaces send (keys, media keys, mouse buttons and wheel).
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

    // A keyboard's media or application key, named by its HID consumer-page usage (Volume
    // Increment 0xe9, AL Calculator 0x192, ...), goes down or up; false for a usage without a key here.
    virtual bool sendConsumerKey(int consumerUsage, bool down) = 0;

    // A mouse report from a keyboard's mouse interface: the buttons held now (bits: left, right,
    // middle, back, forward) and a wheel step (+1 up, -1 down); false when there is no X server.
    virtual bool sendMouse(int buttons, int wheel) = 0;

    // The platform's injector (XTest on X11 and XWayland).
    static std::unique_ptr<KeyInjector> createSystem();
};
