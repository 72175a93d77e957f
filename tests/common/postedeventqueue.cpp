// Every thread that posts an event or makes a queued call to the GUI thread (the keyboard links'
// I/O threads, the light engine's ticks, the capture's callbacks, the picture decoders) inserts it
// into the GUI thread's queue of posted events, a vector inside Qt Core that the GUI thread shifts
// down as it delivers. Qt guards the queue with its own mutex, which locks through atomics
// compiled into uninstrumented Qt Core, so ThreadSanitizer sees the memmove() and memcpy() calls
// that insert, remove and regrow entries but not the lock around them, and reports them as races
// between the poster and the GUI thread. The functions making those calls are internal to Qt Core
// and have no names in Debian's build, so no suppression can name them without also naming
// QByteArray's functions (the library) and hiding our races through those.
//
// Instead the queue is given its room once, here, and that block of memory, which holds only Qt's
// (receiver, event, priority) entries and none of our data, is declared a benign race to
// ThreadSanitizer. A queue that outgrew the room would move, and the races on its new block
// would be reported again.
#include "postedeventqueue.h"

#include <QMutexLocker>
#include <QThread>
#include <QtCore/private/qthread_p.h>

#include <cstddef>

extern "C" void AnnotateBenignRaceSized(const char *file, int line, const volatile void *mem,
                                        std::size_t size, const char *description);

namespace postedeventqueue {

void keepInPlace()
{
    // Far more than the tests keep pending at once (a few hundred at most).
    constexpr int kRoom = 1 << 16;
    QThreadData *data = QThreadData::get2(QThread::currentThread());
    QMutexLocker locker(&data->postEventList.mutex);
    data->postEventList.reserve(kRoom);
    AnnotateBenignRaceSized(__FILE__, __LINE__, data->postEventList.constData(),
                            sizeof(QPostEvent) * std::size_t(data->postEventList.capacity()),
                            "Qt Core's queue of posted events, guarded by Qt's own mutex");
}

} // namespace postedeventqueue
