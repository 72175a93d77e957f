#pragma once

// After Qt: Xlib's macros (None, Bool, ...) clash with names in Qt headers.
#include <X11/Xlib.h>

#include <atomic>

namespace platformX11 {

// One Xlib connection for the process's own queries, opened on first use; null without a display.
Display *sharedDisplay();

// Opens a connection of our own that survives the loss of its server: Xlib's own answer to a lost
// server is exit() from whichever thread noticed, inside whatever that thread was doing (a reader
// thread's loop, the exit of the program Qt already began on its own connection's loss), which
// crashed the program. Such a connection only notes the loss (in `lost`, when given; it must outlive
// the connection) and its calls return at once from then on; Qt ends the program on the loss of its
// own connection. Null without a reachable server.
Display *openDisplay(std::atomic<bool> *lost = nullptr);
// Closes a connection openDisplay opened.
void closeDisplay(Display *display);

} // namespace platformX11
