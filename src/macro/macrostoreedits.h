#pragma once

#include "macroeventrecord.h"

#include <QByteArray>
#include <QList>

// Changes of the macro editor that touch the store more than once, each made as one write: a kill
// at any point leaves the macro as it was or with the whole change.
namespace macrostoreedits {

// Rewrites the event of `mark` on `side` (0 the press, 1 the release) and, when given, its partner
// on the other side: a press and its release never name different keys.
bool updateEventPair(const char *path, const QByteArray &macroIndex, const QByteArray &mark, int side,
                     const MacroEventRecord &event, const MacroEventRecord *partner);

// Creates the macro `index` holding `events`: an import never leaves an empty macro behind.
bool createMacro(const char *path, const QByteArray &index, const QByteArray &name,
                 const QList<MacroEventRecord> &events);

} // namespace macrostoreedits
