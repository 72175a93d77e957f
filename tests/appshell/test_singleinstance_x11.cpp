// The single instance on an X server without a window manager: a second launch while the first
// hangs says so and ends, and a second launch while the first shows a modal dialog leaves that
// dialog on top of the raised window; a local process that connects to the instance's socket and
// says nothing does not stop the window from answering.
#include "launch.h"
#include "testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Last: Xlib's macros (None, Bool, ...) would clash with the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The program on the test's X server, with a home of its own.
QProcessEnvironment environment(const QString &home, const QString &keyboards = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert("HOME", home);
    env.insert("LC_ALL", "C.UTF-8");
    if (!keyboards.isEmpty())
        env.insert("TIDELUMEN_SIMULATE", keyboards);
    if (!env.contains("ASAN_OPTIONS"))
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
    return env;
}

struct DisplayCloser
{
    void operator()(Display *d) const { XCloseDisplay(d); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// The top-level windows named `title`, by their place in the stacking order (bottom first);
// -1 when none is mapped.
int stackingPlace(Display *display, const char *title)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return -1;
    int place = -1;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        char *name = nullptr;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
            XFetchName(display, children[i], &name) && name) {
            if (qstrcmp(name, title) == 0)
                place = static_cast<int>(i);
            XFree(name);
        }
    }
    XFree(children);
    return place;
}

// A mapped top-level window of process `pid` (its _NET_WM_PID), 0 when there is none.
Window windowOf(Display *display, qint64 pid)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        XWindowAttributes a;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
            XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &items, &after, &data) == Success &&
            data) {
            if (items == 1 && *reinterpret_cast<unsigned long *>(data) == static_cast<unsigned long>(pid))
                found = children[i];
            XFree(data);
        }
    }
    XFree(children);
    return found;
}

// Asks `window` whether its program answers (_NET_WM_PING, answered by the program's GUI thread to
// the root window) and waits for the answer carrying `serial`; false when none came. The root's
// structure and substructure must be selected.
bool answersPing(Display *display, Window window, long serial)
{
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = window;
    ping.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    ping.xclient.format = 32;
    const Atom pingAtom = XInternAtom(display, "_NET_WM_PING", False);
    ping.xclient.data.l[0] = static_cast<long>(pingAtom);
    ping.xclient.data.l[1] = serial;
    ping.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &ping);
    XFlush(display);
    bool answered = false;
    return QTest::qWaitFor(
        [&] {
            while (!answered && XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                answered = event.type == ClientMessage &&
                           event.xclient.data.l[0] == static_cast<long>(pingAtom) &&
                           event.xclient.data.l[1] == serial;
            }
            return answered;
        },
        testenv::kMustHappenMs);
}

// A local client of the instance's socket that says nothing (a plain socket: the test's own event
// loop plays no part in it).
class StrayClient
{
public:
    explicit StrayClient(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, name.constData(), sizeof(address.sun_path) - 1);
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        m_connected =
            m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    }
    ~StrayClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool connected() const { return m_connected; }
    // The program has answered or let the client go (something to read, or the end).
    bool heardBack(int ms = 0) const
    {
        pollfd p{m_fd, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
};

} // namespace

TEST(SingleInstanceX11, AStrayLocalConnectionDoesNotFreezeTheWindow)
{
    QTemporaryDir home;
    QTemporaryDir runtime; // private to the user, so the instance's socket lies in it
    QProcessEnvironment env = environment(home.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    Launch first({}, env, {}, QStringLiteral("xcb"));
    ASSERT_TRUE(first.waitFor("main window shown")) << first.output.toStdString();
    DisplayPtr display(XOpenDisplay(nullptr));
    ASSERT_TRUE(display);
    Window window = 0;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (window = windowOf(display.get(), first.proc.processId())) != 0; },
                        testenv::kMustHappenMs));
    XSelectInput(display.get(), DefaultRootWindow(display.get()),
                 StructureNotifyMask | SubstructureNotifyMask);
    long serial = 1;
    ASSERT_TRUE(answersPing(display.get(), window, serial++)) << "the window answers at all";
    const QStringList sockets = QDir(runtime.path()).entryList({QStringLiteral("*.socket")}, QDir::System);
    ASSERT_EQ(sockets.size(), 1) << sockets.join(' ').toStdString();

    // Another process of the user connects and says nothing. The window goes on answering while
    // that client waits for its answer: twice in a row after the connection, before the program
    // answers the client (it does after a second of silence). A machine too loaded for two
    // answers within that second gets another try; a GUI thread that waits on the client never
    // answers in between.
    bool answeredWhileWaiting = false;
    for (int attempt = 0; attempt < 5 && !answeredWhileWaiting; ++attempt) {
        StrayClient stray(runtime.filePath(sockets.front()));
        ASSERT_TRUE(stray.connected()) << std::strerror(errno);
        const bool twice =
            answersPing(display.get(), window, serial++) && answersPing(display.get(), window, serial++);
        answeredWhileWaiting = twice && !stray.heardBack();
        // The program answers the silent client in the end.
        EXPECT_TRUE(QTest::qWaitFor([&] { return stray.heardBack(); }, testenv::kMustHappenMs));
    }
    EXPECT_TRUE(answeredWhileWaiting);
    EXPECT_TRUE(answersPing(display.get(), window, serial++));
    EXPECT_EQ(first.proc.state(), QProcess::Running);
}

TEST(SingleInstanceX11, ASecondLaunchWhileTheFirstHangsSaysSoAndEnds)
{
    QTemporaryDir home;
    Launch first({}, environment(home.path()), {}, QStringLiteral("xcb"));
    ASSERT_TRUE(first.waitFor("main window shown")) << first.output.toStdString();
    ::kill(static_cast<pid_t>(first.proc.processId()), SIGSTOP); // hangs

    Launch second({}, environment(home.path()), {}, QStringLiteral("xcb"));
    ASSERT_TRUE(second.waitFor("tidelumen: Tidelumen is already running but does not answer", 120000))
        << second.output.toStdString();
    EXPECT_FALSE(second.output.contains("main window shown"));
    // The box waits for the user, who confirms it.
    DisplayPtr display(XOpenDisplay(nullptr));
    ASSERT_TRUE(display);
    Window box = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (box = windowOf(display.get(), second.proc.processId())) != 0; },
                                testenv::kMustHappenMs));
    // The user closes it (its window's close button: the window manager's message, sent by hand
    // where there is none).
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            XEvent close{};
            close.xclient.type = ClientMessage;
            close.xclient.window = box;
            close.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
            close.xclient.format = 32;
            close.xclient.data.l[0] =
                static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
            close.xclient.data.l[1] = CurrentTime;
            XSendEvent(display.get(), box, False, NoEventMask, &close);
            XFlush(display.get());
            return second.proc.waitForFinished(1000);
        },
        testenv::kMustHappenMs));
    EXPECT_EQ(second.proc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.proc.exitCode(), 1);
}

TEST(SingleInstanceX11, RaisingTheWindowKeepsItsModalDialogOnTop)
{
    QTemporaryDir home;
    // A first start with a keyboard whose firmware is older opens the update offer by itself.
    Launch first({}, environment(home.path(), QStringLiteral("TL87")), {}, QStringLiteral("xcb"));
    ASSERT_TRUE(first.waitFor("update offered")) << first.output.toStdString();
    DisplayPtr display(XOpenDisplay(nullptr));
    ASSERT_TRUE(display);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return stackingPlace(display.get(), "Update Firmware") >
                       stackingPlace(display.get(), "Tidelumen") &&
                   stackingPlace(display.get(), "Tidelumen") >= 0;
        },
        testenv::kMustHappenMs));

    Launch second({}, environment(home.path()), {}, QStringLiteral("xcb"));
    ASSERT_TRUE(second.proc.waitForFinished(90000));
    EXPECT_EQ(second.proc.exitCode(), 1);
    ASSERT_TRUE(first.waitFor("main window raised")) << first.output.toStdString();
    // Whatever the raise does, the dialog stays above the window it blocks.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000) {
        ASSERT_GT(stackingPlace(display.get(), "Update Firmware"), stackingPlace(display.get(), "Tidelumen"));
        QTest::qWait(100); // samples the stacking for the set two seconds
    }
}
