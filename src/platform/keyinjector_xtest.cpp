#include "keyinjector.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QTimer>

#include <memory>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// Linux input (evdev) key codes of the HID keyboard usages 0x00 to 0x67, as the kernel's HID driver
// maps them; the X server's key code is the evdev code plus 8.
constexpr unsigned char kEvdevOfUsage[] = {
    0,  0,  0,  0,  30, 48, 46, 32, 18, 33,  34,  35,  23,  36,  37,  38,  50,  49,  24,  25,  16,
    19, 31, 20, 22, 47, 17, 45, 21, 44, 2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  28,  1,
    14, 15, 57, 12, 13, 26, 27, 43, 43, 39,  40,  41,  51,  52,  53,  58,  59,  60,  61,  62,  63,
    64, 65, 66, 67, 68, 87, 88, 99, 70, 119, 110, 102, 104, 111, 107, 109, 106, 105, 108, 103, 69,
    98, 55, 74, 78, 96, 79, 80, 81, 75, 76,  77,  71,  72,  73,  82,  83,  86,  127, 116, 117};
// Left Ctrl, Shift, Alt, Meta, then the right ones (usages 0xe0 to 0xe7).
constexpr unsigned char kEvdevOfModifier[] = {29, 42, 56, 125, 97, 54, 100, 126};

int evdevOfUsage(int usage)
{
    if (usage >= 0 && usage < int(sizeof(kEvdevOfUsage)))
        return kEvdevOfUsage[usage];
    if (usage >= 0xe0 && usage <= 0xe7)
        return kEvdevOfModifier[usage - 0xe0];
    return 0;
}

constexpr int kEvdevToX = 8;
constexpr int kUsKeyV = 47; // the evdev code of the key that is V on a US keyboard

class XTestKeyInjector : public KeyInjector
{
public:
    XTestKeyInjector()
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display) {
            qWarning() << "[Key injection] no X server reachable: text keys are unavailable";
            return;
        }
        int event, error, major, minor;
        if (!XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
            qWarning() << "[Key injection] the X server has no XTEST extension: text keys are unavailable";
            XCloseDisplay(m_display);
            m_display = nullptr;
        }
    }
    ~XTestKeyInjector() override
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    bool isAvailable() const override { return m_display != nullptr; }

    bool pasteText(const QString &text) override
    {
        if (!m_display)
            return false;
        // Ctrl+V as the current layout has it: on Dvorak, for example, V is not where it is on a US
        // keyboard, and the key there would send another shortcut.
        const KeyCode ctrl = keycodeOf(XK_Control_L);
        KeyCode v = keycodeOf(XK_v);
        if (v == 0) {
            // A layout without a Latin v (Russian, Greek, ...). A key code no key uses is given the
            // v for the paste (toolkits that match shortcuts by keysym need one), given back a
            // moment later; without a spare code, Ctrl and the key where V sits on a US keyboard,
            // which most programs take as their paste shortcut under such layouts.
            v = lendKeysym(XK_v);
            int first = 0;
            int last = 0;
            XDisplayKeycodes(m_display, &first, &last);
            if (v == 0 && kUsKeyV + kEvdevToX >= first && kUsKeyV + kEvdevToX <= last)
                v = static_cast<KeyCode>(kUsKeyV + kEvdevToX);
        }
        if (ctrl == 0 || v == 0) {
            qWarning().noquote() << "[Key injection] the keyboard layout has no key for"
                                 << (ctrl == 0 ? "Control_L" : "v") << "- the text is not pasted";
            return false;
        }
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(text, QClipboard::Clipboard);
        else
            return false;
        XTestFakeKeyEvent(m_display, ctrl, True, CurrentTime);
        XTestFakeKeyEvent(m_display, v, True, CurrentTime);
        XTestFakeKeyEvent(m_display, v, False, CurrentTime);
        XTestFakeKeyEvent(m_display, ctrl, False, CurrentTime);
        XFlush(m_display);
        return true;
    }

    bool sendKey(int hidUsage, bool down) override
    {
        const int evdev = evdevOfUsage(hidUsage);
        if (!m_display || evdev == 0)
            return false;
        XTestFakeKeyEvent(m_display, static_cast<unsigned>(evdev + kEvdevToX), down ? True : False,
                          CurrentTime);
        XFlush(m_display);
        return true;
    }

private:
    // Maps `keysym` onto a key code that has no symbol and returns it (0 when there is none); the
    // code is cleared again after kLendMs, when the programs have read the map they were told of.
    KeyCode lendKeysym(KeySym keysym)
    {
        int first = 0;
        int last = 0;
        XDisplayKeycodes(m_display, &first, &last);
        int perKey = 0;
        KeySym *map = XGetKeyboardMapping(m_display, static_cast<KeyCode>(first), last - first + 1, &perKey);
        if (!map)
            return 0;
        KeyCode spare = 0;
        for (int code = last; code >= first && spare == 0; --code) {
            bool empty = true;
            for (int column = 0; column < perKey && empty; ++column)
                empty = map[(code - first) * perKey + column] == NoSymbol;
            if (empty)
                spare = static_cast<KeyCode>(code);
        }
        XFree(map);
        if (spare == 0)
            return 0;
        XChangeKeyboardMapping(m_display, spare, 1, &keysym, 1);
        XSync(m_display, False);
        QTimer::singleShot(kLendMs, [alive = std::weak_ptr<bool>(m_alive), display = m_display, spare] {
            if (alive.expired())
                return;
            KeySym none = NoSymbol;
            XChangeKeyboardMapping(display, spare, 1, &none, 1);
            XFlush(display);
        });
        return spare;
    }

    static constexpr int kLendMs = 1000;
    const std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    // The key that gives `keysym` in the server's key map of the moment, 0 when none does. Xlib's own
    // lookup keeps the map it read at first use and misses a layout changed since (setxkbmap, the
    // desktop's layout switch), so the map is read afresh; a paste is rare enough.
    KeyCode keycodeOf(KeySym keysym) const
    {
        int first = 0;
        int last = 0;
        XDisplayKeycodes(m_display, &first, &last);
        int perKey = 0;
        KeySym *map = XGetKeyboardMapping(m_display, static_cast<KeyCode>(first), last - first + 1, &perKey);
        if (!map)
            return 0;
        KeyCode found = 0;
        // Column by column (the first group's plain level first), as Xlib's own lookup searches.
        for (int column = 0; column < perKey && found == 0; ++column) {
            for (int code = first; code <= last; ++code) {
                if (map[(code - first) * perKey + column] == keysym) {
                    found = static_cast<KeyCode>(code);
                    break;
                }
            }
        }
        XFree(map);
        return found;
    }

    Display *m_display = nullptr;
};

} // namespace

std::unique_ptr<KeyInjector> KeyInjector::createSystem()
{
    return std::make_unique<XTestKeyInjector>();
}
