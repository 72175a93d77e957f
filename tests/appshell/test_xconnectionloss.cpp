// The program loses its X server (a logout, a crashed server) while a simulated keyboard streams
// its light: it ends without a crash dump and without a sanitizer report, whenever that happens.
#include "privatexserver.h"
#include "testenv.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Takes the server away at once, as a crash or a lost session does, then removes the lock file
// and socket it had no time to remove itself: left behind, they make every other X server started
// on this machine meanwhile take over a display that another may be taking over too.
void killServer(QProcess &server, const QString &display)
{
    const qint64 pid = server.processId();
    server.kill();
    server.waitForFinished(10000);
    const QString number = display.mid(1);
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(number));
    if (lock.open(QIODevice::ReadOnly) && lock.readAll().trimmed().toLongLong() == pid) {
        lock.close();
        QFile::remove(QStringLiteral("/tmp/.X11-unix/X%1").arg(number));
        lock.remove();
    }
}

// Whether some client has made a window on the display: the program's toolkit makes its own as
// soon as it has connected, before any of the program's windows.
bool hasClientWindows(const QString &display)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"),
               {QStringLiteral("-display"), display, QStringLiteral("-root"), QStringLiteral("-children")});
    if (!info.waitForFinished(10000) || info.exitCode() != 0)
        return false;
    const QByteArray out = info.readAllStandardOutput();
    return out.contains(" child") && !out.contains(" 0 children");
}

// Waits until the program has connected to its X server, however slowly it starts on this machine.
bool waitUntilConnected(QProcess &program, const QString &display)
{
    for (int waited = 0; waited < 120000; waited += 50) {
        if (program.state() != QProcess::Running)
            return false;
        if (hasClientWindows(display))
            return true;
        // Another process's windows on the server: X tells this client nothing of them, so polled.
        QTest::qWait(50);
    }
    return false;
}

// A program that ended before reaching a server that was there all along, because Qt could not
// use the server's display: other X servers come and go on this machine, and a display can be
// taken over between the server's start and the program's. Not a fault of the program's; anything
// else that ends it early is one.
bool couldNotReachItsServer(const QProcess &program, const QByteArray &errors)
{
    return program.state() == QProcess::NotRunning && errors.contains("could not connect to display") &&
           errors.contains("no Qt platform plugin could be initialized") && !errors.contains("Sanitizer") &&
           !errors.contains("runtime error");
}

// Every thread's stack of a program that did not end, for the failure's message: gdb's, where it
// is installed (it is no dependency of the tests), or nothing.
QString threadStacks(qint64 pid)
{
    QProcess gdb;
    gdb.start(QStringLiteral("gdb"), {QStringLiteral("-batch"), QStringLiteral("-p"), QString::number(pid),
                                      QStringLiteral("-ex"), QStringLiteral("thread apply all bt 30")});
    if (!gdb.waitForFinished(60000))
        return QString();
    return QString::fromLocal8Bit(gdb.readAllStandardOutput()).right(30000);
}

// The first crash dump's text (the signal and the crashed thread's stack), for the failure's message.
QString dumpText(const QDir &folder, const QStringList &dumps)
{
    if (dumps.isEmpty())
        return QString();
    QFile dump(folder.filePath(dumps.first()));
    return dump.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(dump.read(20000)) : QString();
}

// A home of its own for one start of the program.
std::unique_ptr<QTemporaryDir> makeHome()
{
    auto home = std::make_unique<QTemporaryDir>();
    for (const char *sub : {"/.config", "/.local/share", "/.cache", "/runtime"})
        QDir().mkpath(home->path() + QLatin1String(sub));
    QFile::setPermissions(home->path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return home;
}

QProcessEnvironment privateEnvironment(const QString &home, const QString &display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

// A display that cannot be reached at start (none there, or gone while Qt sets up its connection):
// the program ends with Qt's message and status 1, and leaves no crash dump behind.
TEST(XConnectionLoss, ADisplayThatCannotBeReachedEndsTheStartWithoutADump)
{
    const std::unique_ptr<QTemporaryDir> home = makeHome();
    ASSERT_TRUE(home->isValid());
    QProcess program;
    // No server listens on this display number.
    QProcessEnvironment env = privateEnvironment(home->path(), QStringLiteral(":1999"));
    env.insert(QStringLiteral("TIDELUMEN_SIMULATE"), QStringLiteral("TL87"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TL_EXECUTABLE), QStringList());
    ASSERT_TRUE(program.waitForStarted(testenv::kMustHappenMs));
    ASSERT_TRUE(program.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.right(4000).toStdString();
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(errors.contains(QLatin1String("could not connect to display"))) << errors.toStdString();
    const QStringList dumps = QDir(home->path() + QStringLiteral("/.local/share/tidelumen/dump"))
                                  .entryList({QStringLiteral("*.dmp")});
    EXPECT_TRUE(dumps.isEmpty()) << dumps.join(' ').toStdString();
}

TEST(XConnectionLoss, TheProgramEndsWithoutACrashWhenItsXServerGoes)
{
    constexpr int kRuns = 20;
    int ended = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        // The program must reach its server before it can lose it. A display Qt could not use at
        // all is given another server and home (a few times); a start that ends in any other way
        // fails.
        std::unique_ptr<QTemporaryDir> home;
        std::unique_ptr<QProcess> server;
        std::unique_ptr<QProcess> program;
        std::vector<std::unique_ptr<QProcess>> unusable;
        QString display;
        for (int attempt = 0;; ++attempt) {
            home = makeHome();
            ASSERT_TRUE(home->isValid());
            server = std::make_unique<QProcess>();
            display = privatexserver::start(*server);
            ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";
            program = std::make_unique<QProcess>();
            QProcessEnvironment env = privateEnvironment(home->path(), display);
            env.insert(QStringLiteral("TIDELUMEN_SIMULATE"), QStringLiteral("TL87"));
            program->setProcessEnvironment(env);
            program->start(QStringLiteral(TL_EXECUTABLE), QStringList());
            ASSERT_TRUE(program->waitForStarted(testenv::kMustHappenMs));
            if (waitUntilConnected(*program, display))
                break;
            program->waitForFinished(60000);
            const QByteArray errors = program->readAllStandardError();
            ASSERT_TRUE(attempt < 2 && couldNotReachItsServer(*program, errors))
                << "the program ended before reaching its X server " << display.toStdString() << "\n"
                << errors.right(4000).toStdString();
            qWarning().noquote() << "the program could not use display" << display
                                 << "; another server is started";
            // Kept until the run ends, so that the next server gets another display.
            unusable.push_back(std::move(server));
        }
        for (const std::unique_ptr<QProcess> &other : unusable) {
            other->terminate();
            other->waitForFinished(10000);
        }

        // From the middle of the start-up to well after the light has been streaming for a while.
        QTest::qWait(run * 250);
        killServer(*server, display);

        ASSERT_TRUE(program->waitForFinished(60000)) << "the program hangs without its X server\n"
                                                     << threadStacks(program->processId()).toStdString();
        const QString errors = QString::fromLocal8Bit(program->readAllStandardError());
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << errors.right(4000).toStdString();
        EXPECT_FALSE(errors.contains(QLatin1String("Sanitizer")) ||
                     errors.contains(QLatin1String("runtime error")))
            << errors.right(4000).toStdString();
        const QDir dumpFolder(home->path() + QStringLiteral("/.local/share/tidelumen/dump"));
        const QStringList dumps = dumpFolder.entryList({QStringLiteral("*.dmp")});
        EXPECT_TRUE(dumps.isEmpty()) << dumps.join(' ').toStdString() << "\n"
                                     << dumpText(dumpFolder, dumps).toStdString();
        if (program->exitStatus() == QProcess::NormalExit)
            ++ended;
    }
    EXPECT_EQ(ended, kRuns);
}

// The X server goes while firmware is being written: the write ends, the process ends cleanly, and
// the keyboard is left in its boot loader for the next start to finish.
TEST(XConnectionLoss, AFirmwareWriteEndsCleanlyWhenTheXServerGoes)
{
    for (int delayMs : {0, 300, 800}) {
        SCOPED_TRACE(delayMs);
        // As above: a display Qt could not use at all is given another server and home.
        std::unique_ptr<QTemporaryDir> home;
        std::unique_ptr<QProcess> server;
        std::unique_ptr<QProcess> child;
        std::vector<std::unique_ptr<QProcess>> unusable;
        QString display;
        for (int attempt = 0;; ++attempt) {
            home = makeHome();
            ASSERT_TRUE(home->isValid());
            ASSERT_TRUE(QDir().mkpath(home->path() + QStringLiteral("/keyboards")));
            server = std::make_unique<QProcess>();
            display = privatexserver::start(*server);
            ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";
            child = std::make_unique<QProcess>();
            QProcessEnvironment env = privateEnvironment(home->path(), display);
            env.insert(QStringLiteral("TIDELUMEN_SIMULATE"), QStringLiteral("TL87"));
            env.insert(QStringLiteral("TIDELUMEN_SIMULATE_STATE"),
                       home->path() + QStringLiteral("/keyboards"));
            child->setProcessEnvironment(env);
            child->start(QStringLiteral(TL_UPDATE_CHILD), {QStringLiteral("TL87")});
            ASSERT_TRUE(child->waitForStarted(testenv::kMustHappenMs));
            QByteArray said;
            while (!said.contains("writing") && child->state() == QProcess::Running &&
                   child->waitForReadyRead(120000))
                said += child->readAllStandardOutput();
            if (said.contains("writing"))
                break;
            child->waitForFinished(60000);
            const QByteArray errors = child->readAllStandardError();
            ASSERT_TRUE(attempt < 2 && couldNotReachItsServer(*child, errors))
                << "the update never started writing\n"
                << errors.right(4000).toStdString();
            qWarning().noquote() << "the update could not use display" << display
                                 << "; another server is started";
            unusable.push_back(std::move(server));
        }
        for (const std::unique_ptr<QProcess> &other : unusable) {
            other->terminate();
            other->waitForFinished(10000);
        }

        // The server dies at the moment the case names (before, during or after the write).
        QTest::qWait(delayMs);
        killServer(*server, display);
        ASSERT_TRUE(child->waitForFinished(60000)) << "the write held the process";
        const QString errors = QString::fromLocal8Bit(child->readAllStandardError());
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit) << errors.right(4000).toStdString();
        EXPECT_FALSE(errors.contains(QLatin1String("Sanitizer")) ||
                     errors.contains(QLatin1String("runtime error")))
            << errors.right(4000).toStdString();
        EXPECT_TRUE(QFile::exists(home->path() + QStringLiteral("/keyboards/TL87.bootloader")));
    }
}

} // namespace
