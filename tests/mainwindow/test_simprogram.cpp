// The simulated keyboards as a user meets them: the program started as its own process with the
// simulation's environment, keyboards behind a receiver, plugged and unplugged, falling silent and
// keeping their light modes across a restart, as the program shows them.
#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

// Whether `expected` occur in `seen` in this order (other entries may come between).
bool inOrder(const QStringList &seen, const QStringList &expected)
{
    int next = 0;
    for (const QString &s : seen) {
        if (next < expected.size() && s == expected[next])
            ++next;
    }
    return next == expected.size();
}

} // namespace

// The keyboard behind its receiver is opened through the receiver, gets its light as state reports
// rather than frames, shows its battery, and leaves and comes back as it goes out of reach.
TEST_F(SimulatedProgram, ReceiverKeyboardIsOpenedBehindItsReceiver)
{
    const ProgramRun run = start({QStringLiteral("receiver")}, QStringLiteral("TL104:receiver"));
    ASSERT_EQ(run.value("scenario"), "done") << run.dump();
    EXPECT_EQ(run.exitCode, 0) << run.dump();
    EXPECT_EQ(run.value("shown"), "TL104 link 1") << run.dump();
    EXPECT_TRUE(run.value("shown path").contains("1209:0006")) << "the receiver's own identity";
    EXPECT_GE(run.value("light state reports").toInt(), 5) << run.dump();
    EXPECT_EQ(run.value("light frames"), "0") << run.dump();
    EXPECT_EQ(run.value("keyboard battery"), "100");
    EXPECT_EQ(run.value("battery gauge"), "100") << run.dump();
    EXPECT_EQ(run.values("view"), (QStringList{"shown=-; cards=", "shown=TL104; cards=TL104"})) << run.dump();
}

// Unplugging the shown keyboard shows the other one; plugged in again, the first comes back with
// its card after the shown one, which stays shown.
TEST_F(SimulatedProgram, UnplugAndPlugChangeTheCardsAndTheShownKeyboard)
{
    const ProgramRun run = start({QStringLiteral("unplug-plug")}, QStringLiteral("TL87,TL104"));
    ASSERT_EQ(run.value("scenario"), "done") << run.dump();
    EXPECT_TRUE(inOrder(run.values("view"), {"shown=TL87; cards=TL87,TL104", "shown=TL104; cards=TL104",
                                             "shown=TL104; cards=TL104,TL87"}))
        << run.dump();
    EXPECT_EQ(run.values("view").last(), "shown=TL104; cards=TL104,TL87") << run.dump();
}

// Download to a keyboard that no longer answers ends in the failure message, never in success.
TEST_F(SimulatedProgram, DownloadToASilentKeyboardFails)
{
    const ProgramRun run = start({QStringLiteral("download")}, QStringLiteral("TL87"));
    ASSERT_EQ(run.value("scenario"), "done") << run.dump();
    EXPECT_EQ(run.value("verdict"), "failure") << run.dump();
}

// The effects chosen in the lighting tab are what the keyboard, and so the program, has after a
// restart on the same home and simulation state.
TEST_F(SimulatedProgram, ChosenLightEffectsSurviveARestart)
{
    const ProgramRun first = start({QStringLiteral("choose-light")}, QStringLiteral("TL87"));
    ASSERT_EQ(first.value("scenario"), "done") << first.dump();
    ASSERT_EQ(first.value("keyboard light type"), "4") << first.dump();
    ASSERT_EQ(first.value("side light type"), "3") << first.dump();

    const ProgramRun second = start({QStringLiteral("show-light")}, QStringLiteral("TL87"));
    ASSERT_EQ(second.value("scenario"), "done") << second.dump();
    EXPECT_EQ(second.value("keyboard light type"), "4") << second.dump();
    EXPECT_EQ(second.value("side light type"), "3") << second.dump();
    EXPECT_EQ(second.value("light mode"), "Radar") << second.dump();
    EXPECT_EQ(second.value("radar checked"), "yes") << second.dump();
    EXPECT_EQ(second.value("side collision checked"), "yes") << second.dump();
}

// A simulated keyboard's state file that is no file (a FIFO nobody writes, a folder) neither holds
// up the start nor is taken silently: the keyboard starts from its defaults and the log says which
// file was skipped and why.
TEST_F(SimulatedProgram, StateFilesThatAreNoFilesAreSkippedWithALogLine)
{
    const struct
    {
        const char *kind;
        std::function<bool(const QString &)> make;
    } cases[] = {
        {"FIFO",
         [](const QString &file) { return ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0; }},
        {"folder", [](const QString &file) { return QDir().mkdir(file); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const QStringList files = {state.filePath(QStringLiteral("TL87.keysettings")),
                                   state.filePath(QStringLiteral("TL87.light")),
                                   state.filePath(QStringLiteral("TL87.sleep"))};
        for (const QString &file : files) {
            QDir(file).removeRecursively();
            QFile::remove(file);
            ASSERT_TRUE(c.make(file)) << file.toStdString();
        }
        const ProgramRun run = start({QStringLiteral("shown")}, QStringLiteral("TL87"));
        ASSERT_EQ(run.value("scenario"), "done") << run.dump();
        EXPECT_TRUE(run.values("view").contains(QStringLiteral("shown=TL87; cards=TL87"))) << run.dump();
        for (const QString &file : files)
            EXPECT_TRUE(run.err.contains(file + QStringLiteral(" is not a regular file; the defaults stand")))
                << file.toStdString() << "\n"
                << run.dump();
    }
}
