#pragma once
// Notes what a test does that no user could do: a click on a control that is hidden, disabled or
// in a window never shown, and a change of such a control's state (toggled, valueChanged,
// currentIndexChanged, triggered) made by the test's own code. The test main fails a test with a
// finding; the child programs that tests start stop at once with it. TL_USERCHECK_DEBUG=1 prints
// the call stack each judged change walks (Qt frame, code kind, symbol) to stderr.
#include <QString>

namespace usercheck {

enum class OnFinding
{
    Keep, // kept until take()
    Exit, // printed to stderr, and the program exits with kExitCode
};

constexpr int kExitCode = 86;

// Installs the check on the running QApplication (once per program).
void install(OnFinding onFinding = OnFinding::Keep);

// The first finding since the last call ("clicked where no user can click: ..." or "changed
// where no user can: ..."), or an empty string; clears it.
QString take();

} // namespace usercheck
