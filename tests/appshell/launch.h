#pragma once
// The real program started as a child process by the application tests.
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "testenv.h"

#include <signal.h>

// One launch of the real program (on the offscreen platform unless told), with its output captured.
class Launch
{
public:
    explicit Launch(const QStringList &args = {},
                    const QProcessEnvironment &base = QProcessEnvironment::systemEnvironment(),
                    const QStringList &prefix = {}, const QString &platform = QStringLiteral("offscreen"))
    {
        QProcessEnvironment env = base;
        env.insert("QT_QPA_PLATFORM", platform);
        env.insert("QT_LOGGING_RULES", "tidelumen.*.debug=true");
        proc.setProcessEnvironment(env);
        proc.setProcessChannelMode(QProcess::MergedChannels);
        if (prefix.isEmpty())
            proc.start(QStringLiteral(TL_EXECUTABLE), args);
        else
            proc.start(prefix.front(), prefix.mid(1) + QStringList{QStringLiteral(TL_EXECUTABLE)} + args);
    }
    ~Launch()
    {
        if (proc.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(proc.processId()), SIGCONT); // a test may have stopped it
            proc.kill();
            proc.waitForFinished(5000);
        }
    }
    // A launch that ends by itself (a second start handing over, a refused argument) may take its
    // own start and then the hand-over's longest wait for the first instance's answer (30 s, the
    // program's kHandOverWaitMs): the bound only keeps a hang from stalling the suite.
    static constexpr int kEndsWithinMs = 2 * testenv::kMustHappenMs;

    // Waits for the program to end, keeping its output for the test's messages.
    bool waitForEnd(int ms = kEndsWithinMs)
    {
        QElapsedTimer t;
        t.start();
        while (proc.state() != QProcess::NotRunning && t.elapsed() <= ms) {
            proc.waitForReadyRead(100);
            output += QString::fromLocal8Bit(proc.readAll());
        }
        proc.waitForFinished(0);
        output += QString::fromLocal8Bit(proc.readAll());
        return proc.state() == QProcess::NotRunning;
    }
    // Waits until the output holds `text`.
    bool waitFor(const QString &text, int ms = 60000)
    {
        QElapsedTimer t;
        t.start();
        while (!output.contains(text)) {
            if (t.elapsed() > ms)
                return false;
            proc.waitForReadyRead(100);
            output += QString::fromLocal8Bit(proc.readAll());
            if (proc.state() == QProcess::NotRunning) {
                output += QString::fromLocal8Bit(proc.readAll());
                return output.contains(text);
            }
        }
        return true;
    }
    QProcess proc;
    QString output;
};
