#include "keyinjector.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QLoggingCategory>

#include "x11display.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcInjection, "tidelumen.platform.keyinjection")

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

// Linux input key codes of the consumer-page usages a keyboard's media keys send, as the kernel's
// HID driver maps them.
constexpr std::pair<int, int> kEvdevOfConsumer[] = {
    {0x00e9, 115}, // Volume Increment: KEY_VOLUMEUP
    {0x00ea, 114}, // Volume Decrement: KEY_VOLUMEDOWN
    {0x00e2, 113}, // Mute: KEY_MUTE
    {0x00cd, 164}, // Play/Pause: KEY_PLAYPAUSE
    {0x00b5, 163}, // Scan Next Track: KEY_NEXTSONG
    {0x00b6, 165}, // Scan Previous Track: KEY_PREVIOUSSONG
    {0x00b7, 166}, // Stop: KEY_STOPCD
    {0x0183, 171}, // AL Consumer Control Configuration: KEY_CONFIG
    {0x0192, 140}, // AL Calculator: KEY_CALC
    {0x0194, 144}, // AL Local Machine Browser: KEY_FILE
    {0x0196, 150}, // AL Internet Browser: KEY_WWW
    {0x018a, 155}, // AL Email Reader: KEY_MAIL
    {0x006f, 225}, // Display Brightness Increment: KEY_BRIGHTNESSUP
    {0x0070, 224}, // Display Brightness Decrement: KEY_BRIGHTNESSDOWN
    {0x0221, 217}, // AC Search: KEY_SEARCH
};

// X pointer buttons of the mouse report's button bits (left, right, middle, back, forward), and
// the buttons X gives the wheel's steps up and down.
constexpr unsigned kXButtonOfBit[] = {1, 3, 2, 8, 9};
constexpr unsigned kXWheelUp = 4;
constexpr unsigned kXWheelDown = 5;

constexpr int kEvdevToX = 8;
constexpr int kUsKeyV = 47; // the evdev code of the key that is V on a US keyboard

class XTestKeyInjector : public KeyInjector
{
public:
    XTestKeyInjector()
    {
        m_display = platformX11::openDisplay();
        if (!m_display) {
            qCWarning(lcInjection) << "[Key injection] no X server reachable: text keys are unavailable";
            return;
        }
        int event, error, major, minor;
        if (!XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
            qCWarning(lcInjection)
                << "[Key injection] the X server has no XTEST extension: text keys are unavailable";
            platformX11::closeDisplay(m_display);
            m_display = nullptr;
        }
    }
    ~XTestKeyInjector() override
    {
        if (!m_display)
            return;
        if (m_lent != 0) {
            KeySym none = NoSymbol;
            XChangeKeyboardMapping(m_display, m_lent, 1, &none, 1);
        }
        platformX11::closeDisplay(m_display);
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
            // v for the paste (toolkits that match shortcuts by keysym need one); without a spare
            // code, Ctrl and the key where V sits on a US keyboard, which most programs take as
            // their paste shortcut under such layouts.
            v = lendKeysym(XK_v);
            int first = 0;
            int last = 0;
            XDisplayKeycodes(m_display, &first, &last);
            if (v == 0 && kUsKeyV + kEvdevToX >= first && kUsKeyV + kEvdevToX <= last)
                v = static_cast<KeyCode>(kUsKeyV + kEvdevToX);
        }
        if (ctrl == 0 || v == 0) {
            qCWarning(lcInjection).noquote() << "[Key injection] the keyboard layout has no key for"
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

    bool sendConsumerKey(int consumerUsage, bool down) override
    {
        const auto *const end = std::end(kEvdevOfConsumer);
        const auto *found = std::find_if(std::begin(kEvdevOfConsumer), end,
                                         [consumerUsage](const auto &u) { return u.first == consumerUsage; });
        if (!m_display || found == end)
            return false;
        XTestFakeKeyEvent(m_display, static_cast<unsigned>(found->second + kEvdevToX), down ? True : False,
                          CurrentTime);
        XFlush(m_display);
        return true;
    }

    bool sendMouse(int buttons, int wheel) override
    {
        if (!m_display)
            return false;
        for (std::size_t bit = 0; bit < std::size(kXButtonOfBit); ++bit) {
            const int mask = 1 << bit;
            if ((buttons & mask) != (m_buttons & mask))
                XTestFakeButtonEvent(m_display, kXButtonOfBit[bit], (buttons & mask) ? True : False,
                                     CurrentTime);
        }
        m_buttons = buttons;
        // A wheel step is a click of its button to X.
        if (wheel != 0) {
            const unsigned button = wheel > 0 ? kXWheelUp : kXWheelDown;
            for (int step = 0; step < std::abs(wheel); ++step) {
                XTestFakeButtonEvent(m_display, button, True, CurrentTime);
                XTestFakeButtonEvent(m_display, button, False, CurrentTime);
            }
        }
        XFlush(m_display);
        return true;
    }

private:
    int m_buttons = 0; // the buttons of the last mouse report, which X holds down

    // Maps `keysym` onto a key code that has no symbol and returns it (0 when there is none). The
    // code keeps it until the injector goes: a program busy for a while still reads the map with
    // it when it comes to the key, and no physical key has that code.
    KeyCode lendKeysym(KeySym keysym)
    {
        // Only called when no key gives it: a code lent before was taken back by a new layout.
        m_lent = 0;
        const KeyMap map(m_display);
        for (int code = map.last; map.syms && code >= map.first && m_lent == 0; --code) {
            bool empty = true;
            for (int column = 0; column < map.perKey && empty; ++column)
                empty = map.at(code, column) == NoSymbol;
            if (empty)
                m_lent = static_cast<KeyCode>(code);
        }
        if (m_lent == 0)
            return 0;
        XChangeKeyboardMapping(m_display, m_lent, 1, &keysym, 1);
        XSync(m_display, False);
        return m_lent;
    }

    KeyCode m_lent = 0;

    // The key that gives `keysym` in the server's key map of the moment, 0 when none does. Xlib's own
    // lookup keeps the map it read at first use and misses a layout changed since (setxkbmap, the
    // desktop's layout switch), so the map is read afresh; a paste is rare enough.
    KeyCode keycodeOf(KeySym keysym) const
    {
        const KeyMap map(m_display);
        // Column by column (the first group's plain level first), as Xlib's own lookup searches.
        for (int column = 0; map.syms && column < map.perKey; ++column) {
            for (int code = map.first; code <= map.last; ++code) {
                if (map.at(code, column) == keysym)
                    return static_cast<KeyCode>(code);
            }
        }
        return 0;
    }

    // The server's key map as it is now: the symbols of every key code, `perKey` each.
    struct KeyMap
    {
        explicit KeyMap(Display *display)
        {
            XDisplayKeycodes(display, &first, &last);
            syms = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perKey);
        }
        ~KeyMap()
        {
            if (syms)
                XFree(syms);
        }
        KeyMap(const KeyMap &) = delete;
        KeyMap &operator=(const KeyMap &) = delete;
        KeySym at(int code, int column) const { return syms[(code - first) * perKey + column]; }

        int first = 0;
        int last = 0;
        int perKey = 0;
        KeySym *syms = nullptr;
    };

    Display *m_display = nullptr;
};

} // namespace

std::unique_ptr<KeyInjector> KeyInjector::createSystem()
{
    return std::make_unique<XTestKeyInjector>();
}
