#include "hidrawchannel.h"
#include "hidreport.h"
#include "linkfixture.h"
#include "mainhidinterface.h"
#include "testenv.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace hidproto;

namespace {

HidReport command(uint8_t cmd, uint8_t tag = 0)
{
    HidReport r = makeReport(cmd);
    r[10] = tag;
    return r;
}

HidReport lightPacket(uint8_t number)
{
    HidReport r = makeReport(out::StreamFrame);
    r[kPacketByte] = number;
    r[kLengthByte] = 54;
    r[6] = number;
    return r;
}

QVector<HidReport> ofCommand(const QVector<HidReport> &all, uint8_t cmd)
{
    QVector<HidReport> out;
    for (const HidReport &r : all) {
        if (r[kCmdByte] == cmd)
            out.append(r);
    }
    return out;
}

class IoThread : public SimFixture
{
protected:
    std::unique_ptr<MainHidInterFace> openOn(const SimKeyboard &kb, bool start = true)
    {
        auto hid = std::make_unique<MainHidInterFace>(3, kb.model().key);
        EXPECT_EQ(hid->openDevice(QString::fromLatin1(kb.path())), 0);
        if (start)
            hid->start();
        return hid;
    }
};

} // namespace

TEST_F(IoThread, RefusesEverythingUntilOpened)
{
    auto kb = addKeyboard("TL87");
    MainHidInterFace hid(0, QStringLiteral("TL87"));
    const HidReport r = command(out::LayoutQuery);
    EXPECT_EQ(hid.sendCommand(r.data()), -1);
    EXPECT_EQ(hid.queueLightPacket(r.data()), -1);
    EXPECT_EQ(hid.openDevice(QStringLiteral("/tidelumen-sim/no/such/device")), -1);
    EXPECT_FALSE(hid.isOpen());
    EXPECT_EQ(hid.sendCommand(r.data()), -1);
    EXPECT_EQ(hid.closeDevice(), 0);
    EXPECT_TRUE(kb->received().isEmpty());
}

TEST_F(IoThread, FirstWrittenReportIsTheSerialInquiry)
{
    auto kb = addKeyboard("TL87");
    auto hid = openOn(*kb, false);
    const HidReport first = command(out::LayoutQuery, 1);
    ASSERT_EQ(hid->sendCommand(first.data()), 0);
    hid->start();
    ASSERT_TRUE(waitFor([&] { return kb->received().size() >= 2; }));
    const QVector<HidReport> got = kb->received();
    EXPECT_EQ(got[0], makeReport(out::SerialInquiry, kReportIdPlain));
    EXPECT_EQ(got[1], first);
    hid->closeDevice();
}

TEST_F(IoThread, HandshakeRunsOnItsOwnWhileOpenAndStopsWithClose)
{
    auto kb = addKeyboard("TL87");
    QElapsedTimer sinceOpen;
    sinceOpen.start();
    auto hid = openOn(*kb);

    // Nothing queued and nobody calling: the idle loop wakes for the handshake by itself, about
    // once a second, each the same one-byte report.
    ASSERT_TRUE(waitFor([&] { return kb->receivedCount(out::Handshake) >= 2; }, testenv::kMustHappenMs));
    EXPECT_GE(sinceOpen.elapsed(), 1900) << "not more often than once a second";
    HidReport expected = makeReport(out::Handshake, kReportIdPlain);
    expected[kLengthByte] = 1;
    for (const HidReport &r : ofCommand(kb->received(), out::Handshake))
        EXPECT_EQ(r, expected);

    hid->closeDevice();
    EXPECT_TRUE(hid->isFinished()); // joined before the device was closed
    const int before = kb->received().size();
    const HidReport r = command(out::LayoutQuery);
    EXPECT_EQ(hid->sendCommand(r.data()), -1);
    EXPECT_EQ(hid->queueLightPacket(r.data()), -1);
    hid->onShakeHandsRuning();
    QTest::qWait(1200); // a closed device sends nothing, not even the next handshake (every second)
    EXPECT_EQ(kb->received().size(), before);
}

TEST_F(IoThread, LightFramesAreBatchedPerModel)
{
    struct Row
    {
        const char *model;
        int batch;
    };
    // TL87: 8 key packets and 2 side packets per frame; TL104: 8 and 3.
    for (const Row &row : {Row{"TL87", 9}, Row{"TL104", 10}}) {
        SCOPED_TRACE(row.model);
        auto kb = addKeyboard(row.model);
        auto hid = openOn(*kb, false);
        ASSERT_EQ(hid->lightBatchSize(), row.batch);
        hid->setLightFrameEnabled(true);

        // Packets 1..n are held; packet n+1 joins them and releases the frame; later offers are
        // dropped while the frame drains.
        for (int i = 1; i <= row.batch + 1; ++i) {
            const HidReport p = lightPacket(static_cast<uint8_t>(i));
            EXPECT_EQ(hid->queueLightPacket(p.data()), 0);
            EXPECT_EQ(hid->queuedLightPackets(), i);
        }
        const HidReport extra = lightPacket(99);
        EXPECT_EQ(hid->queueLightPacket(extra.data()), 0);
        EXPECT_EQ(hid->queuedLightPackets(), row.batch + 1);

        hid->start();
        ASSERT_TRUE(waitFor([&] { return hid->queuedLightPackets() == 0; }));
        ASSERT_TRUE(waitFor([&] { return kb->receivedCount(out::StreamFrame) == row.batch + 1; }));
        const QVector<HidReport> frames = ofCommand(kb->received(), out::StreamFrame);
        for (int i = 0; i < frames.size(); ++i)
            EXPECT_EQ(frames[i][kPacketByte], i + 1);

        // Once the queue is empty the next packet starts a new frame, held until it is complete.
        const HidReport next = lightPacket(1);
        EXPECT_EQ(hid->queueLightPacket(next.data()), 0);
        EXPECT_EQ(hid->queuedLightPackets(), 1);
        QTest::qWait(30); // the incomplete frame is held, not written
        EXPECT_EQ(kb->receivedCount(out::StreamFrame), row.batch + 1);
        hid->closeDevice();
    }
}

TEST_F(IoThread, LightOutputDisabledQueuesNothing)
{
    auto kb = addKeyboard("TL104");
    auto hid = openOn(*kb);
    for (int i = 0; i < 30; ++i) {
        const HidReport p = lightPacket(static_cast<uint8_t>(i));
        EXPECT_EQ(hid->queueLightPacket(p.data()), 0);
    }
    EXPECT_EQ(hid->queuedLightPackets(), 0);
    QTest::qWait(30); // nothing of them is written
    EXPECT_EQ(kb->receivedCount(out::StreamFrame), 0);
    hid->closeDevice();
}

TEST_F(IoThread, CommandQueuedWhileAFrameDrainsGoesNext)
{
    auto kb = addKeyboard("TL104");
    auto hid = openOn(*kb, false);
    hid->setLightFrameEnabled(true);
    for (int i = 1; i <= hid->lightBatchSize() + 1; ++i) {
        const HidReport p = lightPacket(static_cast<uint8_t>(i));
        hid->queueLightPacket(p.data());
    }
    hid->start();
    ASSERT_TRUE(waitFor([&] { return kb->receivedCount(out::StreamFrame) >= 2; }, testenv::kMustHappenMs));
    const HidReport cmd = command(out::LayoutQuery, 7);
    ASSERT_EQ(hid->sendCommand(cmd.data()), 0);
    // Of the packets still queued now, at most the one a write turn may already have taken
    // goes out before the command.
    const int stillQueued = hid->queuedLightPackets();
    // A packet leaves the queue before its write reaches the keyboard: wait for the keyboard's count.
    const int frames = hid->lightBatchSize() + 1;
    ASSERT_TRUE(waitFor([&] {
        return hid->queuedLightPackets() == 0 && kb->received().contains(cmd) &&
               kb->receivedCount(out::StreamFrame) >= frames;
    }));

    const QVector<HidReport> got = kb->received();
    const int at = got.indexOf(cmd);
    EXPECT_GE(ofCommand(got.mid(at), out::StreamFrame).size(), stillQueued - 1);
    EXPECT_EQ(ofCommand(got, out::StreamFrame).size(), frames);
    hid->closeDevice();
}

TEST_F(IoThread, SerialReplyLeavesOnlyThroughItsOwnSignal)
{
    auto kb = addKeyboard("TL68HE");
    auto hid = openOn(*kb, false);
    // Received on this thread, as the link receives them (queued).
    QObject receiver;
    QList<QPair<QByteArray, QString>> sn;
    QList<std::tuple<QByteArray, int, int>> data;
    QObject::connect(hid.get(), &MainHidInterFace::sigHidSnGetOver, &receiver,
                     [&](QByteArray d, QString name) {
                         sn.append({d, name});
                     });
    QObject::connect(hid.get(), &MainHidInterFace::sigHidDataArrived, &receiver,
                     [&](QByteArray d, int length, int index) {
                         data.append({d, length, index});
                     });
    hid->start();
    ASSERT_TRUE(waitFor([&] { return sn.size() == 1; }));
    kb->sendStatus();
    ASSERT_TRUE(waitFor([&] { return data.size() >= 1; }));
    hid->closeDevice();

    ASSERT_EQ(sn.size(), 1);
    EXPECT_EQ(sn[0].first.size(), 64);
    EXPECT_EQ(static_cast<uint8_t>(sn[0].first[1]), in::Serial);
    EXPECT_EQ(sn[0].second, QStringLiteral("TL68HE"));
    for (const auto &args : data) {
        EXPECT_NE(static_cast<uint8_t>(std::get<0>(args)[1]), in::Serial);
        EXPECT_EQ(std::get<1>(args), 64);
        EXPECT_EQ(std::get<2>(args), 3);
    }
}

TEST_F(IoThread, CloseDuringTrafficJoinsTheLoopFirst)
{
    auto kb = addKeyboard("TL104");
    for (int round = 0; round < 20; ++round) {
        auto hid = openOn(*kb);
        hid->setLightFrameEnabled(true);
        for (int i = 0; i < 15; ++i) {
            const HidReport c = command(out::KeyboardLight, static_cast<uint8_t>(i));
            const HidReport p = lightPacket(static_cast<uint8_t>(i));
            hid->sendCommand(c.data());
            hid->queueLightPacket(p.data());
            kb->sendStatus();
        }
        if (round % 2)
            // Closes at a different moment of the loop's work in each round.
            QThread::usleep(static_cast<unsigned long>(round * 300));
        hid->closeDevice();
        EXPECT_TRUE(hid->isFinished());
        const int written = kb->received().size();
        const HidReport c = command(out::LayoutQuery);
        EXPECT_EQ(hid->sendCommand(c.data()), -1);
        // A write that must not happen after the close: an absence has no event.
        QThread::usleep(3000);
        EXPECT_EQ(kb->received().size(), written) << "round " << round;
        kb->clearLog();
    }
    // Destroying an open, running object without closing it first is just as safe.
    auto hid = openOn(*kb);
    hid.reset();
}

// Commands queued before a close are written, in order, before the close returns; light packets
// waiting beside them do not hold them up.
TEST_F(IoThread, CloseWritesTheCommandsStillQueued)
{
    auto kb = addKeyboard("TL104");
    auto hid = openOn(*kb);
    ASSERT_TRUE(waitFor([&] { return kb->receivedCount(out::SerialInquiry) == 1; }));
    hid->setLightFrameEnabled(true);
    for (int p = 0; p <= hid->lightBatchSize(); ++p) {
        const HidReport packet = lightPacket(static_cast<uint8_t>(p));
        hid->queueLightPacket(packet.data());
    }
    for (uint8_t tag = 0; tag < 20; ++tag) {
        const HidReport c = command(out::KeyboardLight, tag);
        ASSERT_EQ(hid->sendCommand(c.data()), 0);
    }
    hid->closeDevice();
    const QVector<HidReport> sets = ofCommand(kb->received(), out::KeyboardLight);
    ASSERT_EQ(sets.size(), 20);
    for (int i = 0; i < sets.size(); ++i)
        EXPECT_EQ(sets[i][10], i);
    EXPECT_EQ(hid->writtenCommandCount(), hid->queuedCommandCount());
}

// A keyboard that takes no report is not waited for: a close gives up on the commands queued for it
// instead of trying each of them in turn.
TEST_F(IoThread, CloseGivesUpOnAKeyboardThatTakesNothing)
{
    auto kb = addKeyboard("TL104");
    auto hid = openOn(*kb);
    ASSERT_TRUE(waitFor([&] { return kb->receivedCount(out::SerialInquiry) == 1; }));
    kb->setRefuseWrites(true);
    constexpr int kQueued = 5000; // seconds of paced writes
    for (int i = 0; i < kQueued; ++i) {
        const HidReport c = command(out::KeyboardLight, static_cast<uint8_t>(i));
        ASSERT_EQ(hid->sendCommand(c.data()), 0);
    }
    hid->closeDevice();
    EXPECT_TRUE(hid->isFinished());
    EXPECT_LT(hid->writtenCommandCount(), hid->queuedCommandCount());
}

// Once idle the loop sleeps on the device with no timeout: every event that gives it work has to
// wake it, or that work would wait for ever.
TEST_F(IoThread, ASleepingLoopWakesForEveryKindOfWork)
{
    auto kb = addKeyboard("TL87");
    auto hid = openOn(*kb, false);
    QObject receiver;
    // The keyboard answers each handshake (one a second) with a status report too: the unasked
    // report carries a mark of its round in its last byte, which the answers leave at zero.
    QVector<int> marksArrived;
    QObject::connect(hid.get(), &MainHidInterFace::sigHidDataArrived, &receiver, [&](QByteArray d) {
        constexpr int kLast = static_cast<int>(hidproto::kReportSize) - 1;
        if (d.size() > kLast && static_cast<uint8_t>(d.at(static_cast<int>(kCmdByte))) == in::Status)
            marksArrived.append(static_cast<uint8_t>(d.at(kLast)));
    });
    hid->setLightFrameEnabled(true);
    hid->start();
    ASSERT_TRUE(waitFor([&] { return kb->receivedCount(out::SerialInquiry) == 1; }));

    for (int round = 0; round < 3; ++round) {
        // Long enough for the loop to fall asleep; nothing outside tells that it has.
        QThread::msleep(60);
        const int relays = kb->receivedCount(out::KeyRelay);
        const HidReport relay = command(out::KeyRelay, static_cast<uint8_t>(round));
        ASSERT_EQ(hid->sendCommand(relay.data()), 0);
        EXPECT_TRUE(waitFor([&] { return kb->receivedCount(out::KeyRelay) == relays + 1; }))
            << "a queued command, round " << round;

        QThread::msleep(60); // the loop falls asleep again (as above)
        HidReport unasked = kb->statusReport();
        const int mark = 0x50 + round;
        unasked[hidproto::kReportSize - 1] = static_cast<uint8_t>(mark);
        kb->send(unasked);
        EXPECT_TRUE(waitFor([&] { return marksArrived.contains(mark); }))
            << "an unasked report, round " << round;

        QThread::msleep(60); // the loop falls asleep again (as above)
        const int frames = kb->receivedCount(out::StreamFrame);
        for (int p = 0; p <= hid->lightBatchSize(); ++p) {
            const HidReport packet = lightPacket(static_cast<uint8_t>(p));
            hid->queueLightPacket(packet.data());
        }
        EXPECT_TRUE(waitFor([&] {
            return kb->receivedCount(out::StreamFrame) == frames + hid->lightBatchSize() + 1;
        })) << "a completed light frame, round "
            << round;
    }
    QThread::msleep(60); // the loop falls asleep again (as above)
    hid->closeDevice();
    EXPECT_TRUE(hid->isFinished()) << "closing wakes the sleeping loop and joins it";
}

// A state report sent on every tick never piles up: a newer one replaces the one still waiting,
// in its place, and the commands around it go out unchanged.
TEST_F(IoThread, LatestCommandReplacesTheOneStillWaiting)
{
    auto kb = addKeyboard("TL104");
    auto hid = openOn(*kb, false);
    const HidReport before = command(out::LayoutQuery, 1);
    const HidReport after = command(out::LayoutQuery, 2);
    ASSERT_EQ(hid->sendCommand(before.data()), 0);
    for (uint8_t tag = 1; tag <= 5; ++tag) {
        const HidReport state = command(out::EffectState, tag);
        ASSERT_EQ(hid->sendLatestCommand(state.data()), 0);
        if (tag == 1) {
            ASSERT_EQ(hid->sendCommand(after.data()), 0);
        }
    }
    hid->start();
    ASSERT_TRUE(waitFor([&] { return kb->receivedCount(out::LayoutQuery) == 2; }));
    QTest::qWait(30); // no second effect query follows the first
    const QVector<HidReport> got = kb->received();
    const QVector<HidReport> states = ofCommand(got, out::EffectState);
    ASSERT_EQ(states.size(), 1);
    EXPECT_EQ(states[0][10], 5);
    // Order: the serial inquiry, then before, the newest state, after.
    ASSERT_EQ(got.size(), 4);
    EXPECT_EQ(got[1], before);
    EXPECT_EQ(got[2], states[0]);
    EXPECT_EQ(got[3], after);

    // Once written, the next one is queued again; a closed device refuses.
    const HidReport next = command(out::EffectState, 6);
    ASSERT_EQ(hid->sendLatestCommand(next.data()), 0);
    ASSERT_TRUE(waitFor([&] { return kb->receivedCount(out::EffectState) == 2; }));
    hid->closeDevice();
    EXPECT_EQ(hid->sendLatestCommand(next.data()), -1);
}

// --- pacing: what the keyboard receives, and when

namespace {

using Arrival = std::pair<HidReport, std::chrono::nanoseconds>;

// Offers `frames` light frames (each packet tagged with its frame), a command after every fifth,
// waiting for each frame to drain so none is dropped by the batching.
void streamFrames(MainHidInterFace &hid, int frames,
                  const std::function<bool(std::function<bool()>)> &waitFor)
{
    hid.setLightFrameEnabled(true);
    for (int f = 0; f < frames; ++f) {
        for (int p = 1; p <= hid.lightBatchSize() + 1; ++p) {
            HidReport packet = lightPacket(static_cast<uint8_t>(p));
            packet[7] = static_cast<uint8_t>(f);
            hid.queueLightPacket(packet.data());
        }
        if (f % 5 == 4) {
            const HidReport c = command(out::LayoutQuery, static_cast<uint8_t>(f));
            hid.sendCommand(c.data());
        }
        ASSERT_TRUE(waitFor([&] { return hid.queuedLightPackets() == 0; })) << "frame " << f;
    }
}

// No two reports closer than the pacing interval; every frame whole and in order; every command.
void checkArrivals(const std::vector<Arrival> &got, int frames, int packetsPerFrame,
                   std::chrono::nanoseconds tolerance = std::chrono::nanoseconds(0))
{
    for (std::size_t i = 1; i < got.size(); ++i) {
        EXPECT_GE(got[i].second - got[i - 1].second + tolerance, MainHidInterFace::kPacing)
            << "reports " << i - 1 << " and " << i << " (command " << int(got[i].first[kCmdByte]) << ")";
    }
    std::vector<std::pair<int, int>> packets; // frame, packet number
    std::vector<int> commands;
    for (const Arrival &a : got) {
        if (a.first[kCmdByte] == out::StreamFrame)
            packets.emplace_back(a.first[7], a.first[kPacketByte]);
        else if (a.first[kCmdByte] == out::LayoutQuery)
            commands.push_back(a.first[10]);
    }
    ASSERT_EQ(packets.size(), static_cast<std::size_t>(frames * packetsPerFrame));
    for (std::size_t i = 0; i < packets.size(); ++i) {
        EXPECT_EQ(packets[i].first, static_cast<int>(i) / packetsPerFrame) << i;
        EXPECT_EQ(packets[i].second, static_cast<int>(i) % packetsPerFrame + 1) << i;
    }
    ASSERT_EQ(commands.size(), static_cast<std::size_t>(frames / 5));
    for (std::size_t i = 0; i < commands.size(); ++i)
        EXPECT_EQ(commands[i], static_cast<int>(i) * 5 + 4);
}

// The hidraw channel over a socket pair that keeps report boundaries, as a hidraw node does: the
// far end plays the keyboard, notes when each report was sent (the kernel's time stamp of the
// write) and answers the serial inquiry.
class SocketKeyboard : public HidBackend
{
public:
    SocketKeyboard()
    {
        int fds[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds), 0);
        m_hostEnd = fds[0];
        m_device = fds[1];
        const int on = 1;
        EXPECT_EQ(::setsockopt(m_device, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on), 0);
        m_thread = std::thread([this] { serve(); });
    }
    ~SocketKeyboard() override
    {
        m_stop = true;
        m_thread.join();
        ::close(m_device);
        if (m_hostEnd >= 0)
            ::close(m_hostEnd);
    }
    QVector<HidInterfaceInfo> interfaces() override { return {}; }
    std::unique_ptr<HidChannel> open(const QByteArray &, HidOpenError *error) override
    {
        *error = m_hostEnd >= 0 ? HidOpenError::None : HidOpenError::NotFound;
        if (m_hostEnd < 0)
            return nullptr;
        return std::make_unique<CountingChannel>(std::exchange(m_hostEnd, -1), m_emptyReads);
    }
    // Reads that found no report waiting.
    int emptyReads() const { return m_emptyReads.load(); }
    std::vector<Arrival> arrivals() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_arrivals;
    }

private:
    class CountingChannel : public HidrawChannel
    {
    public:
        CountingChannel(int fd, std::atomic<int> &emptyReads) : HidrawChannel(fd), m_emptyReads(emptyReads) {}
        int read(HidReport *report) override
        {
            const int n = HidrawChannel::read(report);
            if (n == 0)
                ++m_emptyReads;
            return n;
        }

    private:
        std::atomic<int> &m_emptyReads;
    };

    void serve()
    {
        while (!m_stop) {
            pollfd fd{m_device, POLLIN, 0};
            if (::poll(&fd, 1, 20) <= 0)
                continue;
            uint8_t buffer[hidproto::kReportSize + 1] = {};
            alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
            iovec io{buffer, sizeof buffer};
            msghdr msg{};
            msg.msg_iov = &io;
            msg.msg_iovlen = 1;
            msg.msg_control = control;
            msg.msg_controllen = sizeof control;
            const ssize_t n = ::recvmsg(m_device, &msg, 0);
            if (n <= 0)
                return;
            timespec sent{};
            for (cmsghdr *c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
                if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS)
                    std::memcpy(&sent, CMSG_DATA(c), sizeof sent);
            }
            HidReport report{};
            std::memcpy(report.data(), buffer + 1, report.size()); // after the report ID
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_arrivals.emplace_back(report, std::chrono::seconds(sent.tv_sec) +
                                                    std::chrono::nanoseconds(sent.tv_nsec));
            }
            if (report[kCmdByte] == out::SerialInquiry) {
                HidReport answer = makeReport(in::Serial);
                [[maybe_unused]] const ssize_t w = ::write(m_device, answer.data(), answer.size());
            }
        }
    }

    int m_hostEnd = -1;
    int m_device = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_emptyReads{0};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<Arrival> m_arrivals;
};

} // namespace

// The loop waits for the time a write falls due instead of pausing after every turn: the keyboard
// must still never get two reports closer than the pacing interval, with frames whole, in order,
// and commands in between.
TEST_F(IoThread, ReportsReachTheSimulatedKeyboardPacedAndInOrder)
{
    auto kb = addKeyboard("TL104");
    auto hid = openOn(*kb);
    ASSERT_TRUE(waitFor([&] { return kb->receivedCount(out::SerialInquiry) == 1; }));
    kb->clearLog();
    const int frames = 20;
    streamFrames(*hid, frames,
                 [](std::function<bool()> done) { return waitFor(done, testenv::kMustHappenMs); });
    ASSERT_TRUE(waitFor([&] { return kb->receivedCount(out::LayoutQuery) == frames / 5; }));
    hid->closeDevice();

    const QVector<HidReport> reports = kb->received();
    const QVector<SimKeyboard::Clock::time_point> times = kb->receivedTimes();
    ASSERT_EQ(reports.size(), times.size());
    std::vector<Arrival> got;
    for (int i = 0; i < reports.size(); ++i)
        got.emplace_back(reports[i], times[i].time_since_epoch());
    checkArrivals(got, frames, hid->lightBatchSize() + 1);
}

// The same through the hidraw channel, whose sleep is a poll on the node and a wake-up descriptor:
// the pacing holds, the keyboard's answer is read, and nothing is read while no report waits.
TEST(IoThreadOnHidraw, ReportsArrivePacedAndAnswersAreRead)
{
    auto owned = std::make_unique<SocketKeyboard>();
    SocketKeyboard &keyboard = *owned;
    HidDeviceManager::instance().setBackend(std::move(owned));
    {
        MainHidInterFace hid(1, QStringLiteral("TL104"));
        QObject receiver;
        int serials = 0;
        QObject::connect(&hid, &MainHidInterFace::sigHidSnGetOver, &receiver, [&] { ++serials; });
        ASSERT_EQ(hid.openDevice(QStringLiteral("/sys/devices/virtual/hidraw/hidraw9")), 0);
        hid.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return serials == 1; }, testenv::kMustHappenMs))
            << "the serial answer is read";
        const int frames = 20;
        streamFrames(hid, frames, [](std::function<bool()> done) {
            return QTest::qWaitFor(done, testenv::kMustHappenMs);
        });
        // The far end reads on its own thread: wait until it has seen every report streamed.
        const auto seen = [&](uint8_t cmd) {
            const std::vector<Arrival> got = keyboard.arrivals();
            return std::count_if(got.begin(), got.end(),
                                 [cmd](const Arrival &a) { return a.first[kCmdByte] == cmd; });
        };
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return seen(out::LayoutQuery) == frames / 5 &&
                       seen(out::StreamFrame) == frames * (hid.lightBatchSize() + 1);
            },
            testenv::kMustHappenMs));
        hid.closeDevice();
        // Kernel time stamps are on the wall clock: allow for it being slewed.
        checkArrivals(keyboard.arrivals(), frames, hid.lightBatchSize() + 1, std::chrono::microseconds(2));
        EXPECT_EQ(keyboard.emptyReads(), 0);
    }
    HidDeviceManager::instance().setBackend(std::make_unique<SimulatedBackend>());
}

// A frame the keyboard is already showing is not sent again, until something may have changed
// what it shows: any command but the handshake, or streaming switched off and on.
TEST_F(IoThread, AFrameEqualToTheOneShownIsNotSentAgain)
{
    struct Row
    {
        const char *between;
        std::function<void(MainHidInterFace &, SimKeyboard &)> act;
        bool sentAgain;
    };
    const auto written = [](SimKeyboard &kb, uint8_t cmd, int before) {
        return waitFor([&] { return kb.receivedCount(cmd) > before; });
    };
    const std::vector<Row> rows = {
        {"nothing", [](MainHidInterFace &, SimKeyboard &) {}, false},
        {"a handshake",
         [&](MainHidInterFace &hid, SimKeyboard &kb) {
             const int before = kb.receivedCount(out::Handshake);
             hid.onShakeHandsRuning();
             ASSERT_TRUE(written(kb, out::Handshake, before));
         },
         false},
        {"the light synchronisation",
         [&](MainHidInterFace &hid, SimKeyboard &kb) {
             const int before = kb.receivedCount(out::StreamingState);
             const HidReport c = command(out::StreamingState);
             hid.sendCommand(c.data());
             ASSERT_TRUE(written(kb, out::StreamingState, before));
         },
         true},
        {"a light setting",
         [&](MainHidInterFace &hid, SimKeyboard &kb) {
             const int before = kb.receivedCount(out::KeyboardLight);
             const HidReport c = command(out::KeyboardLight);
             hid.sendCommand(c.data());
             ASSERT_TRUE(written(kb, out::KeyboardLight, before));
         },
         true},
        {"streaming off and on",
         [](MainHidInterFace &hid, SimKeyboard &) {
             hid.setLightFrameEnabled(false);
             hid.setLightFrameEnabled(true);
         },
         true},
    };
    auto kb = addKeyboard("TL104");
    auto hid = openOn(*kb);
    hid->setLightFrameEnabled(true);
    const int perFrame = hid->lightBatchSize() + 1;
    const auto offer = [&](uint8_t tag) {
        for (int p = 1; p <= perFrame; ++p) {
            HidReport packet = lightPacket(static_cast<uint8_t>(p));
            packet[7] = tag;
            hid->queueLightPacket(packet.data());
        }
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.between);
        offer(1);
        ASSERT_TRUE(waitFor([&] { return hid->queuedLightPackets() == 0; }));
        // A handshake queued now is written after the frame's last packet: the frame is shown.
        const int shakes = kb->receivedCount(out::Handshake);
        hid->onShakeHandsRuning();
        ASSERT_TRUE(written(*kb, out::Handshake, shakes));
        const int frames = kb->receivedCount(out::StreamFrame);
        row.act(*hid, *kb);
        offer(1);
        if (row.sentAgain) {
            EXPECT_TRUE(waitFor([&] { return kb->receivedCount(out::StreamFrame) == frames + perFrame; }));
        } else {
            EXPECT_EQ(hid->queuedLightPackets(), 0) << "nothing left to write";
            QTest::qWait(50); // and no frame is written again
            EXPECT_EQ(kb->receivedCount(out::StreamFrame), frames);
        }
        // A different frame always goes out.
        offer(2);
        EXPECT_TRUE(waitFor([&] {
            return kb->receivedCount(out::StreamFrame) == frames + perFrame * (row.sentAgain ? 2 : 1);
        }));
    }
    hid->closeDevice();
}

namespace {

// A keyboard whose writes the test can hold: the report the hook is given stays in its write until
// the hook returns, and is refused if the hook says so. Nothing is read from it.
class HeldWriteKeyboard : public HidBackend
{
public:
    using Hook = std::function<bool(const HidReport &)>; // false: the write fails
    explicit HeldWriteKeyboard(Hook hook) : m_shared(std::make_shared<Shared>())
    {
        m_shared->hook = std::move(hook);
    }
    QVector<HidInterfaceInfo> interfaces() override { return {}; }
    std::unique_ptr<HidChannel> open(const QByteArray &, HidOpenError *error) override
    {
        *error = HidOpenError::None;
        return std::make_unique<Channel>(m_shared);
    }
    std::vector<HidReport> written() const
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        return m_shared->written;
    }

private:
    struct Shared
    {
        Hook hook;
        mutable std::mutex mutex;
        std::condition_variable woken;
        bool wakePending = false;
        std::vector<HidReport> written;
    };
    class Channel : public HidChannel
    {
    public:
        explicit Channel(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}
        int write(const HidReport &report) override
        {
            if (!m_shared->hook(report))
                return -1;
            std::lock_guard<std::mutex> lock(m_shared->mutex);
            m_shared->written.push_back(report);
            return static_cast<int>(report.size());
        }
        int read(HidReport *) override { return 0; }
        int setNonblocking(bool) override { return 0; }
        int waitForInput(int timeoutMs) override
        {
            std::unique_lock<std::mutex> lock(m_shared->mutex);
            const auto woken = [&] { return std::exchange(m_shared->wakePending, false); };
            if (timeoutMs < 0)
                m_shared->woken.wait(lock, woken);
            else
                m_shared->woken.wait_for(lock, std::chrono::milliseconds(timeoutMs), woken);
            return 0;
        }
        void wake() override
        {
            std::lock_guard<std::mutex> lock(m_shared->mutex);
            m_shared->wakePending = true;
            m_shared->woken.notify_all();
        }

    private:
        std::shared_ptr<Shared> m_shared;
    };
    std::shared_ptr<Shared> m_shared;
};

} // namespace

// A frame offered while the last packet of the frame before is still being written is measured
// against what the keyboard shows once that write is over: the frame just written if it went out
// whole, the frame before it being no longer shown either way.
TEST(IoThreadHeldWrite, AFrameOfferedWhileTheLastOneIsWrittenIsMeasuredAgainstItsOutcome)
{
    struct Case
    {
        const char *name;
        uint8_t offered;   // the frame offered during the held write of frame 2's last packet
        bool writeFails;   // that write is refused by the keyboard
        int framesWritten; // whole frames the keyboard is given in all (1, 2, and maybe the offer)
    };
    const Case cases[] = {
        {"the frame shown before the one on its way", 1, false, 3},
        {"the frame on its way, which arrives", 2, false, 2},
        {"the frame on its way, whose last packet is refused", 2, true, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::mutex mutex;
        std::condition_variable changed;
        bool holding = false;
        bool inWrite = false;
        bool release = false;
        int perFrame = 0;
        auto owned = std::make_unique<HeldWriteKeyboard>([&](const HidReport &report) {
            std::unique_lock<std::mutex> lock(mutex);
            if (!holding || report[kCmdByte] != out::StreamFrame || report[7] != 2 ||
                report[kPacketByte] != perFrame)
                return true;
            holding = false; // only the first write of that packet is held
            inWrite = true;
            changed.notify_all();
            changed.wait(lock, [&] { return release; });
            return !c.writeFails;
        });
        HeldWriteKeyboard &keyboard = *owned;
        HidDeviceManager::instance().setBackend(std::move(owned));
        const auto frames = [&] {
            const std::vector<HidReport> all = keyboard.written();
            return std::count_if(all.begin(), all.end(),
                                 [](const HidReport &r) { return r[kCmdByte] == out::StreamFrame; });
        };
        {
            MainHidInterFace hid(1, QStringLiteral("TL104"));
            ASSERT_EQ(hid.openDevice(QStringLiteral("/sys/devices/virtual/hidraw/hidraw9")), 0);
            hid.start();
            hid.setLightFrameEnabled(true);
            perFrame = hid.lightBatchSize() + 1;
            const auto offer = [&](uint8_t tag) {
                for (int p = 1; p <= perFrame; ++p) {
                    HidReport packet = lightPacket(static_cast<uint8_t>(p));
                    packet[7] = tag;
                    hid.queueLightPacket(packet.data());
                }
            };
            offer(1);
            // A handshake queued after the frame is written after it: frame 1 is shown.
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return hid.queuedLightPackets() == 0; }, testenv::kMustHappenMs));
            const quint64 commands = hid.queuedCommandCount();
            hid.onShakeHandsRuning();
            ASSERT_TRUE(QTest::qWaitFor([&] { return hid.writtenCommandCount() > commands; },
                                        testenv::kMustHappenMs));

            // The keyboard holds the write of frame 2's last packet until the test lets it go.
            {
                std::lock_guard<std::mutex> lock(mutex);
                holding = true;
            }
            offer(2);
            {
                std::unique_lock<std::mutex> lock(mutex);
                ASSERT_TRUE(changed.wait_for(lock, std::chrono::milliseconds(testenv::kMustHappenMs),
                                             [&] { return inWrite; }));
            }
            offer(c.offered);
            const int queued = hid.queuedLightPackets();
            {
                std::lock_guard<std::mutex> lock(mutex);
                release = true;
                changed.notify_all();
            }
            EXPECT_EQ(queued, perFrame) << "the offer was taken before the keyboard's outcome was known";
            // Frames go out in order: once a different frame offered after it is written whole,
            // the offer is written or dropped for good.
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return hid.queuedLightPackets() == 0; }, testenv::kMustHappenMs));
            offer(3);
            const auto frame3Written = [&] {
                const std::vector<HidReport> all = keyboard.written();
                return std::any_of(all.begin(), all.end(), [&](const HidReport &r) {
                    return r[kCmdByte] == out::StreamFrame && r[7] == 3 && r[kPacketByte] == perFrame;
                });
            };
            ASSERT_TRUE(QTest::qWaitFor(frame3Written, testenv::kMustHappenMs));
            const int refused = c.writeFails ? 1 : 0;
            EXPECT_EQ(frames(), (c.framesWritten + 1) * perFrame - refused);
            hid.closeDevice();
        }
        HidDeviceManager::instance().setBackend(std::make_unique<SimulatedBackend>());
    }
}
