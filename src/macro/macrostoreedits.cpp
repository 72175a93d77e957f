#include "macrostoreedits.h"

#include "cquelmoxml.h"
#include "storetransaction.h"

namespace macrostoreedits {

bool updateEventPair(const char *path, const QByteArray &macroIndex, const QByteArray &mark, int side,
                     const MacroEventRecord &event, const MacroEventRecord *partner)
{
    StoreTransaction transaction;
    if (!CQuelmoXML_UpdateEventItem(path, macroIndex.constData(), mark.constData(), side, event))
        return false;
    if (partner && !CQuelmoXML_UpdateEventItem(path, macroIndex.constData(), mark.constData(),
                                               side == 0 ? 1 : 0, *partner))
        return false;
    return transaction.commit();
}

bool createMacro(const char *path, const QByteArray &index, const QByteArray &name,
                 const QList<MacroEventRecord> &events)
{
    StoreTransaction transaction;
    return CQuelmoXML_CreateMacroXmlParentNode(path, index.constData(), name.constData()) &&
           CQuelmoXML_AddKeyOrMouseEventItem(path, events, index.constData()) && transaction.commit();
}

} // namespace macrostoreedits
