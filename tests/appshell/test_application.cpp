#include "dappllication.h"
#include "launch.h"
#include "qtlinguist.h"
#include "testenv.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(SingleInstance, SecondLaunchHandsOverAndExitsWithOne)
{
    Launch first;
    ASSERT_TRUE(first.waitFor("main window shown")) << first.output.toStdString();

    // The second launch ends by itself once it has handed over (how fast is the benchmark's
    // business); the wait only keeps a hang from stalling the suite.
    // Qt's own options pass; an unknown option or a stray word would be refused before the hand-over.
    Launch second({"-style", "fusion"});
    ASSERT_TRUE(second.waitForEnd()) << "the second launch did not exit:\n" << second.output.toStdString();
    EXPECT_EQ(second.proc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.proc.exitCode(), 1);
    EXPECT_FALSE(second.waitFor("main window shown", 10));
    EXPECT_TRUE(first.waitFor("main window raised", 2 * testenv::kMustHappenMs))
        << first.output.toStdString();
}

TEST(SingleInstance, AKilledInstanceNeverBlocksTheNextStart)
{
    {
        Launch first;
        ASSERT_TRUE(first.waitFor("main window shown"));
        ::kill(static_cast<pid_t>(first.proc.processId()), SIGKILL);
        first.proc.waitForFinished(testenv::kMustHappenMs);
    }
    Launch next;
    EXPECT_TRUE(next.waitFor("main window shown")) << next.output.toStdString();
    EXPECT_EQ(next.proc.state(), QProcess::Running);
}

TEST(SingleInstance, NamesDifferPerUserAndPerSettingsStore)
{
    const QString a = DAppllication::instanceTag(1000, "/home/a/.local/share/tidelumen");
    const QString b = DAppllication::instanceTag(1001, "/home/a/.local/share/tidelumen");
    const QString c = DAppllication::instanceTag(1000, "/home/c/.local/share/tidelumen");
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a, DAppllication::instanceTag(1000, "/home/a/.local/share/tidelumen"));
    EXPECT_NE(DAppllication::serverName("/run/user/1000", a), DAppllication::serverName("/run/user/1000", b));
    EXPECT_NE(DAppllication::lockFilePath("/run/user/1000", a),
              DAppllication::lockFilePath("/run/user/1000", b));
}

// Another local user squats every name the program used in shared folders: the socket in the
// temporary folder, and the per-user folder there. The victim still starts, and its own second
// launch still hands over to it.
TEST(SingleInstance, AnotherUserCannotStopTheProgramFromStarting)
{
    if (::geteuid() != 0 || QStandardPaths::findExecutable("setpriv").isEmpty())
        GTEST_SKIP() << "needs root and setpriv to run the program as two other users";
    // Users of their own for this process: the squatted names lie in the machine's shared temporary
    // folder, where another copy of these tests running at the same time would tidy them away.
    const uint squatter = 40000 + 2 * (static_cast<uint>(::getpid()) % 10000);
    const uint victim = squatter + 1;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
    auto homeOf = [&](uint uid) {
        const QString home = root.path() + QStringLiteral("/home%1").arg(uid);
        QDir().mkpath(home);
        EXPECT_EQ(::chown(QFile::encodeName(home).constData(), uid, uid), 0);
        return home;
    };
    const QString victimHome = homeOf(victim);
    homeOf(squatter);
    const QString victimAppData = victimHome + QStringLiteral("/.local/share/tidelumen");
    const QString tag = DAppllication::instanceTag(victim, victimAppData);

    // The squatter's names: the victim's former socket in the shared temporary folder, answered
    // by a live server, and the per-user folder, made first and open to all.
    QLocalServer oldSocket;
    const QString oldName = QStringLiteral("tidelumen-") + tag;
    QLocalServer::removeServer(oldName);
    ASSERT_TRUE(oldSocket.listen(oldName));
    const QString tmpFolder = QDir::tempPath() + QStringLiteral("/tidelumen-%1").arg(victim);
    QDir(tmpFolder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(tmpFolder));
    ASSERT_EQ(::chmod(QFile::encodeName(tmpFolder).constData(), 0777), 0);
    ASSERT_EQ(::chown(QFile::encodeName(tmpFolder).constData(), squatter, squatter), 0);
    ASSERT_EQ(::chown(QFile::encodeName(oldSocket.fullServerName()).constData(), squatter, squatter), 0);

    QProcessEnvironment env;
    env.insert("HOME", victimHome);
    env.insert("PATH", qEnvironmentVariable("PATH"));
    env.insert("ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS"));
    env.insert("LSAN_OPTIONS", qEnvironmentVariable("LSAN_OPTIONS"));
    // The ThreadSanitizer build's suppressions; without them every report of Qt's own hand-overs
    // is printed and symbolised, which kept the second launch from ending in time.
    env.insert("TSAN_OPTIONS", qEnvironmentVariable("TSAN_OPTIONS"));
    const QStringList asVictim{"setpriv", QStringLiteral("--reuid=%1").arg(victim),
                               QStringLiteral("--regid=%1").arg(victim), "--clear-groups"};
    struct Row
    {
        const char *what;
        bool runtimeDir;
    };
    for (const Row &row : {Row{"no XDG_RUNTIME_DIR", false}, Row{"private XDG_RUNTIME_DIR", true}}) {
        SCOPED_TRACE(row.what);
        QProcessEnvironment e = env;
        if (row.runtimeDir) {
            const QString run = root.path() + QStringLiteral("/run%1").arg(victim);
            QDir().mkpath(run);
            ASSERT_EQ(::chmod(QFile::encodeName(run).constData(), 0700), 0);
            ASSERT_EQ(::chown(QFile::encodeName(run).constData(), victim, victim), 0);
            e.insert("XDG_RUNTIME_DIR", run);
        }
        Launch first({}, e, asVictim);
        ASSERT_TRUE(first.waitFor("main window shown")) << first.output.toStdString();
        Launch second({"-style", "fusion"}, e, asVictim);
        ASSERT_TRUE(second.waitForEnd()) << "the second launch did not exit:\n"
                                         << second.output.toStdString();
        EXPECT_EQ(second.proc.exitCode(), 1);
        EXPECT_TRUE(first.waitFor("main window raised", testenv::kMustHappenMs))
            << first.output.toStdString();
    }
    EXPECT_FALSE(oldSocket.hasPendingConnections()) << "the victim knocked at the squatter's socket";
    QDir(tmpFolder).removeRecursively();
}

TEST(Start, AutoUpPutsTheWindowAwayOnlyWithAutoStartAndExactCase)
{
    const QString settings =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/UserConfig/QuelmoConfig.ini";
    const struct
    {
        bool autoStart;
        const char *arg;
        bool hidden;
    } rows[] = {{true, "--AutoUp", true}, {true, "autoup", false}, {false, "--AutoUp", false}};
    for (const auto &r : rows) {
        QDir().mkpath(QFileInfo(settings).path());
        QSettings(settings, QSettings::IniFormat).setValue("AutoStart/isAutoStart", r.autoStart);
        Launch l({r.arg});
        if (!QString::fromLatin1(r.arg).contains("AutoUp")) {
            // Another case is no option of the program's: a stray word, refused.
            ASSERT_TRUE(l.waitForEnd()) << r.arg << ":\n" << l.output.toStdString();
            EXPECT_EQ(l.proc.exitCode(), 1) << r.arg;
            EXPECT_TRUE(l.waitFor(QStringLiteral("Unexpected argument '%1'").arg(QLatin1String(r.arg))))
                << r.arg;
            continue;
        }
        ASSERT_TRUE(l.waitFor("main window shown"));
        // The offscreen platform has no tray: the window is minimised, never hidden out of reach.
        EXPECT_EQ(l.waitFor("main window minimised (auto start, no tray)", 1500), r.hidden) << r.arg;
    }
}

TEST(Start, FirstStartStoresAnExplicitLanguage)
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(appData).removeRecursively();
    {
        Launch l;
        ASSERT_TRUE(l.waitFor("main window shown"));
    }
    QSettings s(appData + "/UserConfig/QuelmoConfig.ini", QSettings::IniFormat);
    EXPECT_EQ(s.value("Language/selectLanguageIndex").toInt(), 3) << "C locale maps to English";
}

// A start that finds the language stored already leaves the settings file as it is: setting the
// same value again rewrote and synced the whole file at every start.
TEST(Start, LaterStartLeavesTheStoredLanguageAndItsFileAlone)
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(appData).removeRecursively();
    const QByteArray file = QFile::encodeName(appData + "/UserConfig/QuelmoConfig.ini");
    {
        Launch l;
        ASSERT_TRUE(l.waitFor("main window shown"));
    }
    struct stat before
    {
    };
    ASSERT_EQ(::stat(file.constData(), &before), 0);
    {
        Launch l;
        ASSERT_TRUE(l.waitFor("main window shown"));
    }
    struct stat after
    {
    };
    ASSERT_EQ(::stat(file.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(QSettings(QFile::decodeName(file), QSettings::IniFormat)
                  .value("Language/selectLanguageIndex")
                  .toInt(),
              3);
}

// A save's temporary file that a kill left is removed by the next start, never by a launch that
// finds another instance running (that one may be saving right now).
TEST(Start, TemporaryFilesOfAnInterruptedSaveAreRemovedByTheNextStart)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/UserConfig";
    const QString leftover = config + "/TL68HE/SN0001/appProfile_FN.xml.aB3dE9";
    const QString backup = config + "/TL68HE/SN0001/appProfile_FN.xml.broken-20261210-120000";
    auto touch = [](const QString &path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    };
    ASSERT_TRUE(touch(backup));
    {
        Launch running;
        ASSERT_TRUE(running.waitFor("main window shown")) << running.output.toStdString();
        ASSERT_TRUE(touch(leftover));
        Launch second;
        ASSERT_TRUE(second.waitForEnd()) << second.output.toStdString();
        EXPECT_TRUE(QFile::exists(leftover)) << "removed while another instance runs";
        ::kill(static_cast<pid_t>(running.proc.processId()), SIGKILL);
        running.proc.waitForFinished(testenv::kMustHappenMs);
    }
    Launch next;
    ASSERT_TRUE(next.waitFor("main window shown")) << next.output.toStdString();
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(QFile::exists(backup));
}

TEST(KeySwallowing, SpaceReturnEnterReachOnlyTextEditors)
{
    QLabel label;
    QPushButton button;
    QLineEdit line;
    QPlainTextEdit plain;
    QSpinBox spin;
    QWindow window;
    // A file dialog's name field: while its completer's list is open, the list gets the keys.
    QLineEdit named;
    QCompleter completer(QStringList{QStringLiteral("my macros")});
    named.setCompleter(&completer);
    QLabel proxied;
    proxied.setFocusProxy(&button);
    const struct
    {
        QObject *receiver;
        int key;
        QEvent::Type type;
        bool swallowed;
    } rows[] = {
        {&button, Qt::Key_Space, QEvent::KeyPress, true},
        {&button, Qt::Key_Return, QEvent::KeyPress, true},
        {&label, Qt::Key_Enter, QEvent::KeyPress, true},
        {&button, Qt::Key_Space, QEvent::KeyRelease, false},
        {&button, Qt::Key_A, QEvent::KeyPress, false},
        {&line, Qt::Key_Space, QEvent::KeyPress, false},
        {&line, Qt::Key_Return, QEvent::KeyPress, false},
        {&plain, Qt::Key_Return, QEvent::KeyPress, false},
        {&spin, Qt::Key_Enter, QEvent::KeyPress, false},
        {&window, Qt::Key_Space, QEvent::KeyPress, false},
        {completer.popup(), Qt::Key_Space, QEvent::KeyPress, false},
        {completer.popup(), Qt::Key_Return, QEvent::KeyPress, false},
        {&proxied, Qt::Key_Space, QEvent::KeyPress, true},
    };
    for (const auto &r : rows) {
        QKeyEvent ev(r.type, r.key, Qt::NoModifier);
        EXPECT_EQ(DAppllication::isSwallowedKeyPress(r.receiver, &ev), r.swallowed)
            << r.receiver->metaObject()->className() << " key " << r.key;
    }
}

} // namespace

TEST(ApplicationLanguage, StoredLanguageIsTheUsersOrTheSystems)
{
    // The crash notice, a separate process, uses this too, so it speaks the program's language.
    QTemporaryDir dir;
    const QString folder = dir.path() + "/UserConfig";
    const struct
    {
        const char *name;
        bool folderExists;
        const char *stored; // null: no key
        int expected;       // -1: the system's language
    } rows[] = {
        {"no settings folder", false, nullptr, -1},
        {"no key", true, nullptr, -1},
        {"system language stored", true, "-1", -1},
        {"German stored", true, "10", QtLinguist::German},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        QDir(folder).removeRecursively();
        if (r.folderExists) {
            QDir().mkpath(folder);
            QSettings settings(folder + "/QuelmoConfig.ini", QSettings::IniFormat);
            if (r.stored)
                settings.setValue("Language/selectLanguageIndex", QString::fromLatin1(r.stored).toInt());
        }
        EXPECT_EQ(DAppllication::storedLanguage(folder),
                  r.expected < 0 ? QtLinguist::systemLanguage() : r.expected);
    }
}

// After a crash the notice names the report the handler wrote, even when the settings file holds
// a serialised value (which would abort Qt's own reader), and a logout's SIGTERM ends it.
TEST(CrashNotice, NamesTheReportAndEndsOnSigterm)
{
    QTemporaryDir home;
    const QString config = home.filePath(".local/share/tidelumen/UserConfig");
    ASSERT_TRUE(QDir().mkpath(config));
    QFile settings(config + "/QuelmoConfig.ini");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Language]\nselectLanguageIndex=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n");
    settings.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.remove("XDG_DATA_HOME");
    env.insert("LC_ALL", "C.UTF-8");
    const QString report = home.filePath(".local/share/tidelumen/dump/2026_12_13_12_00_00.dmp");
    Launch notice({"--crash-notice", report}, env);
    ASSERT_TRUE(notice.waitFor("[Crash notice]")) << notice.output.toStdString();
    EXPECT_TRUE(notice.waitFor("A report was written to " + report + ".")) << notice.output.toStdString();
    ASSERT_EQ(notice.proc.state(), QProcess::Running) << "the notice must stay until answered";
    QElapsedTimer ending;
    ending.start();
    ::kill(static_cast<pid_t>(notice.proc.processId()), SIGTERM);
    ASSERT_TRUE(notice.proc.waitForFinished(10000)) << "SIGTERM did not end the notice";
    EXPECT_EQ(notice.proc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(notice.proc.exitCode(), 0);
}
