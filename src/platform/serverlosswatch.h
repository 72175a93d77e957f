#pragma once

#include <thread>

namespace platformX11 {

// Ends the program with quick_exit(1), the way every loss of the X server ends it: the first
// thread to get here ends it, any other waits for the end.
[[noreturn]] void endOnServerLoss();

// Ends the program when the X server of sharedDisplay() goes, whatever its GUI thread is doing.
// Qt meets the loss of its own connection only on the GUI thread, and a GUI thread held in a
// blocking call (Qt's accessibility asks the session bus at start, and a bus started for the
// display goes with the server) never got back to it: the program stayed on with no window. A
// thread of its own waits on the connection and wakes only when the server hangs up or the watch
// is destroyed (which joins it). Watches nothing without a display.
class ServerLossWatch
{
public:
    ServerLossWatch();
    ~ServerLossWatch();
    ServerLossWatch(const ServerLossWatch &) = delete;
    ServerLossWatch &operator=(const ServerLossWatch &) = delete;

private:
    int m_stop = -1; // an eventfd: written to stop the thread
    std::thread m_thread;
};

} // namespace platformX11
