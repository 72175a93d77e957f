#pragma once

#include <QString>
#include <QStringList>

namespace testenv {

// How long a test waits for what must happen (a window shown, a keyboard opened, a reply drawn)
// before it fails: long enough for a loaded machine under the sanitizers. Waits that prove
// something does not happen choose their own, short, time.
constexpr int kMustHappenMs = 30000;

// The scratch folder that stands in for HOME during this test binary's run.
QString home();

// True when Qt printed a warning about a failed signal/slot connection or an unreadable style sheet
// since the last call.
bool takeConnectionWarning(QString *message = nullptr);

// Collects every warning Qt or the program prints while it lives, from any thread.
class WarningWatch
{
public:
    WarningWatch();
    ~WarningWatch();
    WarningWatch(const WarningWatch &) = delete;
    WarningWatch &operator=(const WarningWatch &) = delete;

    QStringList warnings() const;
};

} // namespace testenv
