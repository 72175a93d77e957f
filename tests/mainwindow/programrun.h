#pragma once
// The program started as its own process, with the simulation's environment and a probe
// (programchild.cpp) that acts as a user would and prints what the user sees.
#include "childoutput.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

struct ProgramRun
{
    int exitCode = -1;
    qint64 endedInMs = -1; // from SIGTERM to the end, for a run ended by SIGTERM
    QString err;
    QVector<QPair<QString, QString>> lines; // "name: value" lines of the probe, in order

    QString value(const QString &name) const
    {
        for (const auto &line : lines) {
            if (line.first == name)
                return line.second;
        }
        return QString();
    }
    QStringList values(const QString &name) const
    {
        QStringList out;
        for (const auto &line : lines) {
            if (line.first == name)
                out << line.second;
        }
        return out;
    }
    std::string dump() const
    {
        QString out;
        for (const auto &line : lines)
            out += line.first + QStringLiteral(": ") + line.second + QLatin1Char('\n');
        return (out + childoutput::shown(err)).toStdString();
    }
};

class SimulatedProgram : public ::testing::Test
{
protected:
    QTemporaryDir home;
    QTemporaryDir state;
    // "xcb" for a test that needs the X server the test runs on.
    QString platform = QStringLiteral("offscreen");

    ProgramRun start(const QStringList &args, const QString &keyboards, const QString &events = QString())
    {
        return run(args, keyboards, events, false);
    }

    // Starts the program, waits for the probe's "ready: yes", then sends SIGTERM and times the end.
    ProgramRun startThenTerminate(const QStringList &args, const QString &keyboards)
    {
        return run(args, keyboards, QString(), true);
    }

private:
    ProgramRun run(const QStringList &args, const QString &keyboards, const QString &events, bool terminate)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.insert(QStringLiteral("TIDELUMEN_SIMULATE"), keyboards);
        env.insert(QStringLiteral("TIDELUMEN_SIMULATE_STATE"), state.path());
        if (!events.isEmpty())
            env.insert(QStringLiteral("TIDELUMEN_SIMULATE_EVENTS"), events);
        // Qt's platform plugin keeps a few objects until the process ends; not ours to report.
        if (!env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(TL_PROGRAM_CHILD), args);
        ProgramRun run;
        QByteArray out;
        if (terminate && child.waitForStarted()) {
            QElapsedTimer waited;
            waited.start();
            while (!out.contains("\nready: yes\n") && child.state() == QProcess::Running &&
                   waited.elapsed() < 240000) {
                child.waitForReadyRead(1000);
                out += child.readAllStandardOutput();
            }
            if (child.state() == QProcess::Running && out.contains("\nready: yes\n")) {
                QElapsedTimer ending;
                ending.start();
                ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
                if (child.waitForFinished(60000))
                    run.endedInMs = ending.elapsed();
            }
        }
        if (!child.waitForFinished(240000)) {
            child.kill();
            child.waitForFinished();
        }
        run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        run.err = QString::fromUtf8(child.readAllStandardError());
        out += child.readAllStandardOutput();
        for (const QString &line : QString::fromUtf8(out).split('\n')) {
            const int colon = line.indexOf(QStringLiteral(": "));
            if (colon > 0)
                run.lines.append({line.left(colon), line.mid(colon + 2)});
        }
        return run;
    }
};
