// ThreadSanitizer still reports races in our code that pass through Qt Core. Qt is not
// instrumented, so TSan sees its reads and writes only where it calls memcpy, memmove, memcmp and
// the like, and a suppression that takes those calls (called_from_lib, a line naming the library
// or a Qt frame such stacks hold) hides a race on a QByteArray between our threads. Each case runs
// a race on its own in a child process (a death test) under the suppressions ctest hands this
// program (tests/sanitizers/tsan.supp), and expects TSan's report of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>

#include <atomic>
#include <cstdlib>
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

} // namespace
