// Keys pressed on a simulated keyboard: what the keyboard reports for a key with the assignment the
// download gave it (the key itself before any), as the program and the X server would get it.
#include "downloadframes.h"
#include "fixedtext.h"
#include "hidreport.h"
#include "simdownloadhandlers.h"
#include "simenvironment.h"
#include "simfixture.h"
#include "simkeyboard.h"
#include "simulatedbackend.h"

#include <QTest>

#include <gtest/gtest.h>

#include <mutex>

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
        sim->setHostKeys([this](uint8_t usage, bool down) {
            std::lock_guard<std::mutex> lock(mutex);
            host.append({usage, down});
        });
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

    QVector<QPair<int, bool>> hostKeys()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return host;
    }

    std::shared_ptr<SimKeyboard> kb;
    std::mutex mutex;
    QVector<QPair<int, bool>> host; // HID usage, down
};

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
    ASSERT_TRUE(QTest::qWaitFor([&] { return hostKeys().size() >= played.size(); }, 10000));
    EXPECT_EQ(hostKeys(), played);
}
