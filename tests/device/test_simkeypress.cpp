// Keys pressed on a simulated keyboard: what the keyboard reports for a key with the assignment the
// download gave it (the key itself before any), as the program and the X server would get it.
#include "downloadframes.h"
#include "fixedtext.h"
#include "hidreport.h"
#include "seniorkeyinfostu.h"
#include "simdownloadhandlers.h"
#include "simenvironment.h"
#include "simfixture.h"
#include "simkeyboard.h"
#include "simulatedbackend.h"
#include "testenv.h"
#include "threadlog.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace hidproto;

namespace {

constexpr uint8_t kUsageA = 0x04, kUsageC = 0x06, kUsageB = 0x05, kLeftCtrl = 0xe0, kLeftShift = 0xe1;

// Where the test's keys sit: "A" at 0, "Fn" at 1, two keys named "Shift" at 2 and 3, "; :" at 4.
QVector<SimulatedBackend::NamedKey> testKeys(const ModelInfo &)
{
    return {{QStringLiteral("A"), 0, kUsageA},
            {QStringLiteral("Fn"), 1, -10},
            {QStringLiteral("Shift"), 2, kLeftShift},
            {QStringLiteral("Shift"), 3, 0xe5},
            {QStringLiteral("; :"), 4, 0x33}};
}

class SimKeyPress : public SimulatedDevices
{
protected:
    void SetUp() override
    {
        SimulatedDevices::SetUp();
        kb = add(QStringLiteral("TL87"));
        sim->setKeyList(testKeys);
        sim->setHostKeys([this](uint8_t usage, bool down) { host.append({usage, down}); });
        sim->setHostMedia([this](uint16_t usage, bool down) { media.append({usage, down}); });
        sim->setHostMouse([this](uint8_t buttons, int wheel) { mouse.append({buttons, wheel}); });
    }

    // A press and release of "A", as a tap.
    void tapA()
    {
        ASSERT_TRUE(sim->pressKey(kb, QStringLiteral("A"), true));
        ASSERT_TRUE(sim->pressKey(kb, QStringLiteral("A"), false));
    }

    // The download gives "A" the advanced key `record` (store index 0).
    void downloadAdvanced(const SeniorKeyInfoStu &record)
    {
        ASSERT_GT(kb->write(downloadframes::advancedKeyFrame(0, &record), kb->generation()), 0);
        download(0, {0x17, 0, 0, 0});
    }

    // The download writes `entries` (four bytes each, in key order) into layer `layer`.
    void download(uint8_t layer, const std::vector<uint8_t> &entries)
    {
        ASSERT_GT(kb->write(downloadframes::keyLayerFrame(layer, 0, entries), kb->generation()), 0);
    }

    // What the keyboard sent the program since the last call, by command byte.
    QVector<HidReport> sent()
    {
        QVector<HidReport> out;
        HidReport r{};
        while (kb->read(&r, kb->generation()) > 0)
            out.append(r);
        return out;
    }

    QVector<QPair<int, bool>> hostKeys() const { return host.all(); }
    QVector<QPair<int, bool>> mediaKeys() const { return media.all(); }
    QVector<QPair<int, int>> mouseReports() const { return mouse.all(); }

    std::shared_ptr<SimKeyboard> kb;
    ThreadLog<QPair<int, bool>> host;  // HID usage, down
    ThreadLog<QPair<int, bool>> media; // consumer usage, down
    ThreadLog<QPair<int, int>> mouse;  // buttons, wheel
};

SeniorKeyInfoStu advancedKey(int type, const char *k1, const char *k2 = "")
{
    SeniorKeyInfoStu r{};
    r.index = 1;
    r.type = type;
    fixedtext::copy(r.K1, k1);
    fixedtext::copy(r.K2, k2);
    const int32_t stroke[4] = {15, 36, 36, 15};
    std::copy(std::begin(stroke), std::end(stroke), r.stroke);
    r.ValueTime = 150;
    return r;
}

} // namespace

TEST(SimulatedKeyNames, NamesAsTheLayoutGivesThem)
{
    const QVector<SimulatedBackend::NamedKey> keys = testKeys(ModelInfo());
    const struct
    {
        const char *name;
        int index; // -1: none
    } rows[] = {
        {"A", 0},        {"a", 0},        {" A ", 0}, {"Shift", 2}, {"shift#1", 2}, {"Shift#2", 3},
        {"Shift#3", -1}, {"Shift#0", -1}, {"; :", 4}, {";", -1},    {"B", -1},      {"", -1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const SimulatedBackend::NamedKey *key = SimulatedBackend::findKey(keys, QString::fromUtf8(row.name));
        EXPECT_EQ(key ? key->index : -1, row.index);
    }
}

TEST(SimulatedKeyEvents, KeyEventsNameTheirKey)
{
    const QVector<simenvironment::ScheduledEvent> events = simenvironment::parseEvents(
        "1:press:Shift#2:1; 1.5:release:Caps Lock:2;2:tap:; ::1;3:unplug:1;4:TAP:a:3");
    const std::vector<std::tuple<simenvironment::Event, QString, int>> expected{
        {simenvironment::Event::Press, "Shift#2", 1},
        {simenvironment::Event::Release, "Caps Lock", 2},
        {simenvironment::Event::Tap, "; :", 1},
        {simenvironment::Event::Unplug, "", 1},
        {simenvironment::Event::Tap, "a", 3}};
    ASSERT_EQ(events.size(), int(expected.size()));
    for (int i = 0; i < events.size(); ++i)
        EXPECT_EQ(std::make_tuple(events[i].event, events[i].key, events[i].position),
                  expected[std::size_t(i)]);
    // A key event without its key, and a plug with one, are not entries.
    EXPECT_TRUE(simenvironment::parseEvents("1:press:1;2:tap::1;3:plug:A:1").isEmpty());
}

// The key itself before any download; each assignment afterwards: what reaches the program and
// what reaches the computer's input.
TEST_F(SimKeyPress, AKeyReportsWhatItsAssignmentMakesOfIt)
{
    // Before any download: the key types itself and the program sees the key report.
    ASSERT_TRUE(sim->pressKey(kb, QStringLiteral("A"), true));
    ASSERT_TRUE(sim->pressKey(kb, QStringLiteral("A"), false));
    QVector<HidReport> reports = sent();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0][kCmdByte], in::KeyReport);
    EXPECT_EQ(reports[0][kPayload + 2], kUsageA);
    EXPECT_EQ(reports[1][kPayload + 2], 0) << "let go";
    EXPECT_EQ(hostKeys(), (QVector<QPair<int, bool>>{{kUsageA, true}, {kUsageA, false}}));
    host.clear();

    // A text, profile-switch or application key: input 0x20 with the key's code, pressed and let go.
    download(0, {0x16, 0, 0, kUsageA, 0x01, 0, 0, 0});
    sim->pressKey(kb, QStringLiteral("a"), true);
    sim->pressKey(kb, QStringLiteral("a"), false);
    reports = sent();
    ASSERT_EQ(reports.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(reports[i][kCmdByte], in::PcFunctionKey);
        EXPECT_EQ(reports[i][9], kUsageA);
        EXPECT_EQ(reports[i][10], i == 0 ? 1 : 0);
    }
    EXPECT_TRUE(hostKeys().isEmpty()) << "nothing typed";

    // A combination: its modifier and key go down in order and up in reverse.
    download(0, {0x13, kLeftCtrl, kUsageC, 0, 0x01, 0, 0, 0});
    sim->pressKey(kb, QStringLiteral("A"), true);
    sim->pressKey(kb, QStringLiteral("A"), false);
    EXPECT_EQ(hostKeys(), (QVector<QPair<int, bool>>{
                              {kLeftCtrl, true}, {kUsageC, true}, {kUsageC, false}, {kLeftCtrl, false}}));
    reports = sent();
    ASSERT_EQ(reports.size(), 4);
    EXPECT_EQ(reports[1][kPayload], 0x01) << "Ctrl's bit";
    EXPECT_EQ(reports[1][kPayload + 2], kUsageC);
    host.clear();

    // With Fn held the FN layer's entry counts, and a key goes up as it went down.
    download(2, {0x00, kUsageB, 0, 0});
    sim->pressKey(kb, QStringLiteral("Fn"), true);
    sim->pressKey(kb, QStringLiteral("A"), true);
    sim->pressKey(kb, QStringLiteral("Fn"), false);
    sim->pressKey(kb, QStringLiteral("A"), false);
    EXPECT_EQ(hostKeys(), (QVector<QPair<int, bool>>{{kUsageB, true}, {kUsageB, false}}));
    sent();

    // An unknown key does nothing.
    EXPECT_FALSE(sim->pressKey(kb, QStringLiteral("Hyper"), true));
    EXPECT_TRUE(sent().isEmpty());
}

// A macro key plays the macro the download put into its slot, once per press, with its delays.
TEST_F(SimKeyPress, AMacroKeyPlaysItsMacro)
{
    const auto event = [](uint8_t usage, bool down, int delay) {
        MacroEventRecord e{};
        fixedtext::copy(e.type, "key");
        fixedtext::copy(e.keyCode, QByteArray::number(usage).constData());
        fixedtext::copy(e.operateExplain, down ? "down" : "up");
        fixedtext::copy(e.delay, QByteArray::number(delay).constData());
        return e;
    };
    const QList<MacroEventRecord> macro = {event(kLeftShift, true, 5), event(kUsageB, true, 5),
                                           event(kUsageB, false, 5), event(kLeftShift, false, 5)};
    for (const HidReport &frame : downloadframes::macroFrames(2, 1, 1, macro))
        kb->write(frame, kb->generation());
    download(0, {0x10, kUsageA, 2, 0});
    sim->pressKey(kb, QStringLiteral("A"), true);
    sim->pressKey(kb, QStringLiteral("A"), false);
    const QVector<QPair<int, bool>> played = {
        {kLeftShift, true}, {kUsageB, true}, {kUsageB, false}, {kLeftShift, false}};
    ASSERT_TRUE(QTest::qWaitFor([&] { return hostKeys().size() >= played.size(); }, testenv::kMustHappenMs));
    EXPECT_EQ(hostKeys(), played);
}

// Media keys and mouse functions go out on the keyboard's other interfaces, typing nothing; a light
// control changes the keyboard's light and reports it as a change made on the keyboard; Win lock
// is reported in the status and keeps the Windows key back.
TEST_F(SimKeyPress, MediaMouseLightAndWinLockKeysDoWhatTheKeyboardDoes)
{
    using Pairs = QVector<QPair<int, bool>>;
    using Mouse = QVector<QPair<int, int>>;
    const struct
    {
        const char *what;
        std::vector<uint8_t> entry;
        Pairs media;
        Mouse mouse;
        uint8_t report;  // input the program gets, 0 for none
        int reportByte;  // and its byte that tells the change
        int reportValue; // what it holds
    } rows[] = {
        {"Volume +", {0x07, 0x10, 0, 0}, {{0xe9, true}, {0xe9, false}}, {}, 0, 0, 0},
        {"Calculator", {0x07, 0x32, 0, 0}, {{0x192, true}, {0x192, false}}, {}, 0, 0, 0},
        {"Mouse Left", {0x12, 0x00, 0x01, 0}, {}, {{1, 0}, {0, 0}}, 0, 0, 0},
        {"Backward", {0x12, 0x00, 0x08, 0}, {}, {{8, 0}, {0, 0}}, 0, 0, 0},
        {"Scroll Down", {0x12, 0x01, 0xff, 0}, {}, {{0, -1}}, 0, 0, 0},
        // From brightness 5 and speed 3 (bytes 4 and 2) of the keys, speed 3 of the side light.
        {"Brightness -", {0x03, 0x01, 0, 0}, {}, {}, in::KeyboardLightConfig, kPayload + 1, 3},
        {"Speed +", {0x04, 0x00, 0, 0}, {}, {}, in::KeyboardLightConfig, kPayload + 2, 3},
        {"Static", {0x02, 0x03, 0, 0}, {}, {}, in::KeyboardLightConfig, kPayload, 0},
        {"Side speed -", {0x0c, 0x01, 0, 0}, {}, {}, in::SideLightConfig, kPayload + 2, 1},
        {"Lock/Unlock Win", {0x11, 0x02, 0x00, 0}, {}, {}, in::Status, 6, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<uint8_t> entries = row.entry;
        entries.insert(entries.end(), {0x01, 0, 0, 0}); // Fn
        download(0, entries);
        host.clear();
        media.clear();
        mouse.clear();
        sent();
        tapA();
        EXPECT_EQ(mediaKeys(), row.media);
        EXPECT_EQ(mouseReports(), row.mouse);
        EXPECT_TRUE(hostKeys().isEmpty()) << "nothing typed";
        const QVector<HidReport> reports = sent();
        if (row.report == 0) {
            EXPECT_TRUE(reports.isEmpty());
            continue;
        }
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0][kCmdByte], row.report);
        EXPECT_EQ(reports[0][std::size_t(row.reportByte)], row.reportValue);
    }
    EXPECT_EQ(kb->state().keyboardLight[1], 3);
    ASSERT_TRUE(kb->state().winLock);

    // Under Win lock the Windows key stays back; a second tap unlocks it.
    download(0, {0x00, 0xe3, 0, 0});
    tapA();
    EXPECT_TRUE(hostKeys().isEmpty());
    download(0, {0x11, 0x02, 0x00, 0});
    tapA();
    EXPECT_FALSE(kb->state().winLock);
    download(0, {0x00, 0xe3, 0, 0});
    tapA();
    EXPECT_EQ(hostKeys(), (QVector<QPair<int, bool>>{{0xe3, true}, {0xe3, false}}));
}

// A dynamic-keystroke key acts at its four travel points: a press passes the first two, the
// release the last two. Each row: the codes of K1 (A) and K2 (B) at points 1 to 4, and what reaches
// the computer on the press and on the release.
TEST_F(SimKeyPress, ADynamicKeystrokeKeyActsAtItsTravelPoints)
{
    using Keys = QVector<QPair<int, bool>>;
    const struct
    {
        const char *what;
        std::array<int, 4> a, b;
        Keys pressed, released;
    } rows[] = {
        {"A at the first point", {1, 0, 0, 0}, {0, 0, 0, 0}, {{kUsageA, true}, {kUsageA, false}}, {}},
        {"A at the last point", {0, 0, 0, 1}, {0, 0, 0, 0}, {}, {{kUsageA, true}, {kUsageA, false}}},
        {"A held from the first point to the third",
         {2, 2, 0, 0},
         {0, 0, 0, 0},
         {{kUsageA, true}},
         {{kUsageA, false}}},
        {"two holds of A meeting at the second point",
         {2, 3, 0, 0},
         {0, 0, 0, 0},
         {{kUsageA, true}, {kUsageA, false}, {kUsageA, true}},
         {{kUsageA, false}}},
        {"A at the bottom, B held on the way up",
         {0, 1, 0, 0},
         {0, 0, 2, 0},
         {{kUsageA, true}, {kUsageA, false}},
         {{kUsageB, true}, {kUsageB, false}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        SeniorKeyInfoStu record = advancedKey(SeniorKeyDKS, "4", "5");
        std::copy(row.a.begin(), row.a.end(), record.grid);
        std::copy(row.b.begin(), row.b.end(), record.grid + 4);
        downloadAdvanced(record);
        host.clear();
        ASSERT_TRUE(sim->pressKey(kb, QStringLiteral("A"), true));
        EXPECT_EQ(hostKeys(), row.pressed);
        host.clear();
        ASSERT_TRUE(sim->pressKey(kb, QStringLiteral("A"), false));
        EXPECT_EQ(hostKeys(), row.released);
    }
}

// A mod-tap key clicks its click key when let go within its hold time and holds its hold key (a
// combination here) when held longer; a toggle key's taps hold its key on and let it go.
TEST_F(SimKeyPress, ModTapByHoldTimeAndToggleByTaps)
{
    using Keys = QVector<QPair<int, bool>>;
    SeniorKeyInfoStu modTap = advancedKey(SeniorKeyMT, "1,6", "5"); // Ctrl+C held, B clicked
    modTap.ValueTime = 500;
    downloadAdvanced(modTap);
    tapA();
    EXPECT_EQ(hostKeys(), (Keys{{kUsageB, true}, {kUsageB, false}}));
    host.clear();
    ASSERT_TRUE(sim->pressKey(kb, QStringLiteral("A"), true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hostKeys().size() == 2; }, testenv::kMustHappenMs));
    EXPECT_EQ(hostKeys(), (Keys{{kLeftCtrl, true}, {kUsageC, true}}));
    ASSERT_TRUE(sim->pressKey(kb, QStringLiteral("A"), false));
    EXPECT_EQ(hostKeys(), (Keys{{kLeftCtrl, true}, {kUsageC, true}, {kUsageC, false}, {kLeftCtrl, false}}));

    host.clear();
    downloadAdvanced(advancedKey(SeniorKeyTGL, "5"));
    tapA();
    EXPECT_EQ(hostKeys(), (Keys{{kUsageB, true}}));
    EXPECT_EQ(kb->state().heldUsages, std::vector<uint8_t>{kUsageB}) << "held on after the tap";
    tapA();
    EXPECT_EQ(hostKeys(), (Keys{{kUsageB, true}, {kUsageB, false}}));
}
