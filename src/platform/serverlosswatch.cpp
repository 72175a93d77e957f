#include <QLoggingCategory>

#include "ownthread.h"
#include "serverlosswatch.h"
#include "x11display.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platformX11 {

namespace {
Q_LOGGING_CATEGORY(lcX11Watch, "tidelumen.platform.x11")
} // namespace

void endOnServerLoss()
{
    static std::atomic_flag s_ending = ATOMIC_FLAG_INIT;
    if (!s_ending.test_and_set())
        std::quick_exit(1);
    // Another thread is ending the program.
    for (;;)
        ::pause();
}

ServerLossWatch::ServerLossWatch()
{
    Display *const display = sharedDisplay();
    if (!display)
        return;
    m_stop = ::eventfd(0, EFD_CLOEXEC);
    if (m_stop < 0) {
        qCWarning(lcX11Watch, "[X11] cannot watch the X server (eventfd: %s)", std::strerror(errno));
        return;
    }
    const int server = ConnectionNumber(display);
    m_thread = ownthread::start([server, stop = m_stop] {
        // Nothing asked of the connection but its hang-up: the thread sleeps through the
        // server's traffic.
        pollfd fds[2] = {{server, POLLRDHUP, 0}, {stop, POLLIN, 0}};
        for (;;) {
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (fds[1].revents != 0)
                return;
            if (fds[0].revents != 0) {
                qCWarning(lcX11Watch) << "[X11] the X server has gone; the program ends";
                endOnServerLoss();
            }
        }
    });
}

ServerLossWatch::~ServerLossWatch()
{
    if (m_thread.joinable()) {
        const std::uint64_t one = 1;
        while (::write(m_stop, &one, sizeof one) < 0 && errno == EINTR) {
        }
        m_thread.join();
    }
    if (m_stop >= 0)
        ::close(m_stop);
}

} // namespace platformX11
