// Light streaming against simulated keyboards: frames per second that arrive whole and in order,
// process CPU while streaming an animated effect to one and to three keyboards, and how long a
// user command waits behind the light frames; and the least a paced stream can cost (one wake per
// report) beside what the program's I/O thread costs for the same stream.
#include "hiddevicemanager.h"
#include "hidrawchannel.h"
#include "hidreport.h"
#include "lighteffectengine.h"
#include "lightstreamer.h"
#include "mainhidinterface.h"
#include "modelcatalogue.h"
#include "simkeyboard.h"
#include "simulatedbackend.h"
#include "threadstats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// One keyboard with its I/O thread and a streamer fed by a running wave effect.
struct Streamed
{
    std::shared_ptr<SimKeyboard> kb;
    std::unique_ptr<MainHidInterFace> hid;
    std::unique_ptr<LightStreamer> streamer;
    LightEffectEngine effects;
    lightrender::KeyColours keys;
    lightrender::SideColours side;
};

std::unique_ptr<Streamed> openStreamed(SimulatedBackend *backend)
{
    auto s = std::make_unique<Streamed>();
    s->kb = backend->addKeyboard(*ModelCatalogue::instance().find(QStringLiteral("TL104")));
    s->hid = std::make_unique<MainHidInterFace>(0, s->kb->model().key);
    s->hid->openDevice(QString::fromLatin1(s->kb->path()));
    s->hid->start();
    colorInfoData wave = lighttypes::defaultRecord(lighttypes::kKeyboard, 2);
    s->effects.startKeyEffect(wave, 104, true);
    s->streamer = std::make_unique<LightStreamer>();
    Streamed *raw = s.get();
    // Each frame is a new step of the effect, so every frame differs.
    s->streamer->setFrameSource(
        [raw](const lightrender::KeyColours **k, const lightrender::SideColours **sd) {
            raw->effects.stepKeys();
            const auto &frame = raw->effects.keyFrame();
            for (std::size_t i = 0; i < frame.size(); ++i)
                raw->keys[i] = QColor(frame[i][0] & 0xff, frame[i][1] & 0xff, frame[i][2] & 0xff);
            *k = &raw->keys;
            *sd = &raw->side;
        });
    s->streamer->setHidInterface(s->hid.get());
    s->streamer->setLink(0, s->kb->model().streamSideLeds());
    return s;
}

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// 10 s of streaming to `range(0)` keyboards: frames per second each keyboard got whole, frames
// broken, and the process CPU in percent of one core.
void BM_StreamTenSeconds(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        auto backend = std::make_unique<SimulatedBackend>();
        SimulatedBackend *raw = backend.get();
        HidDeviceManager::instance().setBackend(std::move(backend));
        std::vector<std::unique_ptr<Streamed>> boards;
        for (int i = 0; i < count; ++i)
            boards.push_back(openStreamed(raw));
        runEventsFor(300);
        for (auto &b : boards)
            b->streamer->setStreaming(true);
        runEventsFor(200);
        std::vector<int> startFrames;
        for (auto &b : boards)
            startFrames.push_back(b->kb->state().stream.frames);
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        runEventsFor(10000);
        const double seconds = wall.nsecsElapsed() / 1e9;
        const double cpu = cpuSeconds() - cpu0;
        double minFps = 1e9;
        double maxFps = 0;
        int broken = 0;
        for (std::size_t i = 0; i < boards.size(); ++i) {
            const SimKeyboardState::LightStream s = boards[i]->kb->state().stream;
            const double fps = (s.frames - startFrames[i]) / seconds;
            minFps = std::min(minFps, fps);
            maxFps = std::max(maxFps, fps);
            broken += s.brokenFrames;
        }
        for (auto &b : boards) {
            b->streamer->setStreaming(false);
            b->hid->closeDevice();
        }
        state.counters["fps_min"] = minFps;
        state.counters["fps_max"] = maxFps;
        state.counters["broken_frames"] = broken;
        state.counters["cpu_percent"] = 100.0 * cpu / seconds;
    }
}
BENCHMARK(BM_StreamTenSeconds)->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

// A command queued while frames stream: time from the queueing until the keyboard has it, taken
// on the keyboard's side (the I/O thread stamps the arrival), while this thread sleeps in its event
// loop as the program's GUI thread does. Commands are spread over the frame period.
void BM_CommandWhileStreaming(benchmark::State &state)
{
    auto backend = std::make_unique<SimulatedBackend>();
    SimulatedBackend *raw = backend.get();
    HidDeviceManager::instance().setBackend(std::move(backend));
    auto b = openStreamed(raw);
    using Clock = std::chrono::steady_clock;
    std::atomic<Clock::rep> arrived{0};
    const SimKeyboard::Handler answer = b->kb->handler(hidproto::out::LayoutQuery);
    b->kb->setHandler(hidproto::out::LayoutQuery, [&arrived, answer](SimKeyboard &kb, const HidReport &r) {
        arrived.store(Clock::now().time_since_epoch().count());
        if (answer)
            answer(kb, r);
    });
    runEventsFor(300);
    b->streamer->setStreaming(true);
    runEventsFor(200);
    const int framesBefore = b->kb->state().stream.frames;
    std::vector<double> waits;
    int lost = 0;
    for (auto _ : state) {
        state.PauseTiming();
        runEventsFor(int(waits.size() % 30) + 1);
        state.ResumeTiming();
        arrived.store(0);
        HidReport r = hidproto::makeReport(hidproto::out::LayoutQuery);
        const Clock::time_point queued = Clock::now();
        b->hid->sendCommand(r.data());
        runEventsFor(15);
        const Clock::rep at = arrived.load();
        if (at == 0) {
            ++lost;
            continue;
        }
        waits.push_back(
            std::chrono::duration<double, std::milli>(Clock::duration(at) - queued.time_since_epoch())
                .count());
    }
    const SimKeyboardState::LightStream s = b->kb->state().stream;
    b->streamer->setStreaming(false);
    b->hid->closeDevice();
    std::sort(waits.begin(), waits.end());
    if (!waits.empty()) {
        state.counters["wait_ms_median"] = waits[waits.size() / 2];
        state.counters["wait_ms_p99"] = waits[std::min(waits.size() - 1, waits.size() * 99 / 100)];
        state.counters["wait_ms_max"] = waits.back();
    }
    state.counters["later_than_15ms"] = lost;
    state.counters["frames"] = s.frames - framesBefore;
    state.counters["broken_frames"] = s.brokenFrames;
}
BENCHMARK(BM_CommandWhileStreaming)->Iterations(300)->Unit(benchmark::kMicrosecond);

// ---- What paced streaming costs at the least ----------------------------------------------------
//
// The keyboard takes one report at a time with a pause between two, so a streamed frame costs one
// wake of the writing thread per report at the least. BM_PacedWakeFloor measures that floor on
// this machine: a bare thread that, 33 times a second, writes a TL104 frame's reports, waiting for
// each one's due time in ppoll with an absolute deadline as the hidraw loop does, to a socket that
// keeps report boundaries (a hidraw node's stand-in, drained by a thread of its own); nothing else.
// BM_IoThreadOnSocket runs the program's I/O thread over the hidraw channel on the same kind of
// socket, its frames queued every 30 ms from this thread's event loop, so that the two figures
// set the loop against the floor. Both report the writing thread's own CPU and wake-ups only.

constexpr int kFramePeriodMs = 30;
constexpr int kFloorSeconds = 10;

// A TL104 frame's reports, as the streamer builds them; `shade` makes frames differ.
std::vector<HidReport> tl104Frame(int shade)
{
    lightrender::KeyColours keys;
    lightrender::SideColours side;
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = QColor::fromHsv(int((i * 3 + std::size_t(shade)) % 360), 255, 255);
    for (std::size_t i = 0; i < side.size(); ++i)
        side[i] = QColor::fromHsv(int((i * 7 + std::size_t(shade)) % 360), 255, 255);
    const ModelInfo *model = ModelCatalogue::instance().find(QStringLiteral("TL104"));
    return lightstream::framePackets(keys, side, model ? model->streamSideLeds() : 0);
}

// The far end of a socket pair keeping report boundaries, read until the other end closes.
class DrainedSocket
{
public:
    DrainedSocket()
    {
        int fds[2];
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) == 0) {
            m_hostEnd = fds[0];
            m_device = fds[1];
            m_thread = std::thread([this] {
                uint8_t buffer[hidproto::kReportSize + 1];
                while (::read(m_device, buffer, sizeof buffer) > 0)
                    ++m_received;
            });
        }
    }
    ~DrainedSocket()
    {
        if (m_hostEnd >= 0)
            ::shutdown(m_hostEnd, SHUT_RDWR);
        else if (m_device >= 0)
            ::shutdown(m_device, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        for (int fd : {m_hostEnd, m_device})
            if (fd >= 0)
                ::close(fd);
    }
    bool isValid() const { return m_device >= 0; }
    int hostEnd() const { return m_hostEnd; }
    // For a channel that takes the descriptor over.
    int takeHostEnd() { return std::exchange(m_hostEnd, -1); }
    long received() const { return m_received.load(); }

private:
    std::atomic<long> m_received{0};
    int m_hostEnd = -1;
    int m_device = -1;
    std::thread m_thread;
};

struct ThreadCost
{
    double cpuSeconds = 0;
    double wakeups = 0;
};

// The calling thread's own CPU time and voluntary context switches.
ThreadCost ownCost()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return {double(t.tv_sec) + double(t.tv_nsec) / 1e9, double(u.ru_nvcsw)};
}

// Another thread of this process, found by its name.
ThreadCost namedThreadCost(const std::string &name)
{
    for (const ThreadStats &t : threadStats(QStringLiteral("self"))) {
        if (t.name == name)
            return {t.cpuSeconds, t.voluntary};
    }
    return {};
}

void reportCost(benchmark::State &state, const ThreadCost &before, const ThreadCost &after, double seconds,
                double reports)
{
    state.counters["thread_cpu_percent"] = 100.0 * (after.cpuSeconds - before.cpuSeconds) / seconds;
    state.counters["thread_wakeups_per_s"] = (after.wakeups - before.wakeups) / seconds;
    state.counters["reports_per_s"] = reports / seconds;
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        state.SetLabel("load " + load.readAll().split(' ').value(0).toStdString());
}

void BM_PacedWakeFloor(benchmark::State &state)
{
    const std::vector<HidReport> frame = tl104Frame(0);
    for (auto _ : state) {
        DrainedSocket socket;
        const int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (!socket.isValid() || wakeFd < 0) {
            state.SkipWithError("no socket pair");
            break;
        }
        ThreadCost before;
        ThreadCost after;
        std::thread writer([&] {
            using Clock = std::chrono::steady_clock;
            const auto waitUntil = [wakeFd](Clock::time_point due) {
                for (;;) {
                    const auto left = due - Clock::now();
                    if (left <= Clock::duration::zero())
                        return;
                    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
                    const timespec timeout{time_t(ns / 1000000000), long(ns % 1000000000)};
                    pollfd fd{wakeFd, POLLIN, 0};
                    ::ppoll(&fd, 1, &timeout, nullptr);
                }
            };
            uint8_t buffer[hidproto::kReportSize + 1] = {};
            before = ownCost();
            const Clock::time_point start = Clock::now();
            Clock::time_point lastWrite = start - MainHidInterFace::kPacing;
            for (int f = 0; f < kFloorSeconds * 1000 / kFramePeriodMs; ++f) {
                waitUntil(start + std::chrono::milliseconds(f * kFramePeriodMs));
                for (const HidReport &r : frame) {
                    waitUntil(lastWrite + MainHidInterFace::kPacing);
                    std::memcpy(buffer + 1, r.data(), r.size());
                    [[maybe_unused]] const ssize_t n = ::write(socket.hostEnd(), buffer, sizeof buffer);
                    lastWrite = Clock::now();
                }
            }
            after = ownCost();
        });
        writer.join();
        ::close(wakeFd);
        reportCost(state, before, after, kFloorSeconds, double(socket.received()));
        state.counters["reports_per_frame"] = double(frame.size());
    }
}
BENCHMARK(BM_PacedWakeFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

// The program's I/O thread on a hidraw channel over such a socket.
class SocketBackend : public HidBackend
{
public:
    explicit SocketBackend(int fd) : m_fd(fd) {}
    ~SocketBackend() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    QVector<HidInterfaceInfo> interfaces() override { return {}; }
    std::unique_ptr<HidChannel> open(const QByteArray &, HidOpenError *error) override
    {
        *error = m_fd >= 0 ? HidOpenError::None : HidOpenError::NotFound;
        if (m_fd < 0)
            return nullptr;
        return std::make_unique<HidrawChannel>(std::exchange(m_fd, -1));
    }

private:
    int m_fd;
};

void BM_IoThreadOnSocket(benchmark::State &state)
{
    for (auto _ : state) {
        DrainedSocket socket;
        if (!socket.isValid()) {
            state.SkipWithError("no socket pair");
            break;
        }
        HidDeviceManager::instance().setBackend(std::make_unique<SocketBackend>(socket.takeHostEnd()));
        {
            MainHidInterFace hid(0, QStringLiteral("TL104"));
            if (hid.openDevice(QStringLiteral("/sys/devices/virtual/hidraw/hidraw9")) != 0) {
                state.SkipWithError("the channel did not open");
                break;
            }
            hid.start();
            hid.setLightFrameEnabled(true);
            int shade = 0;
            QTimer frames;
            frames.setTimerType(Qt::PreciseTimer);
            QObject::connect(&frames, &QTimer::timeout, [&] {
                for (const HidReport &r : tl104Frame(shade += 3))
                    hid.queueLightPacket(r.data());
            });
            frames.start(kFramePeriodMs);
            runEventsFor(500);
            const long reportsBefore = socket.received();
            const ThreadCost before = namedThreadCost("MainHidInterFac");
            QElapsedTimer wall;
            wall.start();
            runEventsFor(kFloorSeconds * 1000);
            const ThreadCost after = namedThreadCost("MainHidInterFac");
            const double seconds = wall.nsecsElapsed() / 1e9;
            frames.stop();
            reportCost(state, before, after, seconds, double(socket.received() - reportsBefore));
            hid.closeDevice();
        }
        HidDeviceManager::instance().setBackend(std::make_unique<SimulatedBackend>());
    }
}
BENCHMARK(BM_IoThreadOnSocket)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
