// Closing to the tray on a real X server with a real window manager: with a tray host the window
// hides and a click on its tray icon brings it back; without one it is minimised, never hidden.
// Also keeps pictures of the chrome in every theme.
#include "ddatamanager.h"
#include "dmainwidget.h"
#include "testenv.h"
#include "windowclicks.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// Last: Xlib's macros (None, Bool, Status) would otherwise clash with the headers above.
#include "xwindowstate.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

using xwindow::describe;
using xwindow::hasTrayHost;
using xwindow::hasWindowManager;
using xwindow::isWithdrawn;

class TrayX11 : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_display = XOpenDisplay(nullptr);
        ASSERT_NE(s_display, nullptr);
        if (!hasWindowManager(s_display)) {
            s_wm = new QProcess;
            s_wm->start(QStringLiteral("openbox"), QStringList());
            ASSERT_TRUE(s_wm->waitForStarted(testenv::kMustHappenMs))
                << "openbox is needed (scripts/deps.sh installs it)";
            ASSERT_TRUE(QTest::qWaitFor([] { return hasWindowManager(s_display); }, testenv::kMustHappenMs));
        }
    }
    static void TearDownTestSuite()
    {
        if (s_wm) {
            s_wm->terminate();
            s_wm->waitForFinished(5000);
            delete s_wm;
            s_wm = nullptr;
        }
        XCloseDisplay(s_display);
    }
    void SetUp() override
    {
        const QString config = DDataManager::getInstance()->userConfigPath();
        QDir(config).removeRecursively();
        QDir().mkpath(config);
    }

    // Starts a tray host on the display and waits until it owns the tray.
    static void startTray(QProcess &tray)
    {
        tray.start(QStringLiteral("trayer"),
                   QStringList{"--edge", "top", "--align", "right", "--widthtype", "request", "--height",
                               "32", "--SetDockType", "true"});
        ASSERT_TRUE(tray.waitForStarted(testenv::kMustHappenMs))
            << "trayer is needed (scripts/deps.sh installs it)";
        ASSERT_TRUE(QTest::qWaitFor([] { return hasTrayHost(s_display); }, testenv::kMustHappenMs));
    }

    static void click(const QPoint &global)
    {
        XTestFakeMotionEvent(s_display, -1, global.x(), global.y(), CurrentTime);
        XTestFakeButtonEvent(s_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(s_display, 1, False, CurrentTime);
        XFlush(s_display);
    }

    static Display *s_display;
    static QProcess *s_wm;
};

Display *TrayX11::s_display = nullptr;
QProcess *TrayX11::s_wm = nullptr;

TEST_F(TrayX11, WithoutATrayTheCloseButtonMinimises)
{
    ASSERT_FALSE(hasTrayHost(s_display)) << "this case needs a display without a tray";
    DMainWidget w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testenv::kMustHappenMs));
    EXPECT_FALSE(w.hasTrayIcon());

    // The chrome in every theme, and maximised, for a look.
    const char *names[] = {"black", "light", "blue", "pink", "other"};
    for (int theme = 0; theme < 5; ++theme) {
        // No control changes the theme (the settings dialog keeps its list hidden).
        w.onChangAppTheme(theme);
        // The theme is set at once; the picture waits only for the updates it posted.
        QCoreApplication::sendPostedEvents();
        w.grab().save(QStringLiteral(TL_SHOT_DIR "/chrome-%1.png").arg(QLatin1String(names[theme])));
    }
    w.onChangAppTheme(0);
    const QSize normal = w.size();
    w.findChild<QPushButton *>("pushButton_Max")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isMaximized(); }, testenv::kMustHappenMs));
    // Pictured once the window has its maximised size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.size() != normal; }, testenv::kMustHappenMs));
    w.grab().save(QStringLiteral(TL_SHOT_DIR "/chrome-maximised.png"));
    w.findChild<QPushButton *>("pushButton_Max")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isMaximized(); }, testenv::kMustHappenMs));

    w.findChild<QPushButton *>("pushButton_Close")->click();
    // The first time, the user is told that the program keeps running; the window goes down once
    // that is dismissed.
    auto *notice = w.findChild<QMessageBox *>("noTrayNoticeBox");
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notice, testenv::kMustHappenMs));
    notice->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isMinimized(); }, testenv::kMustHappenMs));
    EXPECT_TRUE(w.isVisible()) << "without a tray a hidden window could not be reached";
}

TEST_F(TrayX11, CloseToTrayAndBackThroughTheTrayIcon)
{
    QProcess tray;
    ASSERT_NO_FATAL_FAILURE(startTray(tray));
    {
        DMainWidget w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testenv::kMustHappenMs));
        ASSERT_TRUE(w.hasTrayIcon());
        QSystemTrayIcon *icon = w.trayIcon();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !icon->geometry().isEmpty(); }, testenv::kMustHappenMs))
            << "never docked";

        w.findChild<QPushButton *>("pushButton_Close")->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, testenv::kMustHappenMs));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return isWithdrawn(s_display, w.winId()); }, testenv::kMustHappenMs))
            << describe(s_display, w.winId());

        QList<int> activated;
        QObject::connect(
            icon, &QSystemTrayIcon::activated, &w,
            [&activated](QSystemTrayIcon::ActivationReason reason) { activated.append(reason); });
        // The tray maps the icon's window a moment after the icon learns its place, later still on a
        // slow machine: click until the icon answers.
        bool shown = false;
        for (int attempt = 0; attempt < 10 && !shown; ++attempt) {
            click(icon->geometry().center());
            shown = QTest::qWaitFor([&] { return w.isVisible(); }, 1000);
        }
        EXPECT_TRUE(shown) << "activations: " << activated.size();
        EXPECT_FALSE(w.isMinimized());
        ASSERT_GE(activated.size(), 1);
        EXPECT_EQ(activated.first(), int(QSystemTrayIcon::Trigger));
    }
    tray.terminate();
    tray.waitForFinished(5000);
}

// What the tray reports decides: a click or a double click shows the window at normal size, the
// context menu's and other activations leave it hidden.
TEST_F(TrayX11, TrayActivationShowsTheWindowOnlyForAClick)
{
    QProcess tray;
    ASSERT_NO_FATAL_FAILURE(startTray(tray));
    const struct
    {
        QSystemTrayIcon::ActivationReason reason;
        bool shows;
    } rows[] = {{QSystemTrayIcon::Trigger, true},
                {QSystemTrayIcon::DoubleClick, true},
                {QSystemTrayIcon::Context, false},
                {QSystemTrayIcon::MiddleClick, false},
                {QSystemTrayIcon::Unknown, false}};
    {
        DMainWidget w;
        ASSERT_TRUE(w.hasTrayIcon());
        for (const auto &r : rows) {
            w.showMaximized();
            // Should the window not come up, what Qt, the X server and the window manager made of
            // it.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testenv::kMustHappenMs))
                << "before the row of reason " << r.reason << ": visible " << w.isVisible() << ", state "
                << int(w.windowState()) << ", geometry " << w.geometry().width() << "x"
                << w.geometry().height() << "+" << w.geometry().x() << "+" << w.geometry().y() << ", handle "
                << (w.windowHandle() ? "yes" : "no") << ", active window "
                << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                                 : "none")
                << "; on the X server: " << describe(s_display, w.winId()) << ", the test's window manager "
                << (s_wm ? (s_wm->state() == QProcess::Running ? "running" : "ended") : "not the test's");
            ASSERT_TRUE(chooseInTrayMenu(w, "action_Minimize"));
            ASSERT_FALSE(w.isVisible()) << "the tray menu's minimise hides the window";
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return isWithdrawn(s_display, w.winId()); }, testenv::kMustHappenMs))
                << describe(s_display, w.winId());
            // The tray host reports how the user activated the icon; XTEST cannot make each kind.
            emit w.trayIcon()->activated(r.reason);
            EXPECT_EQ(w.isVisible(), r.shows) << r.reason;
            if (r.shows) {
                EXPECT_FALSE(w.isMaximized()) << "a click shows the window at normal size";
            }
        }
    }
    tray.terminate();
    tray.waitForFinished(5000);
}

} // namespace
