#pragma once

#include <QStringList>

// The macro store and the advanced-key store: one file each in the user's folder. Both are checked
// at start and whenever a read of them fails: a missing one is made anew; a damaged one (it does
// not parse or is not one of ours) is kept as <name>.broken-<time> and made anew, so that the
// editors and the download work again at once. Telling the user of the copy is the caller's.
namespace userstores {

enum class Kind
{
    Macro,
    SeniorKey
};

struct Check
{
    bool usable = false;
    // Damaged files kept aside since the last check of this file, oldest first.
    QStringList copies;
    // Why the file cannot be read (translated, naming it), when it is there but cannot be: it is
    // then left as it is.
    QString refusal;
};

Check ensureUsable(const char *path, Kind kind);

} // namespace userstores
