#pragma once

#include <QObject>
#include <QString>

#include <functional>

class DDeviceKeyboardLink;

// The shown keyboard's sleep times: checked, sent, and stored in its profile once the keyboard
// acknowledges them. The user is told the outcome.
class SleepTimes : public QObject
{
    Q_OBJECT

public:
    // `shownLink` gives the link of the keyboard shown now (null: none).
    explicit SleepTimes(std::function<DDeviceKeyboardLink *()> shownLink, QObject *parent = nullptr);

    // Sends the times and waits (other events run meanwhile) for the keyboard's answer; stored
    // only when the keyboard shown before and after the wait is the same and answered.
    void apply(int lightSeconds, int keyboardSeconds, int prohibitSleep);
    // The shown keyboard acknowledged the times sent last.
    void acknowledged() { m_acked = true; }

signals:
    void sigNotice(const QString &text);

private:
    std::function<DDeviceKeyboardLink *()> m_shownLink;
    bool m_acked = false;
};
