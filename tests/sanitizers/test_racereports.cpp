// ThreadSanitizer still reports races in our code that pass through Qt Core. Qt is not
// instrumented, so TSan sees its reads and writes only where it calls memcpy, memmove, memcmp and
// the like, and a suppression that takes those calls (called_from_lib, a line naming the library
// or a Qt frame such stacks hold) hides a race on a QByteArray between our threads. Each case runs
// a race on its own in a child process (a death test) under the suppressions ctest hands this
// program (tests/sanitizers/tsan.supp), and expects TSan's report of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QEvent>
#include <QThread>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

// What the two threads share with no lock: the buffer, and a flag TSan does not take for an order
// (a relaxed atomic), so the I/O thread's access comes after the GUI thread's in time but not in
// TSan's happens-before.
struct Shared
{
    QByteArray bytes = QByteArray(64, '.');
    std::atomic<bool> guiDone{false};
    std::atomic<int> sink{0};
};

// Named functions, not lambdas, so that the report's stack names them.
__attribute__((noinline)) void guiThreadReadsAt(Shared &s)
{
    s.sink.store(s.bytes.at(9), std::memory_order_relaxed);
}

__attribute__((noinline)) void guiThreadWritesByIndex(Shared &s)
{
    s.bytes[8] = 'p';
    s.bytes[9] = 'o';
    s.bytes[10] = 'n';
    s.bytes[11] = 'g';
}

__attribute__((noinline)) void ioThreadReplaces(Shared &s)
{
    s.bytes.replace(8, 4, "ping", 4);
}

__attribute__((noinline)) void ioThreadSearches(Shared &s)
{
    s.sink.store(s.bytes.indexOf("pong"), std::memory_order_relaxed);
}

struct RaceCase
{
    const char *name;
    void (*gui)(Shared &);
    void (*io)(Shared &);
    // What the report must show of each side. Qt's side is seen through the function TSan
    // intercepts and Qt's exported function that called it (if any); the caller of an
    // uninstrumented function does not appear in TSan's stacks, so our side is named by the
    // function of ours that made the access.
    std::vector<std::string> reportShows;
};

void PrintTo(const RaceCase &c, std::ostream *os)
{
    *os << c.name;
}

// Our (GUI thread's) access comes first in each case: TSan keeps a trace of every thread's past
// accesses to name the earlier access of a race, and an earlier access made inside uninstrumented
// Qt is not always found in it, in which case TSan drops the report (measured with the I/O
// thread's replace() first).
void runRace(const RaceCase &c)
{
    Shared s;
    std::thread io([&] {
        while (!s.guiDone.load(std::memory_order_relaxed))
            std::this_thread::yield();
        c.io(s);
    });
    c.gui(s);
    s.guiDone.store(true, std::memory_order_relaxed);
    io.join();
    // TSan reports at the racing access and exits with its exit code (halt_on_error); a report
    // that was suppressed lets the child end normally, which the death test counts as a failure.
    std::exit(0);
}

const RaceCase kCases[] = {
    {"IoThreadReplacesWhatTheGuiThreadReads",
     guiThreadReadsAt,
     ioThreadReplaces,
     {"memcpy", "QByteArray::replace", "guiThreadReadsAt"}},
    {"IoThreadSearchesWhatTheGuiThreadWrites",
     guiThreadWritesByIndex,
     ioThreadSearches,
     {"memcmp", "libQt5Core", "guiThreadWritesByIndex"}},
};

// ThreadSanitizer's exit status after a report (its exitcode option, which TSAN_OPTIONS leaves).
constexpr int kReportExitCode = 66;

class RaceReports : public testing::TestWithParam<RaceCase>
{
};

TEST_P(RaceReports, ThreadSanitizerReportsTheRaceThroughQtCore)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const RaceCase &c = GetParam();
    std::vector<testing::Matcher<const std::string &>> shows{
        testing::HasSubstr("WARNING: ThreadSanitizer: data race")};
    for (const std::string &part : c.reportShows)
        shows.push_back(testing::HasSubstr(part));
    EXPECT_EXIT(runRace(c), testing::ExitedWithCode(kReportExitCode), testing::AllOfArray(shows));
}

INSTANTIATE_TEST_SUITE_P(PlantedRaces, RaceReports, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RaceCase> &param) {
                             return std::string(param.param.name);
                         });

// A block of memory first raced on by Qt's own code, in a way the suppressions take (QEvent's
// inline accessors, qcoreevent.h), then freed, handed out again by the allocator for our data and
// raced on by our code. ThreadSanitizer can skip a race at an address where it met one before,
// suppressed or not (its suppress_equal_addresses option); blocks are reused all the time, so such
// a skip would hide our race behind Qt's. (Memory that is not freed in between is never checked
// again after a race there, reported or suppressed: TSan marks it so, and only a new allocation
// clears the mark, which is why the case goes through the allocator.)
struct OurBlock
{
    unsigned char bytes[sizeof(QEvent)] = {};
};

struct Steps
{
    std::size_t flagByte = 0;
    std::atomic<int> step{0};
    std::atomic<int> sink{0};
};

// The byte of a QEvent that holds its accepted flag: the one setAccepted() changes.
std::size_t acceptedFlagByte()
{
    QEvent probe(QEvent::User);
    unsigned char before[sizeof(QEvent)];
    std::memcpy(before, static_cast<const void *>(&probe), sizeof before);
    probe.setAccepted(!probe.isAccepted());
    const auto *after = reinterpret_cast<const unsigned char *>(&probe);
    for (std::size_t i = 0; i < sizeof(QEvent); ++i) {
        if (after[i] != before[i])
            return i;
    }
    return 0;
}

__attribute__((noinline)) void guiThreadWritesReusedBlock(OurBlock *b, std::size_t at)
{
    b->bytes[at] = 0x5a;
}

__attribute__((noinline)) void ioThreadReadsReusedBlock(const OurBlock *b, std::size_t at, Steps &s)
{
    s.sink.store(b->bytes[at], std::memory_order_relaxed);
}

void waitForStep(const Steps &s, int step)
{
    while (s.step.load(std::memory_order_relaxed) != step)
        std::this_thread::yield();
}

void runRaceOnReusedBlock()
{
    Steps s;
    s.flagByte = acceptedFlagByte();
    QEvent *event = new QEvent(QEvent::User);
    std::atomic<OurBlock *> ours{nullptr};
    std::thread io([&] {
        waitForStep(s, 1);
        s.sink.store(event->isAccepted(), std::memory_order_relaxed); // Qt's race, suppressed
        s.step.store(2, std::memory_order_relaxed);
        waitForStep(s, 3);
        ioThreadReadsReusedBlock(ours.load(std::memory_order_relaxed), s.flagByte, s); // ours
    });
    event->setAccepted(false);
    s.step.store(1, std::memory_order_relaxed);
    waitForStep(s, 2);
    void *const freed = event;
    delete event;
    // The allocator hands the block just freed on this thread to the next allocation of its size.
    OurBlock *block = new OurBlock;
    if (static_cast<void *>(block) == freed)
        std::fprintf(stderr, "our block reuses the event's\n");
    guiThreadWritesReusedBlock(block, s.flagByte);
    ours.store(block, std::memory_order_relaxed);
    s.step.store(3, std::memory_order_relaxed);
    io.join();
    std::exit(0);
}

TEST(RaceReportsOnReusedMemory, OursIsReportedWhereQtsWasSuppressed)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runRaceOnReusedBlock(), testing::ExitedWithCode(kReportExitCode),
                testing::AllOf(testing::HasSubstr("our block reuses the event's"),
                               testing::HasSubstr("WARNING: ThreadSanitizer: data race"),
                               testing::HasSubstr("ioThreadReadsReusedBlock")));
}

// A thread of Qt's that the hook (tests/sanitizers/tsanqt.cpp) does not know stops the program with
// its class named, as would a new thread Qt starts for itself: left in TSan's view, its hand-overs
// would fail some runs and pass others.
// Without a meta-object of its own, its class is QThread's; its run() returns at once, so that
// without the hook's refusal the child ends (with status 0).
struct PlainThread : QThread
{
    void run() override {}
};

[[noreturn]] void startPlainQThread()
{
    PlainThread plain;
    plain.start();
    plain.wait();
    std::exit(0);
}

TEST(QtThreads, AThreadOfQtsTheHookDoesNotKnowStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(startPlainQThread(), "a thread of Qt's class QThread started");
}

} // namespace
