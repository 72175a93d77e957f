#include "keyinjector.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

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
        const KeyCode v = keycodeOf(XK_v);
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

private:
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
