// The program loses its X server (a logout, a crashed server) while a simulated keyboard streams
// its light: it ends without a crash dump and without a sanitizer report, whenever that happens.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A private X server on a display number it picks itself; empty when none could be started. It
// never resets: the probes below connect and leave while the program starts, and a server resetting
// after the last of them left can turn the program's connection away on a slow machine.
QString startServer(QProcess &server)
{
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                  QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server.waitForStarted(10000))
        return QString();
    QByteArray number;
    while (!number.contains('\n') && server.state() == QProcess::Running && server.waitForReadyRead(10000))
        number += server.readAllStandardOutput();
    number = number.trimmed();
    return number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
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
        QTest::qWait(50);
    }
    return false;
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

TEST(XConnectionLoss, TheProgramEndsWithoutACrashWhenItsXServerGoes)
{
    constexpr int kRuns = 20;
    int ended = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        for (const char *sub : {"/.config", "/.local/share", "/.cache", "/runtime"})
            ASSERT_TRUE(QDir().mkpath(home.path() + QLatin1String(sub)));
        QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QProcess server;
        const QString display = startServer(server);
        ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";

        QProcess program;
        QProcessEnvironment env = privateEnvironment(home.path(), display);
        env.insert(QStringLiteral("TIDELUMEN_SIMULATE"), QStringLiteral("TL87"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TL_EXECUTABLE), QStringList());
        ASSERT_TRUE(program.waitForStarted(10000));
        // Losing the server before ever reaching it is a failed start, not what is tried here.
        ASSERT_TRUE(waitUntilConnected(program, display))
            << program.readAllStandardError().right(4000).toStdString();

        // From the middle of the start-up to well after the light has been streaming for a while.
        QTest::qWait(run * 250);
        server.kill();
        server.waitForFinished(10000);

        ASSERT_TRUE(program.waitForFinished(60000)) << "the program hangs without its X server";
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.right(4000).toStdString();
        EXPECT_FALSE(errors.contains(QLatin1String("Sanitizer")) ||
                     errors.contains(QLatin1String("runtime error")))
            << errors.right(4000).toStdString();
        const QStringList dumps = QDir(home.path() + QStringLiteral("/.local/share/tidelumen/dump"))
                                      .entryList({QStringLiteral("*.dmp")});
        EXPECT_TRUE(dumps.isEmpty()) << dumps.join(' ').toStdString();
        if (program.exitStatus() == QProcess::NormalExit)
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
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        for (const char *sub : {"/.config", "/.local/share", "/.cache", "/runtime", "/keyboards"})
            ASSERT_TRUE(QDir().mkpath(home.path() + QLatin1String(sub)));
        QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcess server;
        const QString display = startServer(server);
        ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";

        QProcess child;
        QProcessEnvironment env = privateEnvironment(home.path(), display);
        env.insert(QStringLiteral("TIDELUMEN_SIMULATE"), QStringLiteral("TL87"));
        env.insert(QStringLiteral("TIDELUMEN_SIMULATE_STATE"), home.path() + QStringLiteral("/keyboards"));
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(TL_UPDATE_CHILD), {QStringLiteral("TL87")});
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray said;
        while (!said.contains("writing") && child.state() == QProcess::Running &&
               child.waitForReadyRead(120000))
            said += child.readAllStandardOutput();
        ASSERT_TRUE(said.contains("writing")) << child.readAllStandardError().right(4000).toStdString();

        QTest::qWait(delayMs);
        server.kill();
        server.waitForFinished(10000);
        ASSERT_TRUE(child.waitForFinished(60000)) << "the write held the process";
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << errors.right(4000).toStdString();
        EXPECT_FALSE(errors.contains(QLatin1String("Sanitizer")) ||
                     errors.contains(QLatin1String("runtime error")))
            << errors.right(4000).toStdString();
        EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("/keyboards/TL87.bootloader")));
    }
}

} // namespace
