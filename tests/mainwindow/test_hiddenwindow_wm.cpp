// The window in the tray while dialogs come and go, under openbox with a tray host (trayer): the
// program started at login (--AutoUp) sits in the tray, the dialogs that open by themselves are
// closed by the user, and the program and its tray icon stay until the tray's Quit.
#include "dappllication.h"
#include "ddatamanager.h"
#include "dmainwidget.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Last: Xlib's macros (None, Bool, Status) would otherwise clash with the headers above.
#include "xwindowstate.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using xwindow::atom;
using xwindow::hasTrayHost;
using xwindow::hasWindowManager;
using xwindow::property32;

qint64 windowPid(Display *d, Window w)
{
    const QVector<unsigned long> pid = property32(d, w, "_NET_WM_PID");
    return pid.isEmpty() ? -1 : qint64(pid.first());
}

bool isViewable(Display *d, Window w)
{
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

QByteArray windowClass(Display *d, Window w)
{
    XClassHint hint{};
    if (!XGetClassHint(d, w, &hint))
        return {};
    QByteArray out = QByteArray(hint.res_class ? hint.res_class : "").toLower();
    XFree(hint.res_name);
    XFree(hint.res_class);
    return out;
}

// The windows of process `pid` the window manager lists (what a task bar or window list shows).
QVector<Window> clientWindowsOf(Display *d, qint64 pid)
{
    QVector<Window> out;
    for (unsigned long w : property32(d, DefaultRootWindow(d), "_NET_CLIENT_LIST")) {
        if (windowPid(d, w) == pid && isViewable(d, w))
            out.append(w);
    }
    return out;
}

// A shown window of process `pid` inside the tray host's window: its docked tray icon.
Window dockedIconOf(Display *d, qint64 pid)
{
    std::function<Window(Window, bool)> walk = [&](Window parent, bool inTray) -> Window {
        Window root = 0, up = 0, *children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(d, parent, &root, &up, &children, &n))
            return 0;
        Window found = 0;
        for (unsigned int i = 0; i < n && !found; ++i) {
            const bool tray = inTray || windowClass(d, children[i]).contains("trayer");
            if (tray && windowPid(d, children[i]) == pid && isViewable(d, children[i]))
                found = children[i];
            else
                found = walk(children[i], tray);
        }
        if (children)
            XFree(children);
        return found;
    };
    return walk(DefaultRootWindow(d), false);
}

// Asks the window manager to close `w`, as its close button or a window list's close does.
void closeThroughWindowManager(Display *d, Window w)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = atom(d, "_NET_CLOSE_WINDOW");
    e.xclient.format = 32;
    e.xclient.data.l[0] = CurrentTime;
    e.xclient.data.l[1] = 2; // from a pager or task bar: the user's request
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
}

QPoint centreOf(Display *d, Window w)
{
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), a.width / 2, a.height / 2, &x, &y, &child);
    return {x, y};
}

// True once the window shows more than a plain background on the screen: its program has painted it.
bool painted(Display *d, Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.width < 1 || a.height < 1)
        return false;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QImage image = screen->grabWindow(0, x, y, a.width, a.height).toImage();
    QSet<QRgb> colours;
    for (int row = 0; row < image.height() && colours.size() <= 2; row += 4)
        for (int column = 0; column < image.width() && colours.size() <= 2; column += 4)
            colours.insert(image.pixel(column, row));
    return colours.size() > 2;
}

// The whole screen, for a look.
void saveScreen(const QString &name)
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QStringLiteral(TL_SHOT_DIR "/%1.png").arg(name));
}

bool waitUntil(const std::function<bool()> &condition, int ms)
{
    return QTest::qWaitFor(condition, ms);
}

// True while a menu of the program with process `pid` is open on the screen.
bool menuOpen(Display *d, qint64 pid)
{
    const Atom popupMenu = atom(d, "_NET_WM_WINDOW_TYPE_POPUP_MENU");
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
        return false;
    bool open = false;
    for (unsigned int i = 0; i < count && !open; ++i) {
        open = windowPid(d, children[i]) == pid && isViewable(d, children[i]) &&
               property32(d, children[i], "_NET_WM_WINDOW_TYPE").contains(popupMenu);
    }
    if (children)
        XFree(children);
    return open;
}

class HiddenWindowWm : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_display = XOpenDisplay(nullptr);
        ASSERT_NE(s_display, nullptr);
        if (!hasWindowManager(s_display)) {
            s_wm = new QProcess;
            s_wm->start(QStringLiteral("openbox"), QStringList{QStringLiteral("--sm-disable")});
            ASSERT_TRUE(s_wm->waitForStarted(testenv::kMustHappenMs))
                << "openbox is needed (scripts/deps.sh installs it)";
            ASSERT_TRUE(waitUntil([] { return hasWindowManager(s_display); }, testenv::kMustHappenMs));
        }
        ASSERT_FALSE(hasTrayHost(s_display)) << "the test brings its own tray host";
        s_tray = new QProcess;
        s_tray->start(QStringLiteral("trayer"),
                      QStringList{"--edge", "top", "--align", "right", "--widthtype", "request", "--height",
                                  "32", "--SetDockType", "true"});
        ASSERT_TRUE(s_tray->waitForStarted(testenv::kMustHappenMs))
            << "trayer is needed (scripts/deps.sh installs it)";
        ASSERT_TRUE(waitUntil([] { return hasTrayHost(s_display); }, testenv::kMustHappenMs));
    }
    static void TearDownTestSuite()
    {
        for (QProcess **p : {&s_tray, &s_wm}) {
            if (!*p)
                continue;
            (*p)->terminate();
            (*p)->waitForFinished(5000);
            delete *p;
            *p = nullptr;
        }
        if (s_display)
            XCloseDisplay(s_display);
        s_display = nullptr;
    }

    static Display *s_display;
    static QProcess *s_wm;
    static QProcess *s_tray;
};

Display *HiddenWindowWm::s_display = nullptr;
QProcess *HiddenWindowWm::s_wm = nullptr;
QProcess *HiddenWindowWm::s_tray = nullptr;

// The program as it starts at login, in a home of its own.
struct LoginStart
{
    QTemporaryDir home;
    QProcess proc;
    QString output;

    QString settingsFile() const
    {
        return home.path() + QStringLiteral("/.local/share/tidelumen/UserConfig/QuelmoConfig.ini");
    }
    void start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("TIDELUMEN_SIMULATE"), QStringLiteral("TL87"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The tray must be the X one the test started, not one on a session bus.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        // The start-up's steps ("main window hidden") are debug lines.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tidelumen.*.debug=true"));
        QDir().mkpath(home.path() + QStringLiteral("/runtime"));
        QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        proc.setProcessEnvironment(env);
        proc.setProcessChannelMode(QProcess::MergedChannels);
        proc.start(QStringLiteral(TL_EXECUTABLE), QStringList{QStringLiteral("--AutoUp")});
    }
    bool running()
    {
        output += QString::fromLocal8Bit(proc.readAll());
        return proc.state() == QProcess::Running;
    }
    ~LoginStart()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(5000);
        }
    }
};

TEST_F(HiddenWindowWm, DialogsClosedWhileInTheTrayLeaveTheProgramRunning)
{
    struct Case
    {
        const char *name;
        const char *shot; // picture names
        // Prepares the home before the start.
        std::function<void(LoginStart &)> prepare;
        // The dialogs that open by themselves while the window is in the tray. The firmware offer
        // of a first start after an install or upgrade is not one of them: it opens over the
        // window once the user brings the window back.
        int dialogs;
        // How the user ends the program afterwards: the tray's Quit, or the window brought back
        // from the tray and closed through the window manager (Alt+F4, the window menu).
        bool quitFromTray;
    };
    const Case cases[] = {
        // The first login after an install or upgrade: the firmware offer waits for the window.
        {"first login after an install", "firstlogin",
         [](LoginStart &s) {
             QDir().mkpath(QFileInfo(s.settingsFile()).path());
             QFile f(s.settingsFile());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[AutoStart]\nisAutoStart=true\n");
         },
         0, true},
        // A damaged settings file: its notice; the firmware offer (the recorded version went with
        // the file) waits for the window.
        {"damaged settings file", "damagedsettings",
         [](LoginStart &s) {
             QDir().mkpath(QFileInfo(s.settingsFile()).path());
             QFile f(s.settingsFile());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("\x01\x02 not settings at all\n");
             QDir().mkpath(s.home.path() + QStringLiteral("/.config/autostart"));
             QFile entry(s.home.path() + QStringLiteral("/.config/autostart/tidelumen.desktop"));
             ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
             entry.write("[Desktop Entry]\nType=Application\nName=tidelumen\nExec=tidelumen --AutoUp\n");
         },
         1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LoginStart s;
        ASSERT_TRUE(s.home.isValid());
        c.prepare(s);
        s.start();
        ASSERT_TRUE(s.proc.waitForStarted(10000));
        const qint64 pid = s.proc.processId();
        ASSERT_TRUE(waitUntil([&] { return !s.running() || s.output.contains("main window hidden"); }, 30000))
            << s.output.toStdString();
        ASSERT_TRUE(waitUntil([&] { return !s.running() || dockedIconOf(s_display, pid) != 0; },
                              testenv::kMustHappenMs))
            << "the tray icon never docked\n"
            << s.output.toStdString();

        for (int closed = 0; closed < c.dialogs; ++closed) {
            SCOPED_TRACE(testing::Message() << "dialog " << closed + 1);
            QVector<Window> shown;
            ASSERT_TRUE(waitUntil(
                [&] {
                    shown = clientWindowsOf(s_display, pid);
                    return !s.running() || !shown.isEmpty();
                },
                30000))
                << "no dialog came\n"
                << s.output.toStdString();
            ASSERT_TRUE(s.running()) << s.output.toStdString();
            // Painted, for the picture.
            ASSERT_TRUE(waitUntil([&] { return painted(s_display, shown.first()); }, testenv::kMustHappenMs));
            if (closed == 0)
                saveScreen(QStringLiteral("tray-dialog-%1").arg(QLatin1String(c.shot)));
            closeThroughWindowManager(s_display, shown.first());
            ASSERT_TRUE(
                waitUntil([&] { return !isViewable(s_display, shown.first()); }, testenv::kMustHappenMs));
            // The program must not end: a quit would have taken effect within this time.
            QTest::qWait(1500);
            EXPECT_TRUE(s.running()) << "the program ended when a dialog was closed; exit code "
                                     << s.proc.exitCode() << "\n"
                                     << s.output.toStdString();
            ASSERT_TRUE(s.running());
            EXPECT_NE(dockedIconOf(s_display, pid), Window(0)) << "the tray icon is gone";
        }
        ASSERT_TRUE(waitUntil(
            [&] { return !s.running() || s.output.contains("update offered once the window is shown"); },
            30000))
            << s.output.toStdString();
        EXPECT_TRUE(clientWindowsOf(s_display, pid).isEmpty())
            << "the window stays in the tray, and no offer opens alone on the desktop";
        saveScreen(QStringLiteral("tray-after-dialog-%1").arg(QLatin1String(c.shot)));

        const QPoint icon = centreOf(s_display, dockedIconOf(s_display, pid));
        XTestFakeMotionEvent(s_display, -1, icon.x(), icon.y(), CurrentTime);
        {
            // The user brings the window back with a click on the icon: the offer opens over it.
            XTestFakeButtonEvent(s_display, 1, True, CurrentTime);
            XTestFakeButtonEvent(s_display, 1, False, CurrentTime);
            XFlush(s_display);
            Window offer = 0;
            ASSERT_TRUE(waitUntil(
                [&] {
                    const QVector<Window> shown = clientWindowsOf(s_display, pid);
                    offer = 0;
                    for (Window w : shown) {
                        if (!property32(s_display, w, "WM_TRANSIENT_FOR").isEmpty())
                            offer = w;
                    }
                    return !s.running() || (shown.size() == 2 && offer != 0);
                },
                30000))
                << "the window came back without the firmware offer\n"
                << s.output.toStdString();
            ASSERT_TRUE(waitUntil([&] { return painted(s_display, offer); }, testenv::kMustHappenMs));
            saveScreen(QStringLiteral("tray-shown-offer-%1").arg(QLatin1String(c.shot)));
            closeThroughWindowManager(s_display, offer);
            ASSERT_TRUE(waitUntil([&] { return !isViewable(s_display, offer); }, testenv::kMustHappenMs));
            ASSERT_TRUE(s.running()) << s.output.toStdString();
        }
        if (c.quitFromTray) {
            // A right click on the icon, then the menu's Q.
            XTestFakeButtonEvent(s_display, 3, True, CurrentTime);
            XTestFakeButtonEvent(s_display, 3, False, CurrentTime);
            XFlush(s_display);
            ASSERT_TRUE(
                waitUntil([&] { return !s.running() || menuOpen(s_display, pid); }, testenv::kMustHappenMs))
                << "the tray icon's menu did not open\n"
                << s.output.toStdString();
            const KeyCode q = XKeysymToKeycode(s_display, XK_q);
            XTestFakeKeyEvent(s_display, q, True, CurrentTime);
            XTestFakeKeyEvent(s_display, q, False, CurrentTime);
            XFlush(s_display);
        } else {
            XTestFakeButtonEvent(s_display, 1, True, CurrentTime);
            XTestFakeButtonEvent(s_display, 1, False, CurrentTime);
            XFlush(s_display);
            QVector<Window> shown;
            ASSERT_TRUE(waitUntil(
                [&] {
                    shown = clientWindowsOf(s_display, pid);
                    return !s.running() || !shown.isEmpty();
                },
                testenv::kMustHappenMs))
                << "a click on the tray icon did not bring the window back";
            closeThroughWindowManager(s_display, shown.first());
        }
        ASSERT_TRUE(s.proc.waitForFinished(15000)) << "the program did not end";
        EXPECT_EQ(s.proc.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(s.proc.exitCode(), 0);
    }
}

// The keyboard service's failure notice, which opens at start whether or not the window is shown.
TEST_F(HiddenWindowWm, ServiceFailureNoticeClosedWhileInTheTrayLeavesTheProgramRunning)
{
    ASSERT_NE(DAppllication::instance(), nullptr) << "runs under the program's application object";
    const DMainWidget::SdkInit failing{[] { return 0; }, [] { return -1; }, [] { return 0; }};
    DMainWidget window(nullptr, failing);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kMustHappenMs));
    ASSERT_TRUE(window.hasTrayIcon());
    window.hideToTray();
    ASSERT_FALSE(window.isVisible());

    // The notice is closed from inside the program's event loop, where the program would end.
    int closes = 0;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = window.findChild<QMessageBox *>(QStringLiteral("sdkFailureMessage"));
        if (box && box->isVisible()) {
            box->close();
            ++closes;
        }
    });
    poll.start();
    bool iconShown = false;
    QTimer::singleShot(5000, [&] {
        iconShown = window.trayIcon()->isVisible();
        QCoreApplication::exit(7);
    });
    const int code = QCoreApplication::exec();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(code, 7) << "the program ended when the notice was closed";
    EXPECT_TRUE(iconShown);
}

} // namespace
