#include "x11inputhook.h"

#include "ownthread.h"
#include "wininputmap.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMetaObject>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

// Xlib last: its macros (None, Bool, KeyPress, ...) collide with Qt names.
#include "x11display.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace {
Q_LOGGING_CATEGORY(lcCapture, "tidelumen.platform.keycapture")
} // namespace

// Where the reader thread's events reach the GUI thread. The reader queues calls by name with
// plain integers: Qt copies them into the event the GUI thread owns and frees, where a functor
// would be built on the reader's thread and run and freed on the GUI thread, handed over through
// Qt's event queue, whose locking ThreadSanitizer does not see. Everything here is read and written
// on the GUI thread only: calls queued before a remove() find `active` false and drop their event.
class X11InputHookEvents : public QObject
{
    Q_OBJECT

public:
    InputHook::KeyProc keyProc;
    InputHook::MouseProc mouseProc;
    bool active = true;
    // Calls running now (a procedure may open a dialog whose loop delivers the next events).
    int delivering = 0;

    Q_INVOKABLE void deliverKey(int vkCode, int scanCode, int flags)
    {
        if (!active || !keyProc)
            return;
        ++delivering;
        keyProc(InputHookKeyEvent{vkCode, scanCode, flags});
        --delivering;
    }

    Q_INVOKABLE void deliverMouse(int message, int x, int y, uint mouseData, uint flags, uint time)
    {
        if (!active || !mouseProc)
            return;
        ++delivering;
        mouseProc(message, MouseHookRecord{x, y, mouseData, flags, time});
        --delivering;
    }
};

namespace {

// Set by the error trap around the grab; only the GUI thread installs the trap.
int s_trappedError = 0;

int trapError(Display *, XErrorEvent *event)
{
    s_trappedError = event->error_code;
    return 0;
}

// Grabs the keyboard on `window`. A window that vanished since it had the focus raises an X
// error, which must neither reach the process-wide handler (Xlib's default one exits) nor pass
// for success (Xlib then reports GrabSuccess).
int grabKeyboard(Display *dpy, Window window)
{
    XSync(dpy, False);
    s_trappedError = 0;
    const XErrorHandler previous = XSetErrorHandler(trapError);
    int status = XGrabKeyboard(dpy, window, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XSync(dpy, False);
    XSetErrorHandler(previous);
    if (s_trappedError != 0)
        status = GrabNotViewable;
    return status;
}

} // namespace

std::unique_ptr<InputHook> InputHook::createSystem()
{
    return std::make_unique<X11InputHook>();
}

X11InputHook::X11InputHook() = default;

X11InputHook::~X11InputHook()
{
    remove();
}

bool X11InputHook::fail(long error)
{
    m_error = error;
    remove();
    return false;
}

bool X11InputHook::installKeyboard(const KeyProc &proc, bool block)
{
    if (m_display)
        return true;
    m_error = NoError;
    if (!QCoreApplication::instance())
        return fail(NoApplication);

    // A native Wayland client's own windows are no X windows: the X server would never see the
    // keys typed into them, so capture falls back to those windows instead.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        qCWarning(lcCapture, "Global key capture unavailable: this program runs as a native Wayland client "
                             "(QT_QPA_PLATFORM=xcb runs it through XWayland). Keys are captured only while a "
                             "window of this program has focus.");
        return fail(NoServer);
    }
    m_serverLost = false;
    m_display = platformX11::openDisplay(&m_serverLost);
    if (!m_display) {
        qCWarning(lcCapture,
                  "Global key capture unavailable: no X server reachable (%s). Keys are captured "
                  "only while a window of this program has focus.",
                  qgetenv("DISPLAY").isEmpty() ? "DISPLAY is not set" : "cannot open DISPLAY");
        return fail(NoServer);
    }
    int event = 0;
    int errorBase = 0;
    int major = 2;
    int minor = 2;
    if (!XQueryExtension(m_display, "XInputExtension", &m_xiOpcode, &event, &errorBase) ||
        XIQueryVersion(m_display, &major, &minor) != Success) {
        qCWarning(lcCapture, "Global key capture unavailable: the X server lacks XInput 2.2");
        return fail(NoXInput2);
    }

    const Window root = DefaultRootWindow(m_display);
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
    XIEventMask mask;
    mask.deviceid = XIAllMasterDevices; // slave devices would report every event twice
    mask.mask_len = sizeof(bits);
    mask.mask = bits;
    XISelectEvents(m_display, root, &mask, 1);

    if (block) {
        // The grab goes on the focused window: moving no focus, it deactivates none of our
        // windows (a capture pop-up that closes on deactivation stays open). Without a focused
        // window it goes on a window of our own: the server withholds raw events from the client
        // whose grab sits on the root window. The focus is on the root window itself once the
        // window that had it has closed (it reverts to its parent), until another takes it.
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(m_display, &focus, &revert);
        int status = GrabNotViewable;
        if (focus != None && focus != PointerRoot && focus != root)
            status = grabKeyboard(m_display, focus);
        if (status == GrabNotViewable) {
            XSetWindowAttributes attributes;
            attributes.override_redirect = True;
            const Window own = XCreateWindow(m_display, root, -10, -10, 1, 1, 0, 0, InputOnly, CopyFromParent,
                                             CWOverrideRedirect, &attributes);
            XMapWindow(m_display, own);
            status = grabKeyboard(m_display, own);
        }
        if (status != GrabSuccess)
            return fail(GrabFailed + status);
        m_grabbed = true;
    }
    XSync(m_display, False);

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return fail(GrabFailed + 100 + errno);
    m_wakeRead = fds[0];
    m_wakeWrite = fds[1];

    m_events = std::make_unique<X11InputHookEvents>();
    m_events->keyProc = proc;
    // The display is handed to the reader for good: the reader closes it as it ends. A thread of
    // Xlib's that meets a lost server keeps the connection's lock for itself (the default exit
    // would run on it), so a close from another thread after that waited for ever.
    m_reader = ownthread::start([display = m_display, opcode = m_xiOpcode, wake = m_wakeRead,
                                 events = m_events.get(), grabbed = m_grabbed, lost = &m_serverLost] {
        readEvents(display, opcode, wake, events, lost);
        if (grabbed && !lost->load())
            XUngrabKeyboard(display, CurrentTime);
        platformX11::closeDisplay(display); // flushes the ungrab; the server drops any grab of ours anyway
    });
    return true;
}

bool X11InputHook::installMouse(const MouseProc &proc)
{
    if (!m_events) {
        m_error = NoServer;
        return false;
    }
    m_events->mouseProc = proc;
    return true;
}

void X11InputHook::remove()
{
    if (m_events)
        m_events->active = false;
    if (m_reader.joinable()) {
        const char wake = 'q';
        while (::write(m_wakeWrite, &wake, 1) < 0 && errno == EINTR) {
        }
        m_reader.join();
        m_display = nullptr; // closed by the reader
    }
    if (X11InputHookEvents *events = m_events.release()) {
        // Deleting it drops the calls still queued; removed by its own procedure, it goes once
        // that call has returned (inactive until then).
        if (events->delivering > 0)
            events->deleteLater();
        else
            delete events;
    }
    for (int *fd : {&m_wakeRead, &m_wakeWrite}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    if (m_display) {
        // Installation failed before the reader started: the connection never left this thread.
        if (m_grabbed)
            XUngrabKeyboard(m_display, CurrentTime);
        platformX11::closeDisplay(m_display);
        m_display = nullptr;
    }
    m_grabbed = false;
}

void X11InputHook::readEvents(_XDisplay *dpy, int opcode, int wakeFd, X11InputHookEvents *events,
                              const std::atomic<bool> *serverLost)
{
    const Window root = DefaultRootWindow(dpy);
    bool altDown = false;

    pollfd fds[2] = {{ConnectionNumber(dpy), POLLIN, 0}, {wakeFd, POLLIN, 0}};
    bool hungUp = false;
    for (;;) {
        // A lost server ends the reading; the program ends on Qt's own connection.
        while (!serverLost->load() && XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            // The grab also delivers core key events to this connection; the raw events carry
            // the same keys, so the core ones are simply consumed.
            XGenericEventCookie *cookie = &ev.xcookie;
            if (cookie->type != GenericEvent || cookie->extension != opcode || !XGetEventData(dpy, cookie))
                continue;
            const auto *raw = static_cast<const XIRawEvent *>(cookie->data);
            switch (cookie->evtype) {
            case XI_RawKeyPress:
            case XI_RawKeyRelease: {
                const auto key =
                    WinInputMap::keyEvent(raw->detail, cookie->evtype == XI_RawKeyRelease, &altDown);
                if (key) {
                    QMetaObject::invokeMethod(events, "deliverKey", Qt::QueuedConnection,
                                              Q_ARG(int, key->vkCode), Q_ARG(int, key->scanCode),
                                              Q_ARG(int, key->flags));
                }
                break;
            }
            case XI_RawButtonPress:
            case XI_RawButtonRelease: {
                MouseHookRecord record;
                const int message = WinInputMap::mouseMessage(
                    raw->detail, cookie->evtype == XI_RawButtonPress, &record.mouseData);
                if (message == 0)
                    break;
                Window rootReturn = 0;
                Window child = 0;
                int winX = 0;
                int winY = 0;
                unsigned int buttons = 0;
                XQueryPointer(dpy, root, &rootReturn, &child, &record.x, &record.y, &winX, &winY, &buttons);
                record.time = static_cast<quint32>(raw->time);
                QMetaObject::invokeMethod(events, "deliverMouse", Qt::QueuedConnection, Q_ARG(int, message),
                                          Q_ARG(int, record.x), Q_ARG(int, record.y),
                                          Q_ARG(uint, record.mouseData), Q_ARG(uint, record.flags),
                                          Q_ARG(uint, record.time));
                break;
            }
            default:
                break;
            }
            XFreeEventData(dpy, cookie);
        }
        if (serverLost->load() || hungUp)
            break;
        fds[0].revents = 0;
        fds[1].revents = 0;
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[1].revents != 0)
            break;
        // The server hung up: one more pass hands on the events it sent before and lets Xlib read
        // the end, which notes the loss; the reading ends after it either way.
        hungUp = (fds[0].revents & (POLLHUP | POLLERR)) != 0;
    }
}

#include "x11inputhook.moc"
