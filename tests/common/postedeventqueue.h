#pragma once

// ThreadSanitizer builds only (TL_TSAN): see postedeventqueue.cpp.
namespace postedeventqueue {

// Gives the calling thread's queue of posted events room for every event the tests post, so that it
// stays in one place, and tells ThreadSanitizer that races on that place are Qt's own. Call on the
// thread, before other threads post to it.
void keepInPlace();

} // namespace postedeventqueue
