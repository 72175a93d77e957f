// Linked into every program of the ThreadSanitizer build (the test programs, the children they
// start and the program itself; tl_tsan_link_qt_aids in cmake/TidelumenHelpers.cmake). Qt Core is
// not built with ThreadSanitizer, and its locks work through atomics TSan cannot see; what it
// copies, allocates and frees through the functions TSan intercepts is checked (tsan.supp says
// why). Some of Qt's own hand-overs cannot be told apart from races of ours by any suppression, as
// the functions making them have no names in Debian's build; they are taken out here instead.
#include <QCoreApplication>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QThread>
#include <QtCore/private/qmetaobject_p.h>
#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qthread_p.h>

#include <pthread.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
void AnnotateBenignRaceSized(const char *file, int line, const volatile void *mem, std::size_t size,
                             const char *description);
void __tsan_ignore_thread_begin();
void __tsan_ignore_thread_end();
}

namespace {

// Every thread that posts an event or makes a queued call to the GUI thread (the keyboard links'
// I/O threads, the light engine's ticks, the capture's callbacks, the picture decoders) inserts it
// into the GUI thread's queue of posted events, a vector inside Qt Core that the GUI thread shifts
// down as it delivers, under Qt's own mutex: TSan sees the memmove() and memcpy() calls that
// insert, remove and regrow entries but not the lock around them. The queue is given its room once,
// as the application object is made, and that block, which holds only Qt's (receiver, event,
// priority) entries and none of our data, is declared a benign race. A queue that outgrew the room
// would move, and the races on its new block would be reported again.
void keepPostedEventsInPlace()
{
    // Far more than a program keeps pending at once (a few hundred at most).
    constexpr int kRoom = 1 << 16;
    QThreadData *data = QThreadData::get2(QThread::currentThread());
    QMutexLocker locker(&data->postEventList.mutex);
    data->postEventList.reserve(kRoom);
    AnnotateBenignRaceSized(__FILE__, __LINE__, data->postEventList.constData(),
                            sizeof(QPostEvent) * std::size_t(data->postEventList.capacity()),
                            "Qt Core's queue of posted events, guarded by Qt's own mutex");
}

// Threads Qt starts for itself, which run none of our code: the file dialog's gatherer (it reads
// folders and hands the names to the GUI thread, which frees them in functions of Qt Core without
// names), Qt D-Bus's connection thread, the X connection's event reader, and the pool threads over
// which Qt Gui splits a large picture conversion, which the GUI thread deletes once they expire, in
// a function of Qt Core without a name. Their own reads and writes are left out of TSan's view from
// their start to their end; the GUI thread's side of what they hand over is Qt's, and a race of ours
// cannot involve them. Our code runs no task on a thread pool (ownthread::run is for the crash
// test's child only; scripts/check_qt_locks.py refuses pools in our code), so no code of ours goes
// unchecked with them. They are told apart by their class alone: the thread's other state (its
// name) is Qt's, and the GUI thread may change or free it meanwhile.
constexpr const char *kQtOwnThreads[] = {"QFileInfoGatherer", "QDBusConnectionManager", "QXcbEventQueue",
                                         "QThreadPoolThread"};

bool isQtOwnThread(const char *className)
{
    for (const char *own : kQtOwnThreads) {
        if (std::strcmp(className, own) == 0)
            return true;
    }
    return false;
}

// A thread of a class of Qt's (its name begins with Q) that is not one of the above: a thread Qt
// starts for itself that the list does not know yet, whose hand-overs TSan would report as races
// of ours, or a plain QThread, which our code does not start (its QThread subclasses derive from
// OwnThread, and other threads are ownthread::start's). Either way the program stops here, naming
// the class, rather than passing or failing by the luck of a race report.
[[noreturn]] void refuseUnknownQtThread(const char *className)
{
    std::fprintf(stderr,
                 "tsanqt: a thread of Qt's class %s started, which ThreadSanitizer's hook does not know: "
                 "if Qt starts it for itself, add the class to kQtOwnThreads (tests/sanitizers/tsanqt.cpp); "
                 "a thread of ours derives from OwnThread or starts through ownthread::start\n",
                 className);
    std::fflush(stderr);
    std::abort();
}

// The ignore ends as the thread exits, after the last of Qt's own work on it: what follows
// finished() (its event dispatcher freed, its state set for wait()), and then Qt's destructor of
// the thread's key for its thread data, which drops the thread's reference and, when it is the
// last, frees the thread data (the queue of events other threads posted to it among them). POSIX
// threads run the destructors of their keys in rounds, and a destructor that sets its key's value
// again is called in the next round: ours does so once, and so ends the ignore in the second round,
// after Qt's, whatever the keys' order. TSan's own end of the thread comes in the last round
// (it refuses a thread that ends with an ignore begun).
pthread_key_t s_ignoreKey;
enum IgnoreRound : std::uintptr_t
{
    kFirstRound = 1,
    kSecondRound = 2
};

void endIgnoreAtExit(void *value)
{
    if (reinterpret_cast<std::uintptr_t>(value) == kFirstRound) {
        pthread_setspecific(s_ignoreKey, reinterpret_cast<void *>(kSecondRound));
        return;
    }
    __tsan_ignore_thread_end();
}

// Called for every signal a program emits, on the emitting thread. A QThread emits started() on
// its own thread before it runs anything else.
void onSignal(QObject *sender, int signalIndex, void **)
{
    static const int started = QMetaObjectPrivate::signalIndex(QMetaMethod::fromSignal(&QThread::started));
    if (signalIndex != started || sender != QThread::currentThread())
        return;
    const char *const className = sender->metaObject()->className();
    if (!isQtOwnThread(className)) {
        if (className[0] == 'Q')
            refuseUnknownQtThread(className);
        return;
    }
    if (pthread_getspecific(s_ignoreKey) == nullptr) {
        __tsan_ignore_thread_begin();
        pthread_setspecific(s_ignoreKey, reinterpret_cast<void *>(kFirstRound));
    }
}

QSignalSpyCallbackSet s_callbacks = {onSignal, nullptr, nullptr, nullptr};

void installQtAids()
{
    keepPostedEventsInPlace();
    pthread_key_create(&s_ignoreKey, endIgnoreAtExit);
    qt_register_signal_spy_callbacks(&s_callbacks);
}

} // namespace

// Run by the application object's constructor, on the GUI thread, before any thread can post.
Q_COREAPP_STARTUP_FUNCTION(installQtAids)
