#pragma once

// The C library's allocator keeps memory a program has freed for its next allocations; after a
// burst (the start-up's pictures, a closed dialog) most of it is never asked for again and would
// stay resident for as long as the program runs in the tray.
namespace memoryrelease {

// One heap for every thread. By default each thread that allocates gets a heap of its own, and
// what short-lived workers (picture decoding at start-up) leave in theirs stays resident beside
// the main heap. The program's threads allocate little once started, so sharing costs nothing
// noticeable. Call first thing in main, before any thread exists.
void shareOneHeap();

// Gives the pages of freed memory back to the system. A few milliseconds at most; call it once
// after a burst, not on a timer.
void returnFreedMemory();

} // namespace memoryrelease
