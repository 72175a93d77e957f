#include "userstores.h"

#include "cquelmoxml.h"
#include "outsidefile.h"
#include "storetransaction.h"
#include "xmlstore.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QtDebug>

namespace {
Q_LOGGING_CATEGORY(lcStore, "tidelumen.sdk.store")
} // namespace

namespace userstores {

Check ensureUsable(const char *path, Kind kind)
{
    Check out;
    if (!path || !*path)
        return out;
    XmlStore &store = XmlStore::instance();
    auto lock = store.lock();
    const QString file = XmlStore::decodePath(path);
    // Asked for a write, the store moves a malformed or foreign file aside; one it cannot read
    // (no permission, not a regular file) stays where it is, and so does the failure.
    const bool readable = store.document(path, XmlStore::ForWrite) != nullptr;
    if (!readable && QFileInfo::exists(file)) {
        outsidefile::unreadable(file, &out.refusal);
        qCWarning(lcStore) << "[Stores]" << file << "cannot be read and is left as it is:" << out.refusal;
        out.copies = store.takeBackupsOf(file);
        return out;
    }
    if (kind == Kind::Macro) {
        out.usable = readable || CQuelmoXML_CreateXMLFile(path);
    } else {
        // The file appears with its container, or not at all.
        StoreTransaction transaction;
        out.usable = (readable || CQuelmoXML_SeniorKey_CreateXMLFile(path)) &&
                     CQuelmoXML_SeniorKey_CreateProFileXmlParentNode(path) && transaction.commit();
    }
    if (!out.usable)
        qCWarning(lcStore) << "[Stores] cannot create" << file;
    out.copies = store.takeBackupsOf(file);
    return out;
}

} // namespace userstores
