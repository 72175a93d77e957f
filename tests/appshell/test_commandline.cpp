// The program as started from a terminal, a session or a service manager: its command line, and
// the signals that end it.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

namespace {

// One start of the real program with a home and a runtime folder of its own, so that whatever it
// writes (settings, the login entry, the single-instance lock) can be listed afterwards.
class ProgramRun
{
public:
    // With `detail`, the program's debug lines too (the tests below read some of them); `sameUser`
    // starts it as the user of an earlier run, with that run's home and runtime folder; `program`
    // is the executable started.
    explicit ProgramRun(const QStringList &args, const QString &keyboards = QString(), bool detail = true,
                        const ProgramRun *sameUser = nullptr,
                        const QString &program = QStringLiteral(TL_EXECUTABLE))
    {
        const QString homePath = sameUser ? sameUser->home.path() : home.path();
        const QString runtimePath = sameUser ? sameUser->runtime.path() : runtime.path();
        ::chmod(QFile::encodeName(runtimePath).constData(), 0700);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TIDELUMEN_SIMULATE",
                                 "TIDELUMEN_SIMULATE_EVENTS", "TIDELUMEN_SIMULATE_STATE"})
            env.remove(QString::fromLatin1(name));
        env.insert("HOME", homePath);
        env.insert("XDG_RUNTIME_DIR", runtimePath);
        env.insert("LC_ALL", "C.UTF-8");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("QT_LOGGING_CONF");
        if (detail)
            env.insert("QT_LOGGING_RULES", "tidelumen.*.debug=true");
        else
            env.remove("QT_LOGGING_RULES");
        // Only how a line is printed: each starts with its level, so a debug line can be told apart.
        env.insert("QT_MESSAGE_PATTERN", "%{type} %{category}: %{message}");
        if (!keyboards.isEmpty())
            env.insert("TIDELUMEN_SIMULATE", keyboards);
        proc.setProcessEnvironment(env);
        proc.start(program, args);
    }
    ~ProgramRun()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(5000);
        }
    }
    // Waits until the log (standard error) holds `text`.
    bool waitForLog(const QString &text, int ms = 120000)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            err += QString::fromLocal8Bit(proc.readAllStandardError());
            if (err.contains(text))
                return true;
            if (proc.state() == QProcess::NotRunning || t.elapsed() > ms)
                return false;
            proc.waitForReadyRead(100);
        }
    }
    bool finish(int ms = 120000)
    {
        const bool ended = proc.state() == QProcess::NotRunning || proc.waitForFinished(ms);
        out += QString::fromLocal8Bit(proc.readAllStandardOutput());
        err += QString::fromLocal8Bit(proc.readAllStandardError());
        return ended;
    }
    // Every file and folder the run left in its home and runtime folder.
    QStringList written() const
    {
        QStringList found;
        for (const QTemporaryDir *dir : {&home, &runtime}) {
            QDirIterator it(dir->path(),
                            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                found << it.next();
        }
        return found;
    }
    std::string dump() const
    {
        return (QStringLiteral("stdout:\n") + out + QStringLiteral("\nstderr:\n") + err.right(6000))
            .toStdString();
    }

    QTemporaryDir home;
    QTemporaryDir runtime;
    QProcess proc;
    QString out;
    QString err;
};

} // namespace

// Help, the version and a mistyped option answer on the terminal and end without a window, the
// single-instance lock or a file; an argument holding "AutoUp" and Qt's own options still start
// the program.
TEST(CommandLine, OptionsAnswerOrStartWithoutWritingWhenTheyAnswer)
{
    const QString version = QStringLiteral("tidelumen " TL_VERSION "\n");
    struct Row
    {
        QStringList args;
        int exitCode; // -1: the program starts and shows its window
        const char *stdoutHas;
        const char *stderrHas;
    };
    const Row rows[] = {
        {{"--help"}, 0, "Usage: tidelumen", nullptr},
        {{"-h"}, 0, "TIDELUMEN_SIMULATE_STATE", nullptr},
        {{"--version"}, 0, nullptr, nullptr},
        {{"-v"}, 0, nullptr, nullptr},
        {{"-platform", "offscreen", "--version"}, 0, nullptr, nullptr},
        {{"--AutoUp", "--help"}, 0, "--AutoUp", nullptr},
        {{"--no-such-option"}, 1, nullptr, "Unknown option '--no-such-option'."},
        {{"--bogus=1"}, 1, nullptr, "Unknown option '--bogus'."},
        {{"-x"}, 1, nullptr, "Unknown option '-x'."},
        {{"foo"}, 1, nullptr, "Unexpected argument 'foo'."},
        {{"-platform", "offscreen", "--AutoUp", "foo"}, 1, nullptr, "Unexpected argument 'foo'."},
        {{"--help", "--bogus"}, 1, nullptr, "Usage: tidelumen"},
        {{"--AutoUp"}, -1, nullptr, nullptr},
        {{"-startAutoUpNow"}, -1, nullptr, nullptr},
        {{"-platform", "offscreen", "-style", "fusion", "-reverse"}, -1, nullptr, nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.args.join(' ').toStdString());
        ProgramRun run(row.args);
        if (row.exitCode == -1) {
            EXPECT_TRUE(run.waitForLog("main window shown")) << run.dump();
            EXPECT_FALSE(run.written().isEmpty()) << "a start writes its settings";
            continue;
        }
        ASSERT_TRUE(run.finish()) << run.dump();
        EXPECT_EQ(run.proc.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.proc.exitCode(), row.exitCode) << run.dump();
        EXPECT_EQ(run.written(), QStringList()) << run.dump();
        EXPECT_FALSE(run.err.contains("main window shown")) << run.dump();
        if (row.args.contains("--version") || row.args.contains("-v")) {
            EXPECT_EQ(run.out, version) << run.dump();
        }
        if (row.stdoutHas) {
            EXPECT_TRUE(run.out.contains(QLatin1String(row.stdoutHas))) << run.dump();
        }
        if (row.stderrHas) {
            EXPECT_TRUE(run.err.contains(QLatin1String(row.stderrHas))) << run.dump();
            EXPECT_TRUE(run.err.contains("Usage: tidelumen")) << "the usage follows the error";
            EXPECT_TRUE(run.out.isEmpty()) << run.dump();
        }
    }
}

// Logout (SIGHUP), `systemctl --user stop` (SIGTERM) and Ctrl+C (SIGINT) end the program the
// way Quit does: the keyboard is handed back its own light, the settings are written whole and
// the exit code is 0.
TEST(CommandLine, TerminationSignalsEndTheProgramLikeQuit)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        ProgramRun run({}, QStringLiteral("TL87"));
        ASSERT_TRUE(run.waitForLog("simulated TL87: light synchronise on")) << run.dump();
        ASSERT_TRUE(run.waitForLog("main window shown")) << run.dump();
        ::kill(static_cast<pid_t>(run.proc.processId()), signal);
        ASSERT_TRUE(run.finish()) << run.dump();
        EXPECT_EQ(run.proc.exitStatus(), QProcess::NormalExit) << run.dump();
        EXPECT_EQ(run.proc.exitCode(), 0) << run.dump();
        const int on = run.err.lastIndexOf("simulated TL87: light synchronise on");
        const int off = run.err.lastIndexOf("simulated TL87: light synchronise off");
        EXPECT_GT(off, on) << "the keyboard was left in the program's light\n" << run.dump();
        EXPECT_TRUE(run.err.contains("App Exit")) << run.dump();

        const QString file = run.home.path() + "/.local/share/tidelumen/UserConfig/QuelmoConfig.ini";
        QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(settings.status(), QSettings::NoError);
        EXPECT_TRUE(settings.contains("Language/selectLanguageIndex")) << run.dump();
        EXPECT_TRUE(settings.contains("AutoStart/isAutoStart")) << run.dump();
        EXPECT_TRUE(settings.contains("CloseToTray/isCloseToTray")) << run.dump();
        // Nothing half written beside it.
        const QStringList beside = QDir(QFileInfo(file).path()).entryList(QDir::Files);
        for (const QString &name : beside)
            EXPECT_FALSE(name.contains(".lock") || name.contains(".tmp")) << name.toStdString();
        // The single-instance lock went with the program.
        EXPECT_TRUE(QDir(run.runtime.path())
                        .entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)
                        .filter(".lock")
                        .isEmpty());
    }
}

namespace {

// The program's lines of one run, each "<level> <category>: <text>", without anything else the
// run wrote to standard error (a sanitizer's report, the program's own "tidelumen: " lines).
QStringList logLines(const QString &err)
{
    QStringList lines;
    for (const QString &line : err.split(QLatin1Char('\n'))) {
        for (const char *level : {"debug ", "info ", "warning ", "critical "}) {
            if (line.startsWith(QLatin1String(level)))
                lines << line;
        }
    }
    return lines;
}

} // namespace

// Started from a terminal as a user does, over three keyboards, then a second time: the log holds
// what a user can act on or needs to know, no debug line of the program's inner steps; the missing
// chip-maker library is one line that says which images cannot be written; the second start says
// that the first runs.
TEST(CommandLine, AStartFromATerminalLogsNoDebugBanner)
{
    ProgramRun first({}, QStringLiteral("TL68HE,TL87,TL104"), false);
    ASSERT_TRUE(first.waitForLog("Keyboard view of")) << first.dump();
    ProgramRun second({}, QStringLiteral("TL68HE,TL87,TL104"), false, &first);
    ASSERT_TRUE(second.finish()) << second.dump();
    EXPECT_EQ(second.proc.exitCode(), 1) << second.dump();
    EXPECT_TRUE(second.err.contains("Tidelumen is already running")) << second.dump();
    ::kill(static_cast<pid_t>(first.proc.processId()), SIGTERM);
    ASSERT_TRUE(first.finish()) << first.dump();
    EXPECT_EQ(first.proc.exitCode(), 0) << first.dump();

    EXPECT_EQ(first.err.count("update library"), 1) << first.dump();
    EXPECT_TRUE(first.err.contains("\".ufw\" images) cannot be written")) << first.dump();
    for (const ProgramRun *run : {&first, &second}) {
        const QStringList lines = logLines(run->err);
        EXPECT_FALSE(lines.isEmpty()) << run->dump();
        for (const QString &line : lines) {
            EXPECT_FALSE(line.startsWith(QLatin1String("debug "))) << line.toStdString();
            for (const char *banner : {"***", "-----", "hidName", "ledBrightness", "EXE already running"})
                EXPECT_FALSE(line.contains(QLatin1String(banner))) << line.toStdString();
        }
    }
}

// The first start writes the login entry for the installed program only: a program started from
// its build tree (a developer's scripts/run.sh) leaves start at login off, and so registers no
// build folder at login; the same program installed under a prefix writes the entry naming itself.
TEST(CommandLine, OnlyAnInstalledProgramWritesTheLoginEntryOnItsFirstStart)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString installed = prefix.filePath(QStringLiteral("usr/bin/tidelumen"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(installed).path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TL_EXECUTABLE), installed));
    const struct
    {
        const char *from;
        QString program;
        bool entry;
    } rows[] = {
        {"the build tree", QStringLiteral(TL_EXECUTABLE), false},
        {"an install prefix", installed, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.from);
        ProgramRun run({}, QStringLiteral("TL87"), true, nullptr, row.program);
        ASSERT_TRUE(run.waitForLog("main window shown")) << run.dump();
        ::kill(static_cast<pid_t>(run.proc.processId()), SIGTERM);
        ASSERT_TRUE(run.finish()) << run.dump();
        QFile entry(run.home.path() + "/.config/autostart/tidelumen.desktop");
        EXPECT_EQ(entry.exists(), row.entry) << run.dump();
        if (row.entry) {
            ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromUtf8(entry.readAll())
                            .split(QLatin1Char('\n'))
                            .contains(QStringLiteral("Exec=\"%1\" --AutoUp").arg(row.program)));
        }
        QSettings settings(run.home.path() + "/.local/share/tidelumen/UserConfig/QuelmoConfig.ini",
                           QSettings::IniFormat);
        EXPECT_EQ(settings.value("AutoStart/isAutoStart").toBool(), row.entry) << run.dump();
    }
}
