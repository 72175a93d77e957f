#pragma once

#include <QString>

namespace childoutput {

// What a test shows of a child program's error output when it fails: the end of it, where the
// program's last words are; but from its start when a sanitizer reported, since a report's first
// lines (what raced or was misused, and where) are what tells the fault, and its end only where
// the threads were made.
inline QString shown(const QString &errors, int most = 4000)
{
    for (const char *report : {"WARNING: ThreadSanitizer", "ERROR: ThreadSanitizer",
                               "ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"}) {
        const int at = errors.indexOf(QLatin1String(report));
        if (at >= 0)
            return errors.mid(at, 4 * most);
    }
    return errors.right(most);
}

} // namespace childoutput
