#pragma once
// What the scheduler has accounted to each thread of a process: CPU time in nanoseconds (from
// schedstat, where the tick counters would round an idle second to zero) and context switches.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <string>
#include <vector>

struct ThreadStats
{
    int tid = 0;
    std::string name;
    double cpuSeconds = 0;
    double voluntary = 0;   // went to sleep and was woken
    double involuntary = 0; // preempted by a busy machine
};

// Every thread of `pid` ("self" for this process).
inline std::vector<ThreadStats> threadStats(const QString &pid)
{
    std::vector<ThreadStats> out;
    const QString taskDir = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(taskDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = taskDir + QLatin1Char('/') + tid + QLatin1Char('/');
        ThreadStats t;
        t.tid = tid.toInt();
        QFile comm(dir + QStringLiteral("comm"));
        if (comm.open(QIODevice::ReadOnly))
            t.name = comm.readAll().trimmed().toStdString();
        QFile sched(dir + QStringLiteral("schedstat"));
        if (sched.open(QIODevice::ReadOnly))
            t.cpuSeconds = sched.readAll().split(' ').value(0).toDouble() * 1e-9;
        QFile status(dir + QStringLiteral("status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                const double n = line.mid(line.indexOf(':') + 1).trimmed().toDouble();
                if (line.startsWith("voluntary_ctxt_switches:"))
                    t.voluntary = n;
                else if (line.startsWith("nonvoluntary_ctxt_switches:"))
                    t.involuntary = n;
            }
        }
        out.push_back(t);
    }
    return out;
}
