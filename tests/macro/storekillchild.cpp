// Repeats one action of the macro editor or the advanced-keys dialog on its store until it is
// killed; the kill test stops it at arbitrary points. Usage: tl_store_kill_child <store file> <action>
// The store is set up by the test; the actions write what the editors write, through the same calls.
#include "cquelmoxml.h"
#include "macrostoreedits.h"
#include "seniorkeyrecord.h"
#include "seniorkeystore.h"
#include "storekillrecords.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <vector>

using namespace storekill;

namespace {

int macroCount(const char *path)
{
    std::vector<MacroNode> nodes;
    if (!CQuelmoXML_SelectMacroAllNodes(path, &nodes))
        return -1;
    return static_cast<int>(nodes.size());
}

QList<MacroEventRecord> events(const char *path)
{
    QList<MacroEventRecord> list;
    // Unread, the list is empty and the step below starts the macro's events anew.
    static_cast<void>(CQuelmoXML_SelectAllKeyOrMouseEvent(path, kEditedMacro, &list));
    return list;
}

int lastMark(const QList<MacroEventRecord> &list)
{
    int last = 0;
    for (const MacroEventRecord &e : list)
        last = std::max(last, QByteArray(e.mark).toInt());
    return last;
}

bool step(const char *path, const QByteArray &action, int round)
{
    if (action == "macro-modify") {
        // The editor's Modify on a press: its release takes the same key.
        const int mark = 1 + round % kEditedPairs;
        const int code = 4 + round % 40;
        const MacroEventRecord down = keyEvent(mark, code, true);
        const MacroEventRecord up = keyEvent(mark, code, false);
        return macrostoreedits::updateEventPair(path, kEditedMacro, QByteArray::number(mark), round % 2,
                                                round % 2 ? up : down, round % 2 ? &down : &up);
    }
    if (action == "macro-import") {
        if (macroCount(path) >= 20) {
            std::vector<MacroNode> nodes;
            if (!CQuelmoXML_SelectMacroAllNodes(path, &nodes))
                return false;
            for (const MacroNode &n : nodes)
                if (n.index != kEditedMacro && !CQuelmoXML_DeleteMacroNode(path, n.index.c_str()))
                    return false;
        }
        std::vector<MacroNode> nodes;
        if (!CQuelmoXML_SelectMacroAllNodes(path, &nodes))
            return false;
        const int index = nodes.empty() ? 1 : QByteArray::fromStdString(nodes.back().index).toInt() + 1;
        return macrostoreedits::createMacro(path, QByteArray::number(index), kImportedName, importedEvents());
    }
    if (action == "macro-insert" || action == "macro-record") {
        QList<MacroEventRecord> list = events(path);
        if (list.size() >= 60)
            return CQuelmoXML_ReplaceMacroEvents(path, kEditedMacro, {});
        const int mark = lastMark(list) + 1;
        if (action == "macro-record") {
            // A recording appends what it caught, presses and releases, in one call.
            QList<MacroEventRecord> caught;
            for (int i = 0; i < 3; ++i)
                caught << keyEvent(mark + i, 4 + (round + i) % 40, true)
                       << keyEvent(mark + i, 4 + (round + i) % 40, false);
            return CQuelmoXML_AddKeyOrMouseEventItem(path, caught, kEditedMacro);
        }
        // Insert writes the list as shown, with the new pair at the chosen place.
        const int at = list.isEmpty() ? 0 : round % (list.size() + 1);
        list.insert(at, keyEvent(mark, 4 + round % 40, false));
        list.insert(at, keyEvent(mark, 4 + round % 40, true));
        return CQuelmoXML_ReplaceMacroEvents(path, kEditedMacro, list);
    }
    if (action == "macro-delete-event") {
        const QList<MacroEventRecord> list = events(path);
        if (list.size() < 2) {
            QList<MacroEventRecord> fresh;
            for (int m = 1; m <= kEditedPairs; ++m)
                fresh << keyEvent(m, 4 + m, true) << keyEvent(m, 4 + m, false);
            return CQuelmoXML_ReplaceMacroEvents(path, kEditedMacro, fresh);
        }
        return CQuelmoXML_DeleteEventItem(path, kEditedMacro, list.at(round % list.size()).mark);
    }
    SeniorKeyStore store(path);
    QList<SeniorKeyInfoStu> records;
    store.readAll(&records);
    if (action == "advkey-create" || action == "advkey-delete") {
        const bool create =
            action == "advkey-create" ? records.size() < kSeniorKeyMaxCount : records.size() < 2;
        if (create) {
            const int type = 1 + round % 3;
            return store.create(type, records, {}, nullptr);
        }
        const SeniorKeyInfoStu &gone = records.at(round % records.size());
        if (action == "advkey-create") {
            for (const SeniorKeyInfoStu &r : records)
                store.remove(r.type, r.index);
            return true;
        }
        return store.remove(gone.type, gone.index);
    }
    if (action == "advkey-modify") {
        if (records.isEmpty())
            return store.create(SeniorKeyMT, records, {}, nullptr);
        SeniorKeyInfoStu r = records.at(round % records.size());
        stampRecord(&r, round);
        return store.modify(&r);
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QByteArray path(argv[1]);
    const QByteArray action(argv[2]);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (int round = 0;; ++round) {
        if (!step(path.constData(), action, round)) {
            std::fprintf(stderr, "%s refused in round %d\n", action.constData(), round);
            return 3;
        }
    }
}
