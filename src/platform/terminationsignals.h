#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (logout, `systemctl --user stop`, Ctrl+C) become a signal on the
// GUI thread, so that the program can end the way its Quit does. The handler only writes the
// signal's number into a socket pair; a notifier reads it in the event loop.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    // Puts the default handlers back.
    ~TerminationSignals() override;

    bool isInstalled() const { return m_notifier != nullptr; }
    static const char *name(int signal);

signals:
    void sigTerminationRequested(int signal);

private:
    void readSignals();

    QSocketNotifier *m_notifier = nullptr;
};
