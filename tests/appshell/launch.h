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
    // program's DAppllication::kHandOverWaitMs, which not every program of these links): the bound
    // only keeps a hang from stalling the suite.
    static constexpr int kEndsWithinMs = 2 * testenv::kMustHappenMs;

    // Waits for the program to end, keeping its output for the test's messages.
    bool waitForEnd(int ms = kEndsWithinMs)
    {
        return readUntil([this] { return proc.state() == QProcess::NotRunning; }, ms);
    }
    // Waits until the output holds `text`.
    bool waitFor(const QString &text, int ms = 60000)
    {
        return readUntil([this, &text] { return output.contains(text); }, ms);
    }
    QProcess proc;
    QString output;

private:
    // Reads the program's output until `done` holds, the program has ended or `ms` have passed;
    // then tells whether `done` holds.
    template <typename Done> bool readUntil(Done done, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && proc.state() != QProcess::NotRunning && t.elapsed() <= ms) {
            proc.waitForReadyRead(100);
            output += QString::fromLocal8Bit(proc.readAll());
        }
        proc.waitForFinished(0);
        output += QString::fromLocal8Bit(proc.readAll());
        return done();
    }
};
