#include "storefixture.h"
#include "storetransaction.h"

#include <QDir>
#include <QIODevice>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FailingWriter
{
    const char *what;
    XmlStore::Writer writer;
};

class InterruptedWrite : public StoreTest, public testing::WithParamInterface<FailingWriter>
{
};

TEST_P(InterruptedWrite, LeavesThePreviousFileByteIdentical)
{
    ASSERT_TRUE(CQuelmoXML_AddProFileMacroWithKeyInfoItem(p(), "1", "4", "A", "0", "1", "1", "5"));
    const QByteArray before = readAll(m_profile);

    XmlStore::instance().setWriterForTesting(GetParam().writer);
    EXPECT_FALSE(CQuelmoXML_AddProFileMacroWithKeyInfoItem(p(), "1", "5", "B", "0", "1", "1", "6"));
    EXPECT_FALSE(CQuelmoXML_DeleteProFileMacroWithKeyInfoItem(p(), "1", "4", "A"));
    EXPECT_FALSE(CQuelmoXML_ModifyXMLFileProfileIndex(p(), 1));
    XmlStore::instance().setWriterForTesting({});

    EXPECT_EQ(readAll(m_profile), before);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"appProfile_Default.xml"});
    // The store does not pretend the failed changes happened.
    KeyOperateInfo info;
    resetKeyOperateInfo(info);
    EXPECT_FALSE(CQuelmoXML_SelectProFileKeyOperateInfo(p(), "1", "5", &info));
    EXPECT_TRUE(CQuelmoXML_SelectProFileKeyOperateInfo(p(), "1", "4", &info));
    EXPECT_EQ(CQuelmoXML_GetCreateXMLFileProfileIndex(p()), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Store, InterruptedWrite,
    testing::Values(FailingWriter{"half_written_then_error",
                                  [](QIODevice &device, const QByteArray &data) -> qint64 {
                                      device.write(data.left(data.size() / 2));
                                      return -1;
                                  }},
                    FailingWriter{"disk_full", [](QIODevice &, const QByteArray &) -> qint64 { return 0; }},
                    FailingWriter{"short_write",
                                  [](QIODevice &device, const QByteArray &data) -> qint64 {
                                      return device.write(data.left(data.size() - 1));
                                  }}),
    [](const auto &info) { return std::string(info.param.what); });

TEST_F(StoreTest, UnwritableFolderLeavesTheFileAndReportsFailure)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; the failing writers cover this";
    const QByteArray before = readAll(m_profile);
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(CQuelmoXML_AddProFileMacroWithKeyInfoItem(p(), "1", "5", "B", "0", "1", "1", "6"));
    QFile::setPermissions(m_dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readAll(m_profile), before);
}

ino_t inodeOf(const QByteArray &path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0 ? st.st_ino : 0;
}

// A transaction that leaves a file with the bytes it holds already writes nothing (each write is a
// sync to disk; opening a keyboard mirrored its unchanged light into its profile file four times).
// A change, or a file changed by someone else since it was read, is still written; a store call
// outside a transaction writes as it always did.
TEST_F(StoreTest, TransactionWritesOnlyWhatItChanged)
{
    int writes = 0;
    XmlStore::instance().setWriterForTesting([&writes](QIODevice &device, const QByteArray &data) {
        ++writes;
        return device.write(data);
    });
    auto inTransaction = [](const std::function<bool()> &change) {
        StoreTransaction transaction;
        return change() && transaction.commit();
    };
    auto setIndex = [this] { return CQuelmoXML_ModifyXMLFileProfileIndex(p(), 1); };

    ASSERT_TRUE(inTransaction(setIndex));
    EXPECT_EQ(writes, 1);
    const ino_t written = inodeOf(m_profile);
    ASSERT_TRUE(inTransaction(setIndex));
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(inodeOf(m_profile), written);
    EXPECT_EQ(CQuelmoXML_GetCreateXMLFileProfileIndex(p()), 1);

    ASSERT_TRUE(setIndex());
    EXPECT_EQ(writes, 2);

    ASSERT_TRUE(inTransaction([this] {
        return CQuelmoXML_AddProFileMacroWithKeyInfoItem(p(), "1", "4", "A", "0", "1", "1", "5");
    }));
    EXPECT_EQ(writes, 3);
    KeyOperateInfo info;
    resetKeyOperateInfo(info);
    EXPECT_TRUE(CQuelmoXML_SelectProFileKeyOperateInfo(p(), "1", "4", &info));
    const QByteArray ours = readAll(m_profile);

    // Someone else rewrites the file while a transaction holds its document: the commit puts the
    // store's document back, as it always did.
    XmlStore &store = XmlStore::instance();
    store.beginBatch();
    ASSERT_NE(store.document(p(), XmlStore::ForWrite), nullptr);
    writeRaw(m_profile, ours + "\n<!-- edited elsewhere -->\n");
    EXPECT_TRUE(store.save(p()));
    EXPECT_TRUE(store.endBatch(true));
    EXPECT_EQ(writes, 4);
    EXPECT_EQ(readAll(m_profile), ours);
}

} // namespace
