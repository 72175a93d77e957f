#include <QtGlobal>

#include "x11display.h"

namespace platformX11 {

Display *sharedDisplay()
{
    // Never closed: the server drops the connection when the process ends. Closing it from a static
    // destructor would run after Qt has ended the program on a lost X server with exit(); Xlib's
    // close then meets the broken connection and its handler calls exit() again inside that exit,
    // which crashed the program and left a crash dump for an ordinary logout.
    static Display *const s_display =
        qEnvironmentVariableIsEmpty("DISPLAY") ? nullptr : XOpenDisplay(nullptr);
    return s_display;
}

} // namespace platformX11
