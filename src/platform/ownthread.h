#pragma once

#include <QRunnable>
#include <QThread>

#include <functional>
#include <future>
#include <thread>
#include <type_traits>
#include <utility>

class QThreadPool;

// Every thread the program starts goes through here, so that each one first gets its own alternate
// signal stack: a fault on it, a stack overflow included, then still reaches the crash handler and
// leaves a dump. std::thread, std::async, QThread subclasses and QThreadPool tasks alike.
namespace ownthread {

// Gives the calling thread its signal stack (once; later calls return at once). For threads a
// library starts (the audio client's), from the first callback that runs on them.
void prepareCurrent();

// A std::thread that runs `body` after prepareCurrent().
template <typename F> std::thread start(F &&body)
{
    return std::thread([body = std::forward<F>(body)]() mutable {
        prepareCurrent();
        body();
    });
}

// std::async on a thread of its own, prepared first.
template <typename F> auto async(F &&body) -> std::future<std::invoke_result_t<std::decay_t<F>>>
{
    return std::async(std::launch::async, [body = std::forward<F>(body)]() mutable {
        prepareCurrent();
        return body();
    });
}

// Runs `task` on a thread of `pool`, prepared first.
void run(QThreadPool &pool, std::function<void()> task);

} // namespace ownthread

// Base of the program's QThread subclasses: the thread is prepared before run() is entered.
class OwnThread : public QThread
{
public:
    explicit OwnThread(QObject *parent = nullptr);
};
