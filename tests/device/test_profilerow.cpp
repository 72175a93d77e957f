// The profile row on its own: a profile file in a temporary folder, the row's widgets, and a host
// that records what the row asks of the window.
#include "cquelmoxml.h"
#include "deviceprofilefiles.h"
#include "profilenodeinfo.h"
#include "profilerow.h"
#include "testenv.h"
#include "userclick.h"
#include "xmlstore.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class RecordingHost : public ProfileRow::Host
{
public:
    void loadProfile() override { calls << QStringLiteral("load"); }
    void showProfiles() override { calls << QStringLiteral("show"); }
    bool recoverDamagedFiles() override
    {
        calls << QStringLiteral("recover");
        return true;
    }
    bool refuseWhileDownloading() override { return downloading; }
    ProfileOperations::Defaults defaults() const override { return {false, 68, QStringLiteral("TL68HE")}; }
    void profileRestored() override { calls << QStringLiteral("restored"); }

    QStringList calls;
    bool downloading = false;
};

class ProfileRowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = QFile::encodeName(dir.filePath(QStringLiteral("layer.xml")));
        ASSERT_TRUE(CQuelmoXML_CreateXMLFile(file.constData()));
        ASSERT_TRUE(ProfileOperations::create(file.constData(), 1, "Profile1", host.defaults()));
        EXPECT_TRUE(CQuelmoXML_ModifyXMLFileProfileIndex(file.constData(), 1));

        auto *rowLayout = new QHBoxLayout(&row);
        rowLayout->addWidget(&stack);
        stack.addWidget(&listPage);
        auto *nameLayout = new QHBoxLayout(&namePage);
        nameLayout->addWidget(&name);
        stack.addWidget(&namePage);
        listPage.setLayout(new QHBoxLayout);
        listPage.layout()->addWidget(&list);
        widgets = {&list, &name, &stack, &listPage, &namePage, &row, rowLayout, nameLayout, &menuButton};
        profiles = std::make_unique<ProfileRow>(&host, widgets, &window);
        notices = std::make_unique<QSignalSpy>(profiles.get(), &ProfileRow::sigNotice);
        ASSERT_TRUE(profiles->setPath(file.constData()));
        profiles->setFolder(dir.path());
        profiles->readCurrentIndex();
    }
    void TearDown() override
    {
        profiles.reset();
        // The widgets are members; the layouts made above belong to them.
        XmlStore::instance().clearCache();
    }

    QStringList names() const
    {
        ProfileNodeList nodes;
        EXPECT_TRUE(CQuelmoXML_SelectProFileAllNodes(file.constData(), &nodes));
        QStringList out;
        for (const auto &node : nodes)
            out << QString::fromStdString(node.second);
        return out;
    }
    QString lastNotice() const { return notices->isEmpty() ? QString() : notices->last().at(0).toString(); }
    int storedIndex() const { return CQuelmoXML_GetCreateXMLFileProfileIndex(file.constData()); }

    QTemporaryDir dir;
    QByteArray file;
    RecordingHost host;
    QWidget window;
    QWidget row;
    QStackedWidget stack;
    QWidget listPage;
    QWidget namePage;
    QComboBox list;
    QLineEdit name;
    QPushButton menuButton;
    ProfileRow::Widgets widgets;
    std::unique_ptr<ProfileRow> profiles;
    std::unique_ptr<QSignalSpy> notices;
};

TEST_F(ProfileRowTest, CreateNumbersOnFromTheLastProfileAndStopsAtTheMaximum)
{
    for (int i = 2; i <= ProfileRow::kMaxProfiles; ++i) {
        profiles->create();
        EXPECT_EQ(lastNotice(), QStringLiteral("Create profile successful"));
    }
    ASSERT_EQ(names().size(), ProfileRow::kMaxProfiles);
    EXPECT_EQ(names().last(), QStringLiteral("Profile%1").arg(ProfileRow::kMaxProfiles));
    EXPECT_EQ(host.calls.count(QStringLiteral("show")), ProfileRow::kMaxProfiles - 1);

    host.calls.clear();
    profiles->create();
    EXPECT_EQ(lastNotice(), QStringLiteral("The number of profile has reached the maximum"));
    EXPECT_EQ(names().size(), ProfileRow::kMaxProfiles);
    EXPECT_TRUE(host.calls.isEmpty());
    // Import is refused for the same reason before any file is asked for.
    bool asked = false;
    profiles->setImportFileChooser([&asked] {
        asked = true;
        return QString();
    });
    profiles->importFile();
    EXPECT_FALSE(asked);
    EXPECT_EQ(lastNotice(), QStringLiteral("The number of profile has reached the maximum"));
}

TEST_F(ProfileRowTest, DeleteKeepsTheLastProfileAndLoadsTheNextCurrentOne)
{
    profiles->remove();
    EXPECT_EQ(lastNotice(), QStringLiteral("Need keep at least one profile"));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Profile1")});

    profiles->create();
    profiles->create();
    profiles->switchTo(2);
    ASSERT_EQ(profiles->index(), 2);
    host.calls.clear();
    profiles->remove();
    EXPECT_EQ(lastNotice(), QStringLiteral("Delete profile successful"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Profile1"), QStringLiteral("Profile3")}));
    EXPECT_NE(profiles->index(), 2);
    EXPECT_TRUE(profiles->index() == 1 || profiles->index() == 3);
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("load")});
}

TEST_F(ProfileRowTest, SwitchStoresOnlyAProfileTheFileHoldsAndNotDuringADownload)
{
    profiles->create();
    struct Case
    {
        const char *what;
        int target;
        bool downloading;
        int index;
        QString call;
    };
    const Case cases[] = {
        {"held profile", 2, false, 2, QStringLiteral("load")},
        {"profile not in the file", 7, false, 2, QStringLiteral("show")},
        {"during a download", 1, true, 2, QStringLiteral("show")},
        {"back to the first", 1, false, 1, QStringLiteral("load")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        host.calls.clear();
        host.downloading = c.downloading;
        profiles->switchTo(c.target);
        EXPECT_EQ(profiles->index(), c.index);
        EXPECT_EQ(storedIndex(), c.index);
        EXPECT_EQ(host.calls, QStringList{c.call});
    }
}

TEST_F(ProfileRowTest, TheListShowsTheProfilesAndAChoiceSwitches)
{
    profiles->create();
    profiles->create();
    profiles->switchTo(3);
    profiles->showList();
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.currentText(), QStringLiteral("Profile3"));
    EXPECT_EQ(list.itemData(0).toInt(), 1);

    // The user picks the first entry of the shown list (the page connects the pick to the row).
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row, testenv::kMustHappenMs));
    ASSERT_TRUE(pickShown(&list, 0));
    profiles->listChosen();
    EXPECT_EQ(profiles->index(), 1);
    EXPECT_EQ(storedIndex(), 1);
}

TEST_F(ProfileRowTest, RenameRefusesEmptyAndTakenNamesWithTheEditorLeftOpen)
{
    profiles->create();
    profiles->startRename();
    ASSERT_EQ(stack.currentWidget(), &namePage);
    EXPECT_EQ(name.text(), QStringLiteral("Profile1"));

    struct Case
    {
        QString typed;
        QString notice;
        bool saved;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("Profile name can't empty"), false},
        {QStringLiteral("Profile2"), QStringLiteral("Another profile is already named \"Profile2\""), false},
        {QStringLiteral("Profile1"), QStringLiteral("Modify profile info successful"), true},
        {QStringLiteral("Gaming ü"), QStringLiteral("Modify profile info successful"), true},
    };
    // The row is shown, so that the name is typed where a user types it.
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row, testenv::kMustHappenMs));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        profiles->startRename();
        ASSERT_TRUE(typeOver(&name, c.typed));
        profiles->saveName();
        EXPECT_EQ(lastNotice(), c.notice);
        EXPECT_EQ(stack.currentWidget(), c.saved ? &listPage : &namePage);
        if (!c.saved)
            EXPECT_EQ(name.text(), c.typed) << "what was typed is kept";
        else
            EXPECT_EQ(names().first(), c.typed);
    }
    profiles->startRename();
    profiles->cancelRename();
    EXPECT_EQ(stack.currentWidget(), &listPage);
    EXPECT_EQ(names().first(), QStringLiteral("Gaming ü"));
}

TEST_F(ProfileRowTest, AnUnreadableFileRefusesEveryChangeWithItsReason)
{
    profiles->create();
    const QStringList before = names();
    const QString why = QStringLiteral("layer.xml cannot be read: permission denied");
    profiles->setRefusal(why);
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"create", [this] { profiles->create(); }},      {"delete", [this] { profiles->remove(); }},
        {"rename", [this] { profiles->startRename(); }}, {"import", [this] { profiles->importFile(); }},
        {"reset", [this] { profiles->restore(); }},
    };
    for (const auto &[what, change] : changes) {
        SCOPED_TRACE(what);
        notices->clear();
        host.calls.clear();
        change();
        EXPECT_EQ(lastNotice(), why);
        EXPECT_TRUE(host.calls.isEmpty());
        EXPECT_EQ(stack.currentWidget(), &listPage);
    }
    EXPECT_EQ(names(), before);
}

TEST_F(ProfileRowTest, ExportedProfileImportsBackAndOtherFilesAreLeftAlone)
{
    QTemporaryDir out;
    profiles->setExportFolderChooser([&out] { return out.path(); });
    profiles->exportCurrent();
    EXPECT_EQ(lastNotice(), QStringLiteral("Export profile successful"));
    const QString exported = out.filePath(QStringLiteral("Profile1.xml"));
    ASSERT_TRUE(QFileInfo::exists(exported));

    profiles->setImportFileChooser([&exported] { return exported; });
    profiles->importFile();
    EXPECT_EQ(lastNotice(), QStringLiteral("Import profile successful"));
    EXPECT_EQ(names().size(), 2);

    // A file of the user's own under the export's name is not written into.
    QFile mine(exported);
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly | QIODevice::Truncate));
    mine.write("notes, not a profile");
    mine.close();
    profiles->exportCurrent();
    EXPECT_EQ(lastNotice(), QStringLiteral("Export profile failed"));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), QByteArray("notes, not a profile"));
    mine.close();

    // Nor is such a file imported.
    profiles->importFile();
    EXPECT_TRUE(lastNotice().startsWith(QStringLiteral("Import profile failed")));
    EXPECT_EQ(names().size(), 2);

    // No folder or file chosen: said, nothing done.
    profiles->setExportFolderChooser([] { return QString(); });
    profiles->exportCurrent();
    EXPECT_EQ(lastNotice(), QStringLiteral("Please select save directory first"));
    profiles->setImportFileChooser([] { return QString(); });
    profiles->importFile();
    EXPECT_EQ(lastNotice(), QStringLiteral("Please select import file first"));
    EXPECT_TRUE(notices->last().at(1).toBool());
    EXPECT_EQ(names().size(), 2);
}

TEST_F(ProfileRowTest, ResetAsksFirstAndTellsTheHostOnlyAfterTheFileIsRestored)
{
    bool before = false;
    profiles->setResetConfirmation([] { return false; });
    profiles->confirmReset([&before] {
        before = true;
        return std::chrono::milliseconds(0);
    });
    EXPECT_FALSE(before);
    EXPECT_TRUE(host.calls.isEmpty());

    profiles->setResetConfirmation([] { return true; });
    profiles->confirmReset([&before] {
        before = true;
        return std::chrono::milliseconds(0);
    });
    EXPECT_TRUE(before);
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("load"), QStringLiteral("restored")}));

    // A current profile the file does not hold: nothing to restore.
    host.calls.clear();
    profiles->setIndex(9);
    profiles->restore();
    EXPECT_EQ(lastNotice(), QStringLiteral("Operate failed"));
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(ProfileRowTest, AFileMissingAfterAFailedWriteIsMadeAnewByTheHost)
{
    // With the file in place a failure is no damage: nothing is made anew.
    EXPECT_FALSE(profiles->recoverDamagedFiles());
    EXPECT_TRUE(host.calls.isEmpty());

    // The store moves a damaged file aside when a write finds it so; the row then asks for new files
    // instead of saying the change failed.
    ASSERT_TRUE(QFile::remove(QFile::decodeName(file)));
    XmlStore::instance().clearCache();
    profiles->create();
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("recover")});
    EXPECT_FALSE(lastNotice().startsWith(QStringLiteral("Create profile failed")))
        << lastNotice().toStdString();
}

TEST_F(ProfileRowTest, OpeningAKeyboardsFolderMakesItsFilesAndTakesItsDefaultLayer)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("TL68HE/SN0001"));
    ASSERT_TRUE(profiles->openFolder(folder, false));
    EXPECT_EQ(profiles->layerFilePath(), DeviceProfileFiles::filePath(folder, 0));
    EXPECT_TRUE(QFileInfo(DeviceProfileFiles::filePath(folder, 1)).isFile());
    EXPECT_TRUE(profiles->refusal().isEmpty());
    profiles->readCurrentIndex();
    EXPECT_EQ(profiles->index(), 1);
    ProfileNodeList nodes;
    ASSERT_TRUE(CQuelmoXML_SelectProFileAllNodes(profiles->path(), &nodes));
    EXPECT_EQ(nodes.size(), 1u);

    // A folder that cannot be made is said, and nothing goes into the file of the keyboard shown
    // before.
    const QStringList before = names();
    QFile blocker(root.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    profiles->setPath(file.constData());
    profiles->openFolder(root.filePath(QStringLiteral("file/SN0002")), false);
    EXPECT_TRUE(lastNotice().contains(QStringLiteral("cannot be created"))) << lastNotice().toStdString();
    EXPECT_NE(profiles->layerFilePath(), QFile::decodeName(file));
    EXPECT_EQ(names(), before);
}

} // namespace
