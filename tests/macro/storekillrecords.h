#pragma once
// What the store kill child writes and its test checks: records whose parts tell whether they were
// written whole.
#include "fixedtext.h"
#include "macroeventrecord.h"
#include "seniorkeyinfostu.h"

#include <QByteArray>
#include <QList>

namespace storekill {

constexpr const char *kEditedMacro = "1";
constexpr int kEditedPairs = 4;
constexpr const char *kImportedName = "Imported";

inline MacroEventRecord keyEvent(int mark, int code, bool down)
{
    MacroEventRecord e{};
    fixedtext::copy(e.mark, QByteArray::number(mark));
    fixedtext::copy(e.delay, "10");
    fixedtext::copy(e.type, "key");
    fixedtext::copy(e.keyCode, QByteArray::number(code));
    fixedtext::copy(e.codeName, "K" + QByteArray::number(code));
    fixedtext::copy(e.operateExplain, down ? "down" : "up");
    return e;
}

// The events of the imported file: three keys pressed and released.
inline QList<MacroEventRecord> importedEvents()
{
    QList<MacroEventRecord> list;
    for (int m = 1; m <= 3; ++m)
        list << keyEvent(m, 20 + m, true) << keyEvent(m, 20 + m, false);
    return list;
}

// Every field of the record tells the round that wrote it.
inline void stampRecord(SeniorKeyInfoStu *r, int round)
{
    fixedtext::copy(r->name, "R" + QByteArray::number(round));
    fixedtext::copy(r->K1, QByteArray::number(4 + round % 40));
    r->ValueTime = 100 + round % 900;
    for (int i = 0; i < 4; ++i)
        r->stroke[i] = 1 + (round + i) % 30;
}

inline bool stampIsWhole(const SeniorKeyInfoStu &r)
{
    const QByteArray name(fixedtext::view(r.name).data(), int(fixedtext::view(r.name).size()));
    if (!name.startsWith('R'))
        return true; // not modified yet: as created
    const int round = name.mid(1).toInt();
    if (QByteArray(fixedtext::view(r.K1).data(), int(fixedtext::view(r.K1).size())) !=
            QByteArray::number(4 + round % 40) ||
        r.ValueTime != 100 + round % 900)
        return false;
    for (int i = 0; i < 4; ++i)
        if (r.stroke[i] != 1 + (round + i) % 30)
            return false;
    return true;
}

} // namespace storekill
