// Kills a process with SIGKILL while it repeats one action of the macro editor or the advanced-keys
// dialog, at many points, and checks after each kill what the next start would find: the store
// parses, every press has its release on the same key, an imported macro has all its events, and
// every advanced key is as one write left it. TL_KILL_ROUNDS raises the rounds per action.
#include "cquelmoxml.h"
#include "seniorkeystore.h"
#include "storekillrecords.h"
#include "testenv.h"
#include "xmlstore.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <vector>

using namespace storekill;

namespace {

template <std::size_t N> QByteArray text(const char (&field)[N])
{
    const std::string_view v = fixedtext::view(field);
    return QByteArray(v.data(), int(v.size()));
}

// What is wrong with the macro store as the kill left it; empty when nothing.
std::string macroProblem(const char *path)
{
    std::vector<MacroNode> nodes;
    if (!CQuelmoXML_SelectMacroAllNodes(path, &nodes))
        return "the store does not parse";
    for (const MacroNode &node : nodes) {
        QList<MacroEventRecord> events;
        if (!CQuelmoXML_SelectAllKeyOrMouseEvent(path, node.index.c_str(), &events))
            return "macro " + node.index + " cannot be read";
        if (node.name == kImportedName && events.size() != importedEvents().size())
            return "imported macro " + node.index + " holds " + std::to_string(events.size()) + " events";
        // Per mark: the press's key, then the release's; both exactly once, the press first.
        QMap<QByteArray, QByteArray> pressed;
        QMap<QByteArray, int> released;
        for (const MacroEventRecord &e : qAsConst(events)) {
            const QByteArray mark = text(e.mark);
            const QByteArray key = text(e.keyCode) + ' ' + text(e.codeName);
            if (text(e.operateExplain) == "down") {
                if (pressed.contains(mark))
                    return "mark " + mark.toStdString() + " pressed twice";
                pressed.insert(mark, key);
            } else {
                if (!pressed.contains(mark))
                    return "mark " + mark.toStdString() + " released before its press";
                if (pressed.value(mark) != key)
                    return "mark " + mark.toStdString() + " presses " + pressed.value(mark).toStdString() +
                           " and releases " + key.toStdString();
                ++released[mark];
            }
        }
        for (auto it = pressed.cbegin(); it != pressed.cend(); ++it)
            if (released.value(it.key()) != 1)
                return "mark " + it.key().toStdString() + " is never released";
    }
    return {};
}

std::string seniorKeyProblem(const char *path)
{
    QList<SeniorKeyInfoStu> records;
    if (!CQuelmoXML_SeniorKey_SelectAllInfoItem(path, &records))
        return "the store does not parse";
    if (records.size() > kSeniorKeyMaxCount)
        return "more records than the dialog allows";
    QSet<int> seen;
    for (const SeniorKeyInfoStu &r : qAsConst(records)) {
        if (seen.contains(r.index))
            return "index " + std::to_string(r.index) + " twice";
        seen.insert(r.index);
        if (r.type < SeniorKeyDKS || r.type > SeniorKeyTGL)
            return "record " + std::to_string(r.index) + " has no kind";
        if (!stampIsWhole(r))
            return "record " + std::to_string(r.index) + " is half written";
    }
    return {};
}

int roundsPerAction()
{
    const int asked = qEnvironmentVariableIntValue("TL_KILL_ROUNDS");
    return asked > 0 ? asked : 10;
}

class StoreKill : public testing::TestWithParam<const char *>
{
};

TEST_P(StoreKill, EveryStateAKillLeavesIsConsistent)
{
    const QByteArray action(GetParam());
    const bool macro = action.startsWith("macro-");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray file =
        QFile::encodeName(dir.path() + (macro ? "/appMacro.xml" : "/SeniorKeyConfig.xml"));
    const char *path = file.constData();
    if (macro) {
        // The edited macro, its presses and releases paired.
        QList<MacroEventRecord> events;
        for (int m = 1; m <= kEditedPairs; ++m)
            events << keyEvent(m, 4 + m, true) << keyEvent(m, 4 + m, false);
        ASSERT_TRUE(CQuelmoXML_CreateXMLFile(path));
        ASSERT_TRUE(CQuelmoXML_CreateMacroXmlParentNode(path, kEditedMacro, "Edited"));
        ASSERT_TRUE(CQuelmoXML_AddKeyOrMouseEventItem(path, events, kEditedMacro));
    } else {
        ASSERT_TRUE(CQuelmoXML_SeniorKey_CreateXMLFile(path));
        ASSERT_TRUE(CQuelmoXML_SeniorKey_CreateProFileXmlParentNode(path));
        SeniorKeyStore store(file);
        for (int type : {SeniorKeyDKS, SeniorKeyMT, SeniorKeyTGL}) {
            QList<SeniorKeyInfoStu> records;
            ASSERT_TRUE(store.readAll(&records));
            ASSERT_TRUE(store.create(type, records, {}, nullptr));
        }
    }

    const int rounds = roundsPerAction();
    int killed = 0;
    int inconsistent = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QProcess child;
        child.start(QStringLiteral(TL_STORE_KILL_CHILD),
                    {QFile::decodeName(file), QString::fromLatin1(action)});
        ASSERT_TRUE(child.waitForStarted(testenv::kMustHappenMs));
        ASSERT_TRUE(child.waitForReadyRead(30000)) << "the child never got ready";
        // Spread the kills over the first tens of milliseconds of work, where every action runs
        // many times.
        QThread::usleep(static_cast<unsigned long>(1000 + (round * 3137) % 40000));
        const bool running = child.state() == QProcess::Running;
        killed += running;
        child.kill();
        ASSERT_TRUE(child.waitForFinished(testenv::kMustHappenMs));
        ASSERT_TRUE(running) << "the child ended on its own: " << child.readAllStandardError().toStdString();

        XmlStore::instance().clearCache();
        const std::string problem = macro ? macroProblem(path) : seniorKeyProblem(path);
        if (!problem.empty()) {
            ++inconsistent;
            ADD_FAILURE() << problem;
            // The next round starts from a sound store, so that every kill is counted on its own.
            if (macro) {
                QList<MacroEventRecord> events;
                for (int m = 1; m <= kEditedPairs; ++m)
                    events << keyEvent(m, 4 + m, true) << keyEvent(m, 4 + m, false);
                QFile::remove(QFile::decodeName(file));
                ASSERT_TRUE(CQuelmoXML_CreateXMLFile(path));
                ASSERT_TRUE(CQuelmoXML_CreateMacroXmlParentNode(path, kEditedMacro, "Edited"));
                ASSERT_TRUE(CQuelmoXML_AddKeyOrMouseEventItem(path, events, kEditedMacro));
            }
        }
    }
    std::cout << "[ kills    ] " << action.constData() << ": " << killed << " kills, " << inconsistent
              << " inconsistent states" << std::endl;
    EXPECT_EQ(inconsistent, 0);
}

INSTANTIATE_TEST_SUITE_P(Actions, StoreKill,
                         testing::Values("macro-modify", "macro-import", "macro-insert", "macro-record",
                                         "macro-delete-event", "advkey-create", "advkey-modify",
                                         "advkey-delete"),
                         [](const auto &info) {
                             std::string name(info.param);
                             for (char &c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

} // namespace
