#include "ownthread.h"

#include "crashhandler.h"

#include <QThreadPool>

namespace ownthread {

void prepareCurrent()
{
    crashhandler::prepareThread();
}

void run(QThreadPool &pool, std::function<void()> task)
{
    pool.start(QRunnable::create([task = std::move(task)] {
        prepareCurrent();
        task();
    }));
}

} // namespace ownthread

OwnThread::OwnThread(QObject *parent) : QThread(parent)
{
    // QThread::started is emitted on the new thread, before run(); a direct connection runs there.
    connect(this, &QThread::started, this, &ownthread::prepareCurrent, Qt::DirectConnection);
}
