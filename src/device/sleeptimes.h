#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class DDeviceKeyboardLink;

// The shown keyboard's sleep times: checked, sent, and stored in its profile once the keyboard
// acknowledges them. The user is told the outcome.
class SleepTimes : public QObject
{
    Q_OBJECT

public:
    // `shownLink` gives the link of the keyboard shown now (null: none).
    explicit SleepTimes(std::function<DDeviceKeyboardLink *()> shownLink, QObject *parent = nullptr);
    ~SleepTimes() override;

    // Sends the times and waits for the keyboard's answer (a time-out ends the wait too); stored
    // only when the keyboard shown before and after the wait is the same and answered. Times sent
    // again during a wait replace the earlier ones.
    void apply(int lightSeconds, int keyboardSeconds, int prohibitSleep);
    // The shown keyboard acknowledged the times sent last.
    void acknowledged() { m_acked = true; }
    bool isWaiting() const { return m_wait != nullptr; }

signals:
    void sigNotice(const QString &text);

private:
    struct Wait;
    // The answer came, or the time ran out, or the link went.
    void finish();
    // Ends the wait; returns it.
    std::unique_ptr<Wait> drop();

    std::function<DDeviceKeyboardLink *()> m_shownLink;
    bool m_acked = false;
    std::unique_ptr<Wait> m_wait;
    QTimer m_timeout;
};
