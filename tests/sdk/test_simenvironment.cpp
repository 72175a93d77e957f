// The simulated keyboards as the environment describes them: their links, and the events that
// happen to them while the program runs.
#include "hidreport.h"
#include "modelcatalogue.h"
#include "simenvironment.h"
#include "simfixture.h"
#include "simkeyboard.h"
#include "simulatedbackend.h"
#include "testenv.h"

#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using simenvironment::Event;

// Collects the warnings logged while it lives.
class LoggedWarnings
{
public:
    LoggedWarnings()
    {
        s_current = this;
        m_previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
                if (type == QtWarningMsg && s_current)
                    s_current->lines << text;
            });
    }
    ~LoggedWarnings()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList lines;

private:
    static LoggedWarnings *s_current;
    QtMessageHandler m_previous;
};
LoggedWarnings *LoggedWarnings::s_current = nullptr;

class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *keyboards, const char *events)
    {
        qputenv("TIDELUMEN_SIMULATE", keyboards);
        qputenv("TIDELUMEN_SIMULATE_EVENTS", events);
        qunsetenv("TIDELUMEN_SIMULATE_STATE");
    }
    ~ScopedEnvironment()
    {
        qunsetenv("TIDELUMEN_SIMULATE");
        qunsetenv("TIDELUMEN_SIMULATE_EVENTS");
    }
};

QString idsOf(const SimKeyboard &kb)
{
    return QStringLiteral("%1:%2")
        .arg(kb.vendorId(), 4, 16, QLatin1Char('0'))
        .arg(kb.productId(), 4, 16, QLatin1Char('0'));
}

TEST(SimulatedEvents, ScheduleTextGivesTheEventsInOrder)
{
    LoggedWarnings log;
    const QVector<simenvironment::ScheduledEvent> events = simenvironment::parseEvents(
        "3:unplug:1;6:plug:1;9:silent:2;12:answer:2;15:offline:3; 0.25 : Online : 3 ;;");
    const std::vector<std::tuple<std::chrono::milliseconds, Event, int>> expected{
        {3000ms, Event::Unplug, 1},  {6000ms, Event::Plug, 1},     {9000ms, Event::Silent, 2},
        {12000ms, Event::Answer, 2}, {15000ms, Event::Offline, 3}, {250ms, Event::Online, 3}};
    ASSERT_EQ(events.size(), int(expected.size()));
    for (int i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::make_tuple(events[i].at, events[i].event, events[i].position),
                  expected[std::size_t(i)]);
    }
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();
}

TEST(SimulatedEvents, MalformedEntriesAreLoggedAndSkipped)
{
    const char *malformed[] = {"x:plug:1",   "3:jump:1",   "3:plug:0",   "3:plug",     "-1:plug:1",
                               "3:plug:1:2", "nan:plug:1", "inf:plug:1", "3:plug:one", "1e9:plug:1"};
    for (const char *entry : malformed) {
        SCOPED_TRACE(entry);
        LoggedWarnings log;
        const QVector<simenvironment::ScheduledEvent> events =
            simenvironment::parseEvents(QByteArray("1:plug:2;") + entry + ";2:unplug:2");
        ASSERT_EQ(events.size(), 2) << "the good entries around it stay";
        EXPECT_EQ(events[0].event, Event::Plug);
        EXPECT_EQ(events[1].event, Event::Unplug);
        ASSERT_EQ(log.lines.size(), 1);
        EXPECT_TRUE(log.lines[0].contains(QString::fromLatin1(entry))) << log.lines[0].toStdString();
    }
}

// What each event does to a keyboard on its cable and to one behind its receiver.
TEST_F(SimulatedDevices, EventsChangeTheKeyboardAsTheyName)
{
    struct Case
    {
        Event event;
        LinkType link;
        bool applied;
        bool plugged;
        bool silent;
        bool reachable;
    };
    const Case cases[] = {
        {Event::Unplug, LinkType::Cable, true, false, false, true},
        {Event::Plug, LinkType::Cable, true, true, false, true},
        {Event::Silent, LinkType::Cable, true, true, true, true},
        {Event::Answer, LinkType::Cable, true, true, false, true},
        {Event::Offline, LinkType::Cable, false, true, false, true},
        {Event::Online, LinkType::Cable, false, true, false, false}, // refused: left as it was
        {Event::Offline, LinkType::Receiver, true, true, false, false},
        {Event::Online, LinkType::Receiver, true, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.event) << (c.link == LinkType::Receiver ? " receiver" : " cable"));
        auto kb = add(QStringLiteral("TL104"), c.link);
        // Each starts where its event makes a difference.
        if (c.event == Event::Plug)
            kb->unplug();
        if (c.event == Event::Answer)
            kb->setSilent(true);
        if (c.event == Event::Online)
            kb->update([](SimKeyboardState &s) { s.keyboardReachable = false; });
        const QByteArray before = kb->path();
        const quint64 generation = kb->generation();
        LoggedWarnings log;
        EXPECT_EQ(simenvironment::apply(*kb, c.event), c.applied);
        EXPECT_EQ(log.lines.isEmpty(), c.applied);
        EXPECT_EQ(kb->isPlugged(), c.plugged);
        EXPECT_EQ(kb->isSilent(), c.silent);
        EXPECT_EQ(kb->state().keyboardReachable, c.reachable);
        if (c.event == Event::Plug) {
            EXPECT_NE(kb->path(), before) << "plugged in again under a new path";
        }
        if (c.applied && (c.event == Event::Offline || c.event == Event::Online)) {
            // The receiver reports the change unasked.
            HidReport report{};
            ASSERT_EQ(kb->read(&report, generation), 64);
            EXPECT_EQ(report[hidproto::kCmdByte], hidproto::in::Status);
            EXPECT_EQ(report[hidproto::status::Connection], 1);
            EXPECT_EQ(report[hidproto::status::ReceiverState], c.reachable ? 0 : 1);
        }
    }
}

// A model key may name its link; one the catalogue does not give the model is refused, and the
// keyboards after it keep their positions for the events.
TEST_F(SimulatedDevices, EnvironmentNamesEachKeyboardsLink)
{
    struct Case
    {
        const char *keyboards;
        QStringList ids; // of the simulated keyboards, in order
        int warnings;
    };
    const Case cases[] = {
        {"TL104:receiver", {"1209:0006"}, 0},
        {"TL104:cable, TL68HE:Receiver,TL87", {"1209:0005", "1209:0002", "1209:0003"}, 0},
        {"TL87:receiver,TL87", {"1209:0003"}, 1},
        {"TL104:usb,TL104:,NOSUCH:receiver", {}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keyboards);
        ScopedEnvironment env(c.keyboards, "");
        LoggedWarnings log;
        const std::unique_ptr<SimulatedBackend> backend = simenvironment::backendFromEnvironment();
        ASSERT_NE(backend, nullptr);
        QStringList ids;
        for (const auto &kb : backend->keyboards())
            ids << idsOf(*kb);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(log.lines.size(), c.warnings) << log.lines.join('\n').toStdString();
        for (const auto &kb : backend->keyboards())
            EXPECT_TRUE(kb->path().contains(idsOf(*kb).toUpper().toLatin1()))
                << "the device path names the link";
    }
}

// A key written as the user guesses it ("tl87") is skipped with a line that names the keys there
// are, so the next try can be right.
TEST_F(SimulatedDevices, AnUnknownModelKeyIsLoggedWithTheKeysThatExist)
{
    ScopedEnvironment env("tl87,TL104", "");
    LoggedWarnings log;
    const std::unique_ptr<SimulatedBackend> backend = simenvironment::backendFromEnvironment();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->keyboards().size(), 1);
    ASSERT_EQ(log.lines.size(), 1) << log.lines.join('\n').toStdString();
    const QString line = log.lines.front();
    EXPECT_TRUE(line.contains(QStringLiteral("\"tl87\""))) << line.toStdString();
    ASSERT_FALSE(ModelCatalogue::instance().models().isEmpty());
    for (const ModelInfo &model : ModelCatalogue::instance().models())
        EXPECT_TRUE(line.contains(model.key))
            << model.key.toStdString() << " is not named: " << line.toStdString();
}

// Scheduled events happen on their own while the program runs, plugging and unplugging through
// the back end's observer like a system device event; events for a keyboard that is not there or
// cannot have them are logged and skipped.
TEST_F(SimulatedDevices, ScheduledEventsHappenWhileTheProgramRuns)
{
    ScopedEnvironment env("TL87,NOSUCH,TL104:receiver", "0.5:unplug:1;1:plug:1;0.1:silent:3;0:offline:1;"
                                                        "0:plug:2;0:plug:4;0.1:offline:3");
    LoggedWarnings log;
    const std::unique_ptr<SimulatedBackend> backend = simenvironment::backendFromEnvironment();
    ASSERT_NE(backend, nullptr);
    ASSERT_EQ(backend->keyboards().size(), 2);
    EXPECT_EQ(log.lines.filter(QStringLiteral("TIDELUMEN_SIMULATE_EVENTS")).size(), 3)
        << log.lines.join('\n').toStdString();
    std::mutex mutex;
    QVector<bool> plugs;
    backend->setPlugObserver([&](const QByteArray &, uint16_t, uint16_t productId, bool plugged) {
        std::lock_guard<std::mutex> lock(mutex);
        if (productId == 0x0003)
            plugs.append(plugged);
    });
    const std::shared_ptr<SimKeyboard> cable = backend->keyboards()[0];
    const std::shared_ptr<SimKeyboard> rx = backend->keyboards()[1];
    const QByteArray firstPath = cable->path();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            std::lock_guard<std::mutex> lock(mutex);
            return plugs.size() == 2;
        },
        testenv::kMustHappenMs));
    EXPECT_EQ(plugs, (QVector<bool>{false, true}));
    EXPECT_TRUE(cable->isPlugged());
    EXPECT_NE(cable->path(), firstPath);
    EXPECT_TRUE(rx->isSilent());
    EXPECT_FALSE(rx->state().keyboardReachable);
    EXPECT_TRUE(rx->isPlugged()) << "a silent keyboard stays attached";
}

} // namespace
