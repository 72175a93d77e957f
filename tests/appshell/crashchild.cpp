// A child process for the crash tests: installs the crash handler, then faults on request: a bad
// store on the main thread, or a stack overflow (third argument) on a thread it starts the way the
// program starts its threads: "thread-overflow" a std::thread, "pool-overflow" a thread-pool task,
// "qthread-overflow" a QThread subclass; "fault-in-fork-lock" the bad store while holding a lock
// that a fork handler takes, as a fault inside malloc holds the allocator's. Run as
// "<self> --notice <marker>" it plays the notice helper and only leaves a marker holding the path
// it was given of the report.
#include "crashhandler.h"
#include "ownthread.h"

#include <QFile>
#include <QString>
#include <QThreadPool>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace {

// Taken by the fork handler of the "fault-in-fork-lock" mode.
std::mutex s_forkLock;

// A bound the compiler cannot see through; the recursion never reaches it.
volatile int g_depthLimit = -1;

// Deep enough to overflow any thread stack; the frame is used after the call, so no tail call.
int recurse(int depth)
{
    if (depth == g_depthLimit)
        return 0;
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    return recurse(depth + 1) + frame[0];
}

class OverflowingThread : public OwnThread
{
protected:
    void run() override { recurse(0); }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--notice") == 0) {
        // The marker holds the report's path the handler passed on, for the notice to name.
        QFile marker(QString::fromLocal8Bit(argv[2]));
        return marker.open(QIODevice::WriteOnly) && marker.write(argc >= 4 ? argv[3] : "") >= 0 ? 0 : 1;
    }
    if (argc < 3)
        return 2;
    const QString dumpDir = QString::fromLocal8Bit(argv[1]);
    if (!crashhandler::install(dumpDir, {QString::fromLocal8Bit(argv[0]), QStringLiteral("--notice"),
                                         QString::fromLocal8Bit(argv[2])}))
        return 3;
    const char *mode = argc >= 4 ? argv[3] : "";
    if (std::strcmp(mode, "thread-overflow") == 0) {
        std::thread worker = ownthread::start([] { recurse(0); });
        worker.join();
        return 0;
    }
    if (std::strcmp(mode, "pool-overflow") == 0) {
        QThreadPool pool;
        ownthread::run(pool, [] { recurse(0); });
        pool.waitForDone();
        return 0;
    }
    if (std::strcmp(mode, "qthread-overflow") == 0) {
        OverflowingThread thread;
        thread.start();
        thread.wait();
        return 0;
    }
    if (std::strcmp(mode, "fault-in-fork-lock") == 0) {
        ::pthread_atfork([] { s_forkLock.lock(); }, [] { s_forkLock.unlock(); }, [] { s_forkLock.unlock(); });
        s_forkLock.lock();
    }
    // The deliberate fault: a store to an unmapped low address.
    volatile int *p = reinterpret_cast<volatile int *>(static_cast<std::uintptr_t>(64));
    *p = 42;
    return 0;
}
