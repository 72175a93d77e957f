// The program on screen as the user runs it, beside a peer configurator's GUI in the same machine
// state. Each side gets its own private X server (Xvfb) with the openbox window manager; the
// program starts with a fresh HOME and one simulated TL104, its window shown, light synchronisation
// on as by default (the profile's effect is previewed and streamed), and the firmware update it
// offers is closed the way a user closes it (Escape). Then one of:
//   state 0: the start tab (key assignment), the default effect Breath;
//   state 1: the lighting tab with Wave picked.
// The peer (TL_BENCH_PEER, default "ckb-next"), where installed, runs alone on its own server for
// the same time, right after each run of the program, so the two figures share the machine's load.
//
// Figures per run: process CPU as a share of one core and wake-ups per second (voluntary context
// switches: the thread went to sleep and was woken), for the whole process and for its busiest
// threads; the main (painting) thread's CPU in ms per second and the X server's CPU; the peer's
// whole-process figures and the ratios. TL_BENCH_PROGRAM names another build
// of the program (an older one, for a before/after comparison).
#include "threadstats.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPaintTimeoutMs = 30000;
constexpr int kSettleMs = 4000;
constexpr int kWindowMs = 10000;
constexpr uid_t kUser = 65534; // nobody, when the bench runs as root

QString programPath()
{
    const QString chosen = qEnvironmentVariable("TL_BENCH_PROGRAM");
    return chosen.isEmpty() ? QStringLiteral(TL_PROGRAM_PATH) : chosen;
}

QString peerProgram()
{
    const QString chosen = qEnvironmentVariable("TL_BENCH_PEER");
    return chosen.isEmpty() ? QStringLiteral("ckb-next") : chosen;
}

// Runs a short helper (xdotool, xprop) on `display`; its standard output, trimmed.
QByteArray runTool(const QString &display, const QString &program, const QStringList &arguments,
                   int timeoutMs = 10000)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        return {};
    }
    return p.readAllStandardOutput().trimmed();
}

void stopProcess(QProcess &p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

// A private X server with openbox on it, for one run.
class Display
{
public:
    Display()
    {
        for (int n = 150; n < 250 && m_name.isEmpty(); ++n) {
            if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                m_name = QStringLiteral(":%1").arg(n);
        }
        if (m_name.isEmpty())
            return;
        m_server.start(QStringLiteral("Xvfb"),
                       {m_name, QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        m_server.waitForStarted();
        if (!waitFor([&] { return !runTool(m_name, QStringLiteral("xdpyinfo"), {}).isEmpty(); }))
            return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_name);
        m_wm.setProcessEnvironment(env);
        m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        m_wm.waitForStarted();
        // openbox owns the screen's window-manager selection once it is ready.
        m_ready = waitFor([&] {
            return runTool(m_name, QStringLiteral("xprop"),
                           {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains("window");
        });
    }
    ~Display()
    {
        stopProcess(m_wm);
        stopProcess(m_server);
    }
    bool isReady() const { return m_ready; }
    QString name() const { return m_name; }
    qint64 serverPid() const { return m_server.processId(); }

private:
    template <typename F> static bool waitFor(F ready)
    {
        for (int i = 0; i < 100; ++i) {
            if (ready())
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    QString m_name;
    QProcess m_server;
    QProcess m_wm;
    bool m_ready = false;
};

// One started program with its own HOME on `display`.
class Program
{
public:
    Program(const QString &path, const QStringList &arguments, const QString &display, const QString &home,
            const char *keyboards)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/share"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        // Single-instance checks (local sockets, shared memory) live under the temporary folder:
        // a run never meets another one on the machine.
        env.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/run"));
        QDir(home).mkpath(QStringLiteral("run"));
        QFile::setPermissions(home + QStringLiteral("/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
                   QStringLiteral("*.debug=false\ntidelumen.startup.info=true"));
        if (keyboards)
            env.insert(QStringLiteral("TIDELUMEN_SIMULATE"), QString::fromLatin1(keyboards));
        m_process.setProcessEnvironment(env);
        // Both sides run as one unprivileged user (the peer refuses to run as root).
        if (::geteuid() == 0) {
            for (const QString &dir : {home, home + QStringLiteral("/run")})
                [[maybe_unused]] const int r = ::chown(QFile::encodeName(dir).constData(), kUser, kUser);
            m_process.setProgram(QStringLiteral("setpriv"));
            m_process.setArguments(QStringList{QStringLiteral("--reuid=%1").arg(kUser),
                                               QStringLiteral("--regid=%1").arg(kUser),
                                               QStringLiteral("--clear-groups"), path} +
                                   arguments);
        } else {
            m_process.setProgram(path);
            m_process.setArguments(arguments);
        }
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setReadChannel(QProcess::StandardError);
        m_timer.start();
        m_process.start();
        m_process.waitForStarted();
    }
    ~Program() { stopProcess(m_process); }

    bool waitPainted()
    {
        QByteArray seen;
        while (m_timer.elapsed() < kPaintTimeoutMs && m_process.state() != QProcess::NotRunning) {
            if (!m_process.waitForReadyRead(100))
                continue;
            seen += m_process.readAllStandardError();
            if (seen.contains("keyboard view painted"))
                return true;
            if (seen.size() > 4096)
                seen = seen.right(256);
        }
        return false;
    }
    void idleFor(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QThread::msleep(100);
            m_process.readAllStandardError();
        }
    }
    qint64 pid() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
    QElapsedTimer m_timer;
};

using Sample = std::map<int, ThreadStats>;

Sample sample(qint64 pid)
{
    Sample out;
    for (const ThreadStats &t : threadStats(QString::number(pid)))
        out[t.tid] = t;
    return out;
}

struct Figures
{
    double cpuPercent = 0;
    double guiThreadMsPerS = 0;  // the main thread, which paints
    double serverCpuPercent = 0; // the X server the program shows on
    double wakeupsPerS = 0;
    double involuntaryPerS = 0;
    std::vector<ThreadStats> threads; // per thread over the window, busiest first (rates)
};

double cpuSeconds(const Sample &threads)
{
    double sum = 0;
    for (const auto &entry : threads)
        sum += entry.second.cpuSeconds;
    return sum;
}

// CPU time and context switches from /proc/<pid>/task/<tid>/schedstat and status, read before and
// after the window: each thread's own accounting, so the figures hold on a machine that is busy
// with other work.
Figures measure(qint64 pid, const std::function<void(int)> &idle, qint64 serverPid = 0)
{
    const Sample before = sample(pid);
    const Sample serverBefore = serverPid > 0 ? sample(serverPid) : Sample();
    idle(kWindowMs);
    const Sample after = sample(pid);
    const Sample serverAfter = serverPid > 0 ? sample(serverPid) : Sample();
    const double window = kWindowMs / 1000.0;
    Figures f;
    for (const auto &[tid, a] : after) {
        const auto b = before.find(tid);
        ThreadStats d = a;
        if (b != before.end()) {
            d.cpuSeconds -= b->second.cpuSeconds;
            d.voluntary -= b->second.voluntary;
            d.involuntary -= b->second.involuntary;
        }
        d.cpuSeconds = d.cpuSeconds / window * 100.0;
        d.voluntary /= window;
        d.involuntary /= window;
        f.cpuPercent += d.cpuSeconds;
        f.wakeupsPerS += d.voluntary;
        f.involuntaryPerS += d.involuntary;
        if (tid == pid)
            f.guiThreadMsPerS = d.cpuSeconds * 10.0;
        f.threads.push_back(d);
    }
    if (serverPid > 0)
        f.serverCpuPercent = (cpuSeconds(serverAfter) - cpuSeconds(serverBefore)) / window * 100.0;
    std::sort(f.threads.begin(), f.threads.end(),
              [](const ThreadStats &x, const ThreadStats &y) { return x.cpuSeconds > y.cpuSeconds; });
    return f;
}

QByteArray programWindow(const QString &display, qint64 pid)
{
    // The main window: the largest of the program's mapped windows.
    const QList<QByteArray> ids = runTool(display, QStringLiteral("xdotool"),
                                          {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                           QStringLiteral("--pid"), QString::number(pid)})
                                      .split('\n');
    QByteArray best;
    int bestArea = 0;
    for (const QByteArray &id : ids) {
        const QByteArray geometry = runTool(display, QStringLiteral("xdotool"),
                                            {QStringLiteral("getwindowgeometry"), QString::fromLatin1(id)});
        const int at = geometry.indexOf("Geometry: ");
        if (at < 0)
            continue;
        const QList<QByteArray> wh = geometry.mid(at + 10).split('\n').value(0).split('x');
        const int area = wh.value(0).toInt() * wh.value(1).toInt();
        if (area > bestArea) {
            bestArea = area;
            best = id;
        }
    }
    return best;
}

// Clicks at (x, y) inside the window `id`, as a user's pointer would.
void clickIn(const QString &display, const QByteArray &id, int x, int y)
{
    runTool(display, QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::fromLatin1(id),
             QString::number(x), QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

// The firmware offer (a window of its own, titled "Update Firmware"; the simulated keyboard's
// firmware is older than the one the program carries, so it comes some seconds after the start)
// closed with Escape as a user closes it, or with its close button (top right) when the key did not
// reach it. Empty when closed, else what went wrong.
const char *closeFirmwareOffer(const QString &display, Program &program)
{
    const auto offer = [&] {
        return runTool(display, QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        QStringLiteral("^Update Firmware$")})
            .split('\n')
            .value(0);
    };
    QByteArray id;
    for (int i = 0; i < 150 && id.isEmpty(); ++i) {
        program.idleFor(200);
        id = offer();
    }
    if (id.isEmpty())
        return "the firmware offer never came";
    for (int i = 0; i < 6 && !id.isEmpty(); ++i) {
        if (i < 3) {
            runTool(display, QStringLiteral("xdotool"),
                    {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::fromLatin1(id)});
            runTool(display, QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
        } else {
            const QByteArray geometry =
                runTool(display, QStringLiteral("xdotool"),
                        {QStringLiteral("getwindowgeometry"), QString::fromLatin1(id)});
            const int at = geometry.indexOf("Geometry: ");
            const int width = at < 0 ? 0 : geometry.mid(at + 10).split('x').value(0).toInt();
            clickIn(display, id, width - 23, 21);
        }
        program.idleFor(500);
        id = offer();
    }
    return id.isEmpty() ? "" : "the firmware offer stayed open";
}

void report(benchmark::State &state, const Figures &ours, const Figures &peer)
{
    state.counters["cpu_percent"] = ours.cpuPercent;
    state.counters["gui_thread_ms_per_s"] = ours.guiThreadMsPerS;
    state.counters["xserver_cpu_percent"] = ours.serverCpuPercent;
    state.counters["wakeups_per_s"] = ours.wakeupsPerS;
    state.counters["preempted_per_s"] = ours.involuntaryPerS;
    if (!peer.threads.empty()) {
        state.counters["peer_cpu_percent"] = peer.cpuPercent;
        state.counters["peer_wakeups_per_s"] = peer.wakeupsPerS;
        state.counters["cpu_ratio"] = peer.cpuPercent > 0 ? ours.cpuPercent / peer.cpuPercent : 0;
        state.counters["wakeup_ratio"] = peer.wakeupsPerS > 0 ? ours.wakeupsPerS / peer.wakeupsPerS : 0;
    }
    std::string label;
    for (std::size_t i = 0; i < ours.threads.size() && i < 4; ++i) {
        const ThreadStats &t = ours.threads[i];
        char buf[128];
        std::snprintf(buf, sizeof buf, "%s%s %.2f%%/%.0fw", label.empty() ? "" : ", ", t.name.c_str(),
                      t.cpuSeconds, t.voluntary);
        label += buf;
    }
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        label += " | load " + load.readAll().split(' ').value(0).toStdString();
    state.SetLabel(label);
}

// range(0): 0 start tab (Breath), 1 lighting tab with Wave.
void BM_OnScreen(benchmark::State &state)
{
    const bool lighting = state.range(0) == 1;
    for (auto _ : state) {
        Figures ours;
        {
            Display display;
            if (!display.isReady()) {
                state.SkipWithError("no private X server with openbox");
                return;
            }
            QTemporaryDir home;
            Program program(programPath(), {}, display.name(), home.path(), "TL104");
            if (!program.waitPainted()) {
                state.SkipWithError("the keyboard view was never painted");
                return;
            }
            if (const char *failed = closeFirmwareOffer(display.name(), program); *failed) {
                state.SkipWithError(failed);
                return;
            }
            if (lighting) {
                const QByteArray window = programWindow(display.name(), program.pid());
                // The lighting tab's button in the tool row, then Wave in the effect list (window
                // coordinates of the 1280 x 715 window the program opens with; Wave's button is the
                // fourth, its middle at 539: 15 pixels to its left the click missed it and Breath
                // stayed).
                clickIn(display.name(), window, 279, 434);
                program.idleFor(1000);
                clickIn(display.name(), window, 539, 481);
            }
            program.idleFor(kSettleMs);
            ours = measure(
                program.pid(), [&](int ms) { program.idleFor(ms); }, display.serverPid());
            if (!program.isRunning()) {
                state.SkipWithError("the program ended");
                return;
            }
        }
        Figures peer;
        // The peer is optional: without it installed, the program's own figures are reported.
        if (const QString peerPath = QStandardPaths::findExecutable(peerProgram()); !peerPath.isEmpty()) {
            Display display;
            if (!display.isReady()) {
                state.SkipWithError("no private X server with openbox for the peer");
                return;
            }
            QTemporaryDir home;
            Program program(peerPath, {}, display.name(), home.path(), nullptr);
            program.idleFor(kSettleMs);
            if (!program.isRunning()) {
                state.SkipWithError("the peer did not run");
                return;
            }
            peer = measure(program.pid(), [&](int ms) { program.idleFor(ms); });
            if (!program.isRunning() || peer.threads.empty()) {
                state.SkipWithError("the peer ended during the measurement");
                return;
            }
        }
        report(state, ours, peer);
        state.SetIterationTime(kWindowMs / 1000.0);
    }
}
BENCHMARK(BM_OnScreen)
    ->ArgName("lightingWave")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
