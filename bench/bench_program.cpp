// The program as the user runs it, started as a child process with a fresh HOME and simulated
// keyboards: the time until the keyboard view is painted, and what an idle program costs (CPU,
// wake-ups of all its threads, resident memory) with none, one and four keyboards open.
//
// Set TL_BENCH_PROGRAM to measure another build of the program with the same benchmark.
// Uses the X server named by DISPLAY when there is one (as the program does), else the offscreen
// platform. Run on a quiet machine: the child's figures include whatever the scheduler does to it.
#include "threadstats.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// TIDELUMEN_SIMULATE for `count` keyboards (0, 1 or 4); none leaves the real device back end.
const char *keyboardsFor(long count)
{
    return count == 0 ? "" : count == 1 ? "TL68HE" : "TL87,TL104,TL68HE,TL87";
}
constexpr int kPaintTimeoutMs = 20000;

// The program built beside the benchmark, or another build of it (TL_BENCH_PROGRAM), so that two
// builds can be measured by the same benchmark in one sitting.
QString programPath()
{
    const QString other = qEnvironmentVariable("TL_BENCH_PROGRAM");
    return other.isEmpty() ? QStringLiteral(TL_PROGRAM_PATH) : other;
}
constexpr int kSettleMs = 3000;
constexpr int kWindowMs = 5000;

// One started program with its own HOME.
class Program
{
public:
    explicit Program(const char *keyboards, const QString &home, const QStringList &arguments = {},
                     const QString &path = programPath())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/share"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
                   QStringLiteral("*.debug=false\ntidelumen.startup.info=true"));
        if (env.value(QStringLiteral("DISPLAY")).isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (*keyboards)
            env.insert(QStringLiteral("TIDELUMEN_SIMULATE"), QString::fromLatin1(keyboards));
        else
            env.remove(QStringLiteral("TIDELUMEN_SIMULATE"));
        m_process.setProcessEnvironment(env);
        m_process.setProgram(path);
        m_process.setArguments(arguments);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setReadChannel(QProcess::StandardError);
        m_timer.start();
        m_process.start();
    }
    ~Program()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    // Seconds from the start until the keyboard view was painted; < 0 when it never was. The
    // start-up's other markers seen on the way are kept with their times (see `marker`).
    double waitPainted()
    {
        QByteArray seen;
        while (m_timer.elapsed() < kPaintTimeoutMs && m_process.state() != QProcess::NotRunning) {
            if (!m_process.waitForReadyRead(100))
                continue;
            const double now = static_cast<double>(m_timer.nsecsElapsed()) * 1e-9;
            seen += m_process.readAllStandardError();
            for (const char *name : {"device listing started", "keyboard answered"}) {
                if (!m_markers.contains(name) && seen.contains(name))
                    m_markers.insert(name, now);
            }
            if (seen.contains("keyboard view painted"))
                return now;
            // Keep only a tail: a marker may straddle two reads.
            if (seen.size() > 4096)
                seen = seen.right(256);
        }
        return -1;
    }
    // Seconds from the start until the start-up marker `name` was read; < 0 when it was not.
    double marker(const char *name) const { return m_markers.value(name, -1); }
    // Keeps stderr from filling its pipe while the program idles.
    void drain() { m_process.readAllStandardError(); }
    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
    QElapsedTimer m_timer;
    QHash<QByteArray, double> m_markers;
};

struct Sample
{
    double cpuSeconds = 0;
    double switches = 0;
    double voluntary = 0; // the thread went to sleep; the rest are preemptions by a busy machine
};

// CPU time and context switches summed over the program's threads.
Sample sample(qint64 pid)
{
    Sample s;
    for (const ThreadStats &t : threadStats(QString::number(pid))) {
        s.cpuSeconds += t.cpuSeconds;
        s.switches += t.voluntary + t.involuntary;
        s.voluntary += t.voluntary;
    }
    return s;
}

double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void idleFor(Program &program, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QThread::msleep(200);
        program.drain();
    }
}

const char *platformLabel()
{
    return qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb";
}

// range(0): 0 for a fresh HOME every start (first start), 1 for a HOME used before.
// The counters split each start at the first device listing (the device page lists the keyboards
// a fixed 200 ms after it is built) and at the keyboard's answer to the opening queries:
// before_listing_ms less the 200 ms wait is the start-up's own work until the page is built;
// listing_to_answer_ms the opening exchange with the keyboard; answer_to_paint_ms the keyboard
// view built and painted. Left out for a build that does not print the markers (an older one
// given by TL_BENCH_PROGRAM).
void BM_StartToViewPainted(benchmark::State &state)
{
    QTemporaryDir warmHome;
    if (state.range(0) == 1) {
        Program first(keyboardsFor(1), warmHome.path());
        if (first.waitPainted() < 0) {
            state.SkipWithError("the keyboard view was never painted");
            return;
        }
        idleFor(first, 1000); // let the first start finish writing its files
    }
    for (auto _ : state) {
        QTemporaryDir freshHome;
        Program program(keyboardsFor(1), state.range(0) == 1 ? warmHome.path() : freshHome.path());
        const double seconds = program.waitPainted();
        if (seconds < 0) {
            state.SkipWithError("the keyboard view was never painted");
            break;
        }
        const double listing = program.marker("device listing started");
        const double answered = program.marker("keyboard answered");
        if (listing >= 0 && answered >= listing && seconds >= answered) {
            state.counters["before_listing_ms"] = listing * 1000.0;
            state.counters["listing_to_answer_ms"] = (answered - listing) * 1000.0;
            state.counters["answer_to_paint_ms"] = (seconds - answered) * 1000.0;
        }
        state.SetIterationTime(seconds);
    }
    state.SetLabel(platformLabel());
}
// One start per repetition: the median of the repetitions is the figure to read, since a start now
// and then takes tens of milliseconds longer for reasons outside the program (a virtual machine's
// host, the X server), and a mean carries those along.
BENCHMARK(BM_StartToViewPainted)
    ->ArgName("warmHome")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same measure for a bare Qt window on the same platform (no keyboard, no pages, no wait):
// what any Qt widgets program pays from its start to its first paint here.
void BM_StartToBareWindowPainted(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir home;
        Program program("", home.path(), {}, QStringLiteral(TL_BARE_WINDOW_PATH));
        const double seconds = program.waitPainted();
        if (seconds < 0) {
            state.SkipWithError("the bare window was never painted");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.SetLabel(platformLabel());
}
BENCHMARK(BM_StartToBareWindowPainted)
    ->Iterations(1)
    ->Repetitions(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Turns on "start with the computer" in the settings a first start wrote under `home`, so that a
// start with the auto-start argument puts the window away at once (to the tray, or minimised
// where there is none), as after a log-in.
bool enableAutoStart(const char *keyboards, const QString &home)
{
    {
        Program first(keyboards, home);
        if (*keyboards && first.waitPainted() < 0)
            return false;
        idleFor(first, *keyboards ? 1000 : 3000);
    }
    QDirIterator it(home, {QStringLiteral("QuelmoConfig.ini")}, QDir::Files, QDirIterator::Subdirectories);
    if (!it.hasNext())
        return false;
    QSettings user(it.next(), QSettings::IniFormat);
    user.setValue(QStringLiteral("AutoStart/isAutoStart"), true);
    user.sync();
    return user.status() == QSettings::NoError;
}

// range(0): keyboards attached (0, 1 or 4); range(1): 0 the window on screen, 1 put away at start.
// On screen the profile's default light effect is animated, so that figure holds its preview and
// streaming; put away, nothing is previewed and the keyboard shows its own effect.
void BM_IdleProgram(benchmark::State &state)
{
    const char *keyboards = keyboardsFor(state.range(0));
    const bool putAway = state.range(1) == 1;
    for (auto _ : state) {
        QTemporaryDir home;
        if (putAway && !enableAutoStart(keyboards, home.path())) {
            state.SkipWithError("the auto-start setting could not be written");
            break;
        }
        Program program(keyboards, home.path(),
                        putAway ? QStringList{QStringLiteral("AutoUp")} : QStringList{});
        if (*keyboards && !putAway && program.waitPainted() < 0) {
            state.SkipWithError("the keyboard view was never painted");
            break;
        }
        idleFor(program, putAway ? 2 * kSettleMs : kSettleMs);
        const Sample before = sample(program.pid());
        idleFor(program, kWindowMs);
        const Sample after = sample(program.pid());
        const double window = kWindowMs / 1000.0;
        state.SetIterationTime(after.cpuSeconds - before.cpuSeconds);
        state.counters["cpu_percent"] = (after.cpuSeconds - before.cpuSeconds) / window * 100.0;
        state.counters["wakeups_per_s"] = (after.switches - before.switches) / window;
        state.counters["voluntary_per_s"] = (after.voluntary - before.voluntary) / window;
        state.counters["rss_MiB"] = residentMiB(program.pid());
    }
    state.SetLabel(platformLabel());
}
BENCHMARK(BM_IdleProgram)
    ->ArgNames({"keyboards", "putAway"})
    ->ArgsProduct({{0, 1, 4}, {0, 1}})
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Closes the firmware update offer of the program `pid` on the X server as a user would (Esc in
// the offer); false when no offer opened within ten seconds or there is no X server.
bool closeUpdateOffer(Program &program)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(program.pid()), QStringLiteral("--name"),
                      QStringLiteral("^Update Firmware$")});
        search.waitForFinished(5000);
        const QByteArray window = search.readAllStandardOutput().split('\n').value(0).trimmed();
        if (!window.isEmpty()) {
            QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                               QString::fromLatin1(window), QStringLiteral("key"), QStringLiteral("Escape")});
            // Closed once the window is gone.
            for (int i = 0; i < 30; ++i) {
                idleFor(program, 100);
                if (QProcess::execute(QStringLiteral("xdotool"),
                                      {QStringLiteral("getwindowname"), QString::fromLatin1(window)}) != 0)
                    return true;
            }
            return false;
        }
        idleFor(program, 200);
    }
    return false;
}

// One keyboard, the window on screen as a user leaves it after the start: the firmware offer
// closed, the start tab with the profile's light previewed and streamed. The resident memory
// (and PSS, what the program's own pages cost when libraries are shared) after it settled.
void BM_ResidentOneKeyboard(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir home;
        Program program(keyboardsFor(1), home.path());
        if (program.waitPainted() < 0) {
            state.SkipWithError("the keyboard view was never painted");
            break;
        }
        state.counters["offer_closed"] = closeUpdateOffer(program) ? 1 : 0;
        idleFor(program, kSettleMs);
        state.counters["rss_MiB"] = residentMiB(program.pid());
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(program.pid()));
        if (rollup.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : rollup.readAll().split('\n')) {
                if (line.startsWith("Pss:"))
                    state.counters["pss_MiB"] = line.mid(4).trimmed().split(' ').value(0).toDouble() / 1024.0;
            }
        }
        state.SetIterationTime(1);
    }
    state.SetLabel(platformLabel());
}
BENCHMARK(BM_ResidentOneKeyboard)->Iterations(1)->Repetitions(3)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
