// The X server goes away under connections of our own: they note it, and the process goes on to
// end the way the program chooses (Xlib's own answer is exit() from whichever thread noticed).
#include "hostilefiles.h"
#include "inputhook.h"
#include "privatexserver.h"
#include "testenv.h"

#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <signal.h>
#include <thread>
#include <unistd.h>

#include "serverlosswatch.h"
// Xlib after Qt: its macros clash with Qt names.
#include "x11display.h"

TEST(XServerLoss, OurConnectionsNoteItAndTheProcessGoesOn)
{
    QProcess server;
    const QString display = privatexserver::start(server);
    ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";
    const QByteArray previous = qgetenv("DISPLAY");
    qputenv("DISPLAY", display.toLatin1());

    testenv::WarningWatch watch;
    std::atomic<bool> lost{false};
    Display *own = platformX11::openDisplay(&lost);
    ASSERT_NE(own, nullptr);
    // The capture reads its own connection on a thread of its own.
    std::unique_ptr<InputHook> capture = InputHook::create();
    const bool capturing = capture->installKeyboard([](const InputHookKeyEvent &) { return false; }, false);
    qputenv("DISPLAY", previous);
    ASSERT_TRUE(capturing) << capture->lastError();

    server.kill();
    ASSERT_TRUE(server.waitForFinished(testenv::kMustHappenMs));
    // Meeting the loss: Xlib's default handler would end the test program here.
    XSync(own, False);
    EXPECT_EQ(XPending(own), 0);
    EXPECT_TRUE(lost.load());
    // The capture's reader meets the loss on its own connection too (each connection notes it
    // once). Removing the capture after that still ends the reader and frees the connection: Xlib
    // leaves such a connection locked by the thread that met the loss, and a close from any other
    // thread waited for ever.
    EXPECT_TRUE(QTest::qWaitFor(
        [&watch] { return watch.warnings().filter("connection to the X server was lost").size() >= 2; },
        testenv::kMustHappenMs))
        << watch.warnings().join('\n').toStdString();
    {
        hostilefiles::Watchdog dog("removing the capture after its reader met the lost server",
                                   testenv::kMustHappenMs / 1000);
        capture->remove();
    }
    platformX11::closeDisplay(own);
}

// The program's own end when its X server goes, while its GUI thread is held in a call that never
// returns (Qt's accessibility asking a session bus that went with the server): the watch ends it.
TEST(XServerLoss, TheWatchEndsTheProgramWhileItsMainThreadIsHeld)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QProcess server;
    const QString display = privatexserver::start(server);
    ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";
    const qint64 serverPid = server.processId();
    qputenv("DISPLAY", display.toLatin1());
    EXPECT_EXIT(
        {
            platformX11::ServerLossWatch watch;
            ::kill(static_cast<pid_t>(serverPid), SIGKILL);
            // Held, as the GUI thread was (without the watch the child ends here, with 0).
            std::this_thread::sleep_for(std::chrono::milliseconds(testenv::kMustHappenMs));
            std::exit(0);
        },
        testing::ExitedWithCode(1), "the X server has gone; the program ends");
    server.kill();
    server.waitForFinished(10000);
}
