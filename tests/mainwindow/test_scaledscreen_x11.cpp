// A screen with less room than the window needs: 1920x1080 at a scale factor of 2 leaves
// 960x540. The window and its large dialogs fit the screen with their content scrolling, and every
// title-bar button lies on the screen and works under a window manager, clicked through X.
//
// The scale factor is read when the application starts, so the checks run in a child of this
// test program on an X server of that size that the parent starts.
#include "appversion.h"
#include "dmacropage.h"
#include "dseniorkeyspage.h"
#include "dsettingsdia.h"
#include "privatexserver.h"
#include "simulatedwindow.h"
#include "testenv.h"

#include <QAbstractButton>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// Last: Xlib's macros (None, Bool, Status) would otherwise clash with the headers above.
#include "xwindowstate.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr const char *kChildVariable = "TL_SCALED_SCREEN_CHILD";

bool isChild()
{
    return qEnvironmentVariableIsSet(kChildVariable);
}

// A left click through X at a point in device-independent pixels of `screen`.
void clickThroughX(Display *d, const QScreen *screen, const QPoint &point)
{
    const QPoint device = (point - screen->geometry().topLeft()) * screen->devicePixelRatio();
    XTestFakeMotionEvent(d, -1, device.x(), device.y(), CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
}

QRect globalRect(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// What the window manager has made of `window`, as the screen shows it: IconicState once it has
// taken it off the screen, NormalState while it shows it (its WM_STATE), WithdrawnState before it
// manages the window at all.
long shownState(Display *d, unsigned long window)
{
    const long state = xwindow::wmState(d, window);
    XWindowAttributes attributes;
    if (state == NormalState &&
        (!XGetWindowAttributes(d, window, &attributes) || attributes.map_state != IsViewable))
        return WithdrawnState;
    return state;
}

// True once a window manager has taken the screen of `display`: it names its window on the root.
bool windowManagerRuns(const QString &display)
{
    Display *d = XOpenDisplay(display.toLatin1().constData());
    if (!d)
        return false;
    const bool runs = xwindow::hasWindowManager(d);
    XCloseDisplay(d);
    return runs;
}

TEST(ScaledScreenChild, WindowAndTitleBarButtonsOnScreen)
{
    if (!isChild())
        GTEST_SKIP() << "runs as the child of ScaledScreen.FitsAndEveryTitleBarButtonWorks";
    Display *display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect room = screen->availableGeometry();
    ASSERT_EQ(room.size(), QSize(960, 540)) << "1920x1080 at scale 2";

    // This version was run before: no firmware offer opens over the window while it is clicked.
    {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/UserConfig");
        QDir().mkpath(folder);
        QSettings user(folder + QStringLiteral("/QuelmoConfig.ini"), QSettings::IniFormat);
        user.setValue(QStringLiteral("oldVersion/VersionInfo"), appversion::text());
    }
    // A magnetic keyboard, whose device page offers the advanced keys as well as the macros.
    SimulatedMainWindow sim("TL68HE");
    DMainWidget &window = sim.window();
    // Shown, given the focus by the window manager, and the keyboard open in it.
    ASSERT_TRUE(sim.open());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testenv::kMustHappenMs));
    screen->grabWindow(0).save(QStringLiteral(TL_SHOT_DIR "/scaled-screen-main.png"));
    EXPECT_TRUE(room.contains(window.frameGeometry()))
        << "window " << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " at "
        << window.frameGeometry().x() << "," << window.frameGeometry().y();
    auto button = [&](const char *name) { return window.findChild<QPushButton *>(QLatin1String(name)); };
    for (const char *name : {"pushButton_Setting", "pushButton_Min", "pushButton_Max", "pushButton_Close"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(button(name), nullptr);
        EXPECT_TRUE(button(name)->isVisible());
        EXPECT_TRUE(room.contains(globalRect(button(name)))) << "off the screen";
    }

    auto *scroll = window.findChild<QScrollArea *>(QStringLiteral("scrollArea_FitScreen"));
    ASSERT_NE(scroll, nullptr) << "the content does not scroll";
    EXPECT_TRUE(scroll->isVisible());

    // Settings: its dialog opens, on the screen.
    clickThroughX(display, screen, globalRect(button("pushButton_Setting")).center());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto *settings = window.findChild<DSettingsDia *>();
            return settings && settings->isVisible();
        },
        testenv::kMustHappenMs));
    auto *settings = window.findChild<DSettingsDia *>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings->isActiveWindow(); }, testenv::kMustHappenMs));
    EXPECT_TRUE(room.contains(settings->frameGeometry()));
    auto *settingsClose = settings->findChild<QPushButton *>(QStringLiteral("pushButton_Close"));
    ASSERT_TRUE(room.contains(globalRect(settingsClose)));
    clickThroughX(display, screen, globalRect(settingsClose).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<DSettingsDia *>() == nullptr; },
                                testenv::kMustHappenMs));

    // Maximise, and back: each click once the window has its new size, where the button then is.
    const QSize normal = window.size();
    clickThroughX(display, screen, globalRect(button("pushButton_Max")).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }, testenv::kMustHappenMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() != normal || normal == room.size(); },
                                testenv::kMustHappenMs));
    clickThroughX(display, screen, globalRect(button("pushButton_Max")).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMaximized(); }, testenv::kMustHappenMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == normal; }, testenv::kMustHappenMs));
    EXPECT_TRUE(room.contains(globalRect(button("pushButton_Close"))));

    // The large dialogs fit too, their close buttons in reach.
    for (int dialog = 0; dialog < 2; ++dialog) {
        QWidget *shown = nullptr;
        if (dialog == 0) {
            auto *macroButton = sim.page->findChild<QToolButton *>(QStringLiteral("toolButton_MacroDialog"));
            ASSERT_TRUE(macroButton && macroButton->isVisible());
            clickThroughX(display, screen, globalRect(macroButton).center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<DMacroPage *>() != nullptr; },
                                        testenv::kMustHappenMs));
            shown = window.findChild<DMacroPage *>();
        } else {
            auto *seniorButton = sim.page->findChild<QToolButton *>(QStringLiteral("toolButton_SeniorKey"));
            ASSERT_TRUE(seniorButton && seniorButton->isVisible());
            clickThroughX(display, screen, globalRect(seniorButton).center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<DSeniorKeysPage *>() != nullptr; },
                                        testenv::kMustHappenMs));
            shown = window.findChild<DSeniorKeysPage *>();
        }
        ASSERT_NE(shown, nullptr);
        SCOPED_TRACE(shown->metaObject()->className());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown, testenv::kMustHappenMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown->isActiveWindow(); }, testenv::kMustHappenMs));
        if (dialog == 0)
            screen->grabWindow(0).save(QStringLiteral(TL_SHOT_DIR "/scaled-screen-macro-editor.png"));
        EXPECT_TRUE(room.contains(shown->frameGeometry()));
        EXPECT_NE(shown->findChild<QScrollArea *>(QStringLiteral("scrollArea_FitScreen")), nullptr);
        QPointer<QWidget> guard = shown;
        auto *close = shown->findChild<QPushButton *>(QStringLiteral("pushButton_Close"));
        ASSERT_TRUE(room.contains(globalRect(close)));
        clickThroughX(display, screen, globalRect(close).center());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return guard.isNull() || !guard->isVisible(); }, testenv::kMustHappenMs));
    }

    // Minimise. Qt calls the window minimised as soon as it has asked for it; the window manager
    // takes it off the screen later. Brought back before that, on a loaded machine the late
    // minimising took it away again under the next click.
    clickThroughX(display, screen, globalRect(button("pushButton_Min")).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }, testenv::kMustHappenMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownState(display, window.winId()) == IconicState; },
                                testenv::kMustHappenMs));
    window.showNormal();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return shownState(display, window.winId()) == NormalState && !window.isMinimized() &&
                   window.isActiveWindow();
        },
        testenv::kMustHappenMs));

    // Close: out of the way (no tray here, so minimised). Clicked once the button is back on the screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return room.contains(globalRect(button("pushButton_Close"))); },
                                testenv::kMustHappenMs));
    clickThroughX(display, screen, globalRect(button("pushButton_Close")).center());
    // The first close without a tray says once that the program keeps running; its button is on
    // the screen too.
    QMessageBox *notice = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            notice = window.findChild<QMessageBox *>(QStringLiteral("noTrayNoticeBox"));
            return notice && notice->isVisible();
        },
        testenv::kMustHappenMs));
    clickThroughX(display, screen, globalRect(notice->button(QMessageBox::Ok)).center());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.isMinimized() || !window.isVisible(); }, testenv::kMustHappenMs));
    XCloseDisplay(display);
}

TEST(ScaledScreen, FitsAndEveryTitleBarButtonWorks)
{
    if (isChild())
        GTEST_SKIP();
    // A private 1920x1080 server that does not reset when its last client leaves: the checks for
    // the window manager connect and leave again, and a window manager connecting during such a
    // reset is turned away.
    QProcess server;
    const QString display = privatexserver::start(server);
    ASSERT_FALSE(display.isEmpty()) << "Xvfb named no display (scripts/deps.sh installs it)";

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    QProcess wm;
    wm.setProcessEnvironment(env);
    wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    ASSERT_TRUE(wm.waitForStarted(testenv::kMustHappenMs))
        << "openbox is needed (scripts/deps.sh installs it)";
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowManagerRuns(display); }, testenv::kMustHappenMs));

    QProcess child;
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ScaledScreenChild.*")});
    ASSERT_TRUE(child.waitForStarted(testenv::kMustHappenMs));
    const bool finished = child.waitForFinished(240000);
    const QByteArray output = child.readAll();
    EXPECT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();

    for (QProcess *p : {&child, &wm, &server}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }
}

} // namespace
