#include <QLoggingCategory>
#include <QtGlobal>

#include "serverlosswatch.h"
#include "x11display.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace platformX11 {

namespace {

Q_LOGGING_CATEGORY(lcX11, "tidelumen.platform.x11")

std::mutex s_mutex;
std::vector<Display *> s_ours;
bool s_installed = false;

bool isOurs(Display *display)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    return std::find(s_ours.begin(), s_ours.end(), display) != s_ours.end();
}

// Xlib calls one handler for every connection of the process, Qt's own included. Qt's (installed
// when the application connected) says what broke and calls exit() from the thread that met the
// loss, which destroys every static object while the program's other threads still use them: a
// picture decoder drew with Qt Gui's destroyed raster engine and the program crashed, leaving a
// crash dump for an ordinary logout. On Qt's connection the program ends here instead, with
// quick_exit(): the keyboard links' I/O threads stop as at every exit (at_quick_exit), and nothing
// is destroyed under the threads still running. For one of ours the loss is only noted: returning
// hands over to the connection's exit handler below, and when that returns too, Xlib returns from
// the call that met the loss.
int onServerLost(Display *display)
{
    if (!isOurs(display)) {
        qCWarning(lcX11) << "[X11] the connection to the X server was lost; the program ends";
        endOnServerLoss();
    }
    qCWarning(lcX11) << "[X11] the connection to the X server was lost";
    return 0;
}

void noteServerLost(Display *, void *lost)
{
    if (lost)
        static_cast<std::atomic<bool> *>(lost)->store(true);
}

} // namespace

Display *openDisplay(std::atomic<bool> *lost)
{
    Display *const display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_installed) {
        XSetIOErrorHandler(onServerLost);
        s_installed = true;
    }
    s_ours.push_back(display);
    XSetIOErrorExitHandler(display, noteServerLost, lost);
    return display;
}

void closeDisplay(Display *display)
{
    if (!display)
        return;
    XCloseDisplay(display);
    std::lock_guard<std::mutex> lock(s_mutex);
    s_ours.erase(std::remove(s_ours.begin(), s_ours.end(), display), s_ours.end());
}

Display *sharedDisplay()
{
    // Never closed: the server drops the connection when the process ends. Closing it from a static
    // destructor would run after Qt has ended the program on a lost X server with exit(); Xlib's
    // close then meets the broken connection and its handler calls exit() again inside that exit,
    // which crashed the program and left a crash dump for an ordinary logout.
    static Display *const s_display = qEnvironmentVariableIsEmpty("DISPLAY") ? nullptr : openDisplay();
    return s_display;
}

} // namespace platformX11
