// The loopback capture against a real sound server: a private PulseAudio server with a null sink,
// tones played into it with pacat.
#include "dsoundcardaudiocapture.h"
#include "musicrhythmrenderer.h"
#include "musictestpcm.h"
#include "privatepulseserver.h"
#include "testenv.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

class PulseCapture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!PrivatePulseServer::available())
            GTEST_SKIP() << "the pulseaudio program is not installed (scripts/deps.sh installs it)";
        ASSERT_TRUE(server.start()) << server.error().toStdString();
    }

    PrivatePulseServer server;
};

// Starts the capture and waits for the outcome the sound server gives: true when it runs. A start
// refused at once counts as a failed one.
bool startAndWait(DSoundCardAudioCapture &capture)
{
    // The outcome comes from the capture's own thread: taken here, queued, as the window takes it.
    QObject here;
    QList<bool> finished;
    QObject::connect(&capture, &DSoundCardAudioCapture::startFinished, &here,
                     [&](bool running) { finished << running; });
    if (capture.start() != 0)
        return false;
    if (capture.isRunning())
        return true;
    if (!QTest::qWaitFor([&] { return finished.count() > 0; }, testenv::kMustHappenMs))
        return false;
    return finished.count() == 1 && finished.first() && capture.isRunning();
}

// A unix socket that takes connections and never answers: a sound server that hangs.
class SilentServer
{
public:
    SilentServer()
    {
        m_path = m_dir.filePath(QStringLiteral("native")).toUtf8();
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_path.constData(), sizeof(address.sun_path) - 1);
        m_ok = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0 &&
               ::listen(m_fd, 8) == 0;
    }
    ~SilentServer()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ok() const { return m_ok; }
    QString server() const { return QStringLiteral("unix:") + QString::fromUtf8(m_path); }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    int m_fd = -1;
    bool m_ok = false;
};

// A server that never answers: start returns at once with the start under way, the GUI thread
// keeps running (a timer fires) and the failure arrives later as the outcome. A stop or the
// capture's end while the start is under way joins its thread: no outcome after it.
TEST(PulseCaptureSilentServer, StartReturnsAtOnceAndTheFailureFollows)
{
    SilentServer silent;
    ASSERT_TRUE(silent.ok());
    auto capture = DSoundCardAudioCapture::createSystem(silent.server());
    int ticks = 0;
    QTimer ticker;
    // The outcome comes from the capture's own thread: taken on this one, queued, as the window
    // takes it (a spy would be called on the capture's thread).
    QList<bool> finished;
    QObject::connect(capture.get(), &DSoundCardAudioCapture::startFinished, &ticker,
                     [&](bool running) { finished << running; });
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    ASSERT_EQ(capture->start(), 0);
    EXPECT_TRUE(capture->isStarting());
    EXPECT_FALSE(capture->isRunning());
    EXPECT_EQ(finished.count(), 0) << "the server has not answered yet";
    EXPECT_EQ(capture->start(), 0) << "a second start while one is under way changes nothing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, testenv::kMustHappenMs));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.first());
    EXPECT_GT(ticks, 5) << "the GUI thread went on while the server stayed silent";
    EXPECT_FALSE(capture->isRunning());
    EXPECT_FALSE(capture->isStarting());
    EXPECT_EQ(capture->stop(), 0);

    // Stopped and destroyed while under way.
    ASSERT_EQ(capture->start(), 0);
    ASSERT_TRUE(capture->isStarting());
    finished.clear();
    EXPECT_EQ(capture->stop(), 0);
    EXPECT_FALSE(capture->isStarting());
    auto destroyed = DSoundCardAudioCapture::createSystem(silent.server());
    ASSERT_EQ(destroyed->start(), 0);
    destroyed.reset();
    // Nothing arrives to wait for: the start's time-out would have fired within this stretch.
    QTest::qWait(3000);
    EXPECT_EQ(finished.count(), 0) << "no outcome after stop";

    // The light switched on against it: the switch returns at once, the light stays dark and
    // switching off ends the start under way.
    MusicRhythmRenderer renderer(DSoundCardAudioCapture::createSystem(silent.server()));
    renderer.initMusicalRhythm(104);
    renderer.setMusicalRhythmActive(true);
    EXPECT_TRUE(renderer.capture()->isStarting());
    renderer.onAudioOutputDevListChanging();
    EXPECT_TRUE(renderer.capture()->isStarting()) << "the device check leaves a start under way alone";
    renderer.setMusicalRhythmActive(false);
    EXPECT_FALSE(renderer.capture()->isStarting());
    EXPECT_FALSE(renderer.isDeviceCheckRunning());
}

TEST(PulseCaptureWithoutServer, StartFailsAndNothingBreaks)
{
    auto capture = DSoundCardAudioCapture::createSystem(QStringLiteral("unix:/nonexistent/tidelumen/native"));
    // Returning at all is the point (no wait for a server that never comes); the bound only keeps
    // a hang from stalling the suite.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(capture->start(), -1);
    EXPECT_FALSE(capture->isRunning());
    EXPECT_EQ(capture->stop(), 0);
    EXPECT_EQ(capture->stop(), 0);
    EXPECT_LT(clock.elapsed(), 60000);

    // The light switched on without a server: dark, no crash, off ends everything.
    MusicRhythmRenderer renderer(DSoundCardAudioCapture::createSystem(QStringLiteral("unix:/nonexistent/x")));
    renderer.initMusicalRhythm(104);
    renderer.setMusicalRhythmActive(true);
    renderer.onAudioOutputDevListChanging();
    renderer.renderMusicalRhythm();
    EXPECT_FALSE(renderer.capture()->isRunning());
    renderer.setMusicalRhythmActive(false);
    EXPECT_FALSE(renderer.isDeviceCheckRunning());
}

// The frame of the first click (a sample above half scale in the first channel) at or after `from`
// in recorded stereo s16le PCM; -1 when none has arrived yet.
int clickFrame(const QByteArray &pcm, int from)
{
    const auto *p = reinterpret_cast<const uchar *>(pcm.constData());
    for (int frame = from; frame < pcm.size() / DSoundCardAudioCapture::kBytesPerFrame; ++frame) {
        if (qFromLittleEndian<qint16>(p + frame * DSoundCardAudioCapture::kBytesPerFrame) > 16384)
            return frame;
    }
    return -1;
}

TEST_F(PulseCapture, DeliversContinuousPcmOfTheAskedFormat)
{
    auto capture = DSoundCardAudioCapture::createSystem(server.server());
    QByteArray recorded;
    std::vector<int> packetStarts; // where each packet begins in `recorded`
    bool aligned = true;
    // The packets' bytes are copied into a buffer of this thread's. Appended whole, the first packet
    // would become `recorded` itself, a block made on the capture's thread and handed over through
    // Qt's queue, whose lock ThreadSanitizer cannot see: the reads below, outside the queued call,
    // would be reported as racing with the capture's copy into it.
    QObject::connect(capture.get(), &DSoundCardAudioCapture::sigSendCaptureAudioData, capture.get(),
                     [&](const QByteArray &data) {
                         packetStarts.push_back(recorded.size());
                         recorded.append(data.constData(), data.size());
                         aligned = aligned && data.size() % DSoundCardAudioCapture::kBytesPerFrame == 0;
                     });
    ASSERT_TRUE(startAndWait(*capture));
    EXPECT_EQ(capture->currentOutputName(), QStringLiteral("tl_null"));

    // Two clicks one second apart by the played stream's own clock (44100 frames). Recorded in the
    // asked format without a gap, they lie exactly that far apart in what arrives, however late
    // the packets reach a loaded machine: another rate, channel count or sample size, or a lost
    // piece, moves them.
    QByteArray click = musictest::silence(1);
    qToLittleEndian<qint16>(24576, click.data());
    ASSERT_TRUE(server.play(musictest::silence(4410) + click + musictest::silence(44099) + click +
                            musictest::silence(4410)));
    int first = -1;
    int second = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            first = clickFrame(recorded, 0);
            second = first < 0 ? -1 : clickFrame(recorded, first + 1);
            return second >= 0;
        },
        testenv::kMustHappenMs))
        << "clicks found: " << (first >= 0 ? 1 : 0);
    EXPECT_NEAR(second - first, 44100, 2) << "frames between clicks a second apart";
    const int firstByte = first * DSoundCardAudioCapture::kBytesPerFrame;
    const int secondByte = second * DSoundCardAudioCapture::kBytesPerFrame;
    const auto packetsInSecond = std::count_if(packetStarts.begin(), packetStarts.end(),
                                               [&](int at) { return at > firstByte && at <= secondByte; });
    EXPECT_GT(packetsInSecond, 30) << "packets of about 10 ms";
    EXPECT_TRUE(aligned);

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(capture->stop(), 0);
    EXPECT_LT(clock.elapsed(), 60000) << "stop must return";
    EXPECT_FALSE(capture->isRunning());
    QTest::qWait(50); // packets sent before the stop
    const qint64 atStop = recorded.size();
    QTest::qWait(200); // nothing may arrive after the stop
    EXPECT_EQ(recorded.size(), atStop) << "nothing arrives after stop";

    ASSERT_TRUE(startAndWait(*capture)) << "a second start after stop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorded.size() > atStop; }, testenv::kMustHappenMs));
}

TEST_F(PulseCapture, ADeadStreamClearsRunning)
{
    auto capture = DSoundCardAudioCapture::createSystem(server.server());
    QObject here;
    int ended = 0;
    QObject::connect(capture.get(), &DSoundCardAudioCapture::captureEnded, &here, [&] { ++ended; });
    ASSERT_TRUE(startAndWait(*capture));
    ASSERT_TRUE(server.running());
    server.kill();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended == 1; }, 30000));
    EXPECT_FALSE(capture->isRunning());
    EXPECT_FALSE(startAndWait(*capture)) << "no server any more";
    EXPECT_FALSE(capture->isRunning());
    EXPECT_EQ(capture->stop(), 0);
}

TEST_F(PulseCapture, DeviceCheckFollowsANewDefaultOutput)
{
    ASSERT_TRUE(server.addSink(QStringLiteral("tl_other")));
    auto owned = DSoundCardAudioCapture::createSystem(server.server());
    DSoundCardAudioCapture *capture = owned.get();
    MusicRhythmRenderer renderer(std::move(owned));
    renderer.initMusicalRhythm(104);
    renderer.prepareMusicalRhythmGrid({QColor(255, 255, 255), QColor(0, 0, 0), true, 100});
    renderer.setMusicalRhythmActive(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture->isRunning(); }, testenv::kMustHappenMs));
    EXPECT_EQ(capture->currentOutputName(), QStringLiteral("tl_null"));

    ASSERT_TRUE(server.pactl({QStringLiteral("set-default-sink"), QStringLiteral("tl_other")}));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return capture->currentOutputName() == QStringLiteral("tl_other"); }, 30000));
    renderer.onAudioOutputDevListChanging(); // reopens on the new output's monitor
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture->isRunning(); }, testenv::kMustHappenMs));

    // A tone played into the new default shows up.
    int lit = 0;
    QObject::connect(&renderer.analyser(), &SpectrumAnalyser::spectrumChanged, &renderer, [&] {
        renderer.renderMusicalRhythm();
        lit = std::max(lit, renderer.musicColumnLevels()[16]);
    });
    ASSERT_TRUE(server.play(musictest::pcm(44100 * 3 / 2, 700.0, 0.5)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return lit >= 4; }, 30000));
}

// Levels of the 22 columns of every spectrum that arrives within ms.
QList<QList<int>> collectLevels(MusicRhythmRenderer &renderer, int ms)
{
    QList<QList<int>> seen;
    QObject guard;
    QObject::connect(&renderer.analyser(), &SpectrumAnalyser::spectrumChanged, &guard, [&] {
        renderer.renderMusicalRhythm();
        seen.append(renderer.musicColumnLevels());
    });
    QTest::qWait(ms); // the stretch of playback whose spectra are collected
    return seen;
}

TEST_F(PulseCapture, ToneLightsItsBandAndSilenceNothing)
{
    MusicRhythmRenderer renderer(DSoundCardAudioCapture::createSystem(server.server()));
    renderer.initMusicalRhythm(104);
    renderer.prepareMusicalRhythmGrid({QColor(255, 255, 255), QColor(0, 0, 0), true, 100});
    renderer.setMusicalRhythmActive(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return renderer.capture()->isRunning(); }, testenv::kMustHappenMs));

    // Only digital silence plays.
    const QList<QList<int>> quiet = collectLevels(renderer, 1200);
    ASSERT_GE(quiet.size(), 3);
    for (const QList<int> &levels : quiet)
        EXPECT_EQ(levels, QList<int>(QVector<int>(22, 0).toList()));

    // 440 Hz lies in band 5 (439.1 .. 520.9 Hz), columns 10 and 11 of a full-size keyboard; the
    // Hann window leaks into band 4 next to it, bands further off stay dark. A window that caught
    // a gap in the playback (a loaded machine starves pacat) spreads a click over every band, and
    // one that caught the tone's start or end is partly silent: the tone is told by more than half
    // of the windows (15 of 24 on a machine running the whole suite at once), a wrong band would be
    // told by all of them.
    // pacat may need a while to start playing on a loaded machine: the windows are collected from
    // the first one that hears anything.
    bool heard = false;
    {
        QObject listening;
        QObject::connect(&renderer.analyser(), &SpectrumAnalyser::spectrumChanged, &listening, [&] {
            renderer.renderMusicalRhythm();
            const QList<int> levels = renderer.musicColumnLevels();
            heard = heard || std::any_of(levels.cbegin(), levels.cend(), [](int level) { return level > 0; });
        });
        ASSERT_TRUE(server.play(musictest::pcm(44100 * 5 / 2, 440.0, 0.5)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard; }, testenv::kMustHappenMs)) << "the tone never came";
    }
    QTest::qWait(300); // the rest of the tone's start, left out of the collected windows
    const QList<QList<int>> loud = collectLevels(renderer, 1000);
    ASSERT_GE(loud.size(), 3);
    const QList<int> far{0, 1, 2, 3, 4, 5, 14, 15, 16, 17, 18, 19, 20, 21};
    int toneWindows = 0;
    QVector<int> total(22, 0);
    for (const QList<int> &levels : loud) {
        bool farDark = true;
        for (int c : far)
            farDark = farDark && levels[c] == 0;
        const int peak = *std::max_element(levels.cbegin(), levels.cend());
        toneWindows += farDark && levels[10] >= 4 && levels[11] >= 4 && levels[10] == peak;
        for (int c = 0; c < 22; ++c)
            total[c] += levels[c];
    }
    EXPECT_GT(toneWindows * 2, loud.size())
        << toneWindows << " of " << loud.size() << " windows show the tone";
    // Over all windows no column is louder than the tone's (the leak next to it may be as loud),
    // and the far ones are barely lit.
    std::string totals;
    for (int t : total)
        totals += std::to_string(t) + ' ';
    const int loudest = int(std::max_element(total.cbegin(), total.cend()) - total.cbegin());
    EXPECT_EQ(std::max(total[10], total[11]), total[loudest])
        << "column " << loudest << ", totals " << totals;
    for (int c : far)
        EXPECT_LT(total[c] * 4, total[10]) << "column " << c << ", totals " << totals;
}

} // namespace
