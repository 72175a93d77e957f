#pragma once

// What the X server and the window manager make of windows, read from the server, for the tests on
// a real X display. Include it after Qt's headers: Xlib's macros (None, Bool, Status) clash with
// theirs.
#include <QVector>

#include <sstream>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace xwindow {

inline Atom atom(Display *d, const char *name)
{
    return XInternAtom(d, name, False);
}

// The 32-bit items of a window property (empty when it is not there).
inline QVector<unsigned long> property32(Display *d, Window w, const char *name)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    QVector<unsigned long> out;
    if (XGetWindowProperty(d, w, atom(d, name), 0, 1024, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        const auto *items = reinterpret_cast<const unsigned long *>(data);
        for (unsigned long i = 0; i < count; ++i)
            out.append(items[i]);
    }
    if (data)
        XFree(data);
    return out;
}

// A window manager names its window on the root once it has taken the screen.
inline bool hasWindowManager(Display *d)
{
    return !property32(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK").isEmpty();
}

inline bool hasTrayHost(Display *d)
{
    return XGetSelectionOwner(d, atom(d, "_NET_SYSTEM_TRAY_S0")) != 0;
}

// The window's WM_STATE, which the window manager keeps: NormalState while it shows the window,
// IconicState once it has taken it off the screen, WithdrawnState (or none) when it does not manage
// it.
inline long wmState(Display *d, Window w)
{
    const QVector<unsigned long> state = property32(d, w, "WM_STATE");
    return state.isEmpty() ? WithdrawnState : long(state.first());
}

// Where the window is: its map state, and whether the window manager has taken it into a frame.
struct Placement
{
    bool known = false;
    int mapState = IsUnmapped;
    bool inFrame = false;
};

inline Placement placementOf(Display *d, Window w)
{
    Placement p;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    XWindowAttributes a{};
    if (!XQueryTree(d, w, &root, &parent, &children, &count))
        return p;
    if (children)
        XFree(children);
    if (!XGetWindowAttributes(d, w, &a))
        return p;
    p.known = true;
    p.mapState = a.map_state;
    p.inFrame = parent != root;
    return p;
}

// Whether the window manager has let a hidden window go: out of its frame, unmapped and withdrawn.
// A window shown again before that may be taken for the one that went away: the window manager,
// still working through the hide, then drops the window just shown (seen with openbox). A user's
// pause between the two gives it the time.
inline bool isWithdrawn(Display *d, Window w)
{
    const Placement p = placementOf(d, w);
    return p.known && !p.inFrame && p.mapState == IsUnmapped && wmState(d, w) == WithdrawnState;
}

// The above in words, with whether a window manager and a tray host are there at all.
inline std::string describe(Display *d, Window w)
{
    std::ostringstream out;
    const Placement p = placementOf(d, w);
    if (p.known) {
        out << "map state "
            << (p.mapState == IsViewable   ? "viewable"
                : p.mapState == IsUnmapped ? "unmapped"
                                           : "unviewable")
            << ", " << (p.inFrame ? "in a frame" : "not in a frame") << ", ";
    }
    out << "window manager " << (hasWindowManager(d) ? "present" : "gone") << ", tray host "
        << (hasTrayHost(d) ? "present" : "gone");
    return out.str();
}

} // namespace xwindow
