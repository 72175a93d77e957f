// The profile row of the device page as the user works it in the program's window: create,
// delete, rename, export and import from the profile menu, the profile list, the layer buttons and
// Reset, a profile-switch key reported by the keyboard, a second keyboard plugged in, and the
// refresh of bound macro copies; the outcome read in the notices, the list and the files.
#include "arrowwidget.h"
#include "cbnotice.h"
#include "cquelmoxml.h"
#include "customlightdefaults.h"
#include "dcatchkeyandmouseitem.h"
#include "dcustomkeyspage.h"
#include "ddevicelistitem.h"
#include "dmacrolistitem.h"
#include "dmacropage.h"
#include "donboarddownload.h"
#include "dprofilemenutoolwidget.h"
#include "hidreport.h"
#include "hostilefiles.h"
#include "keyoperateinfo.h"
#include "macroeventrecord.h"
#include "modelcatalogue.h"
#include "profilenodeinfo.h"
#include "shownkeys.h"
#include "simulatedwindow.h"
#include "xmlstore.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

namespace {

// Types `text` into `w` as a keyboard whose layout gives these characters would: one key event
// each, carrying the character (QTest's own typing takes Latin-1 only).
void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

QStringList indicesOf(const char *path)
{
    ProfileNodeList nodes;
    EXPECT_TRUE(CQuelmoXML_SelectProFileAllNodes(path, &nodes));
    QStringList out;
    for (const auto &n : nodes)
        out << QString::fromStdString(n.first);
    return out;
}

QString nameOf(const char *path, int index)
{
    ProfileNodeInfo info{};
    if (!CQuelmoXML_SelectProfileNodeInfo(path, QByteArray::number(index).constData(), &info))
        return QString();
    return QString::fromUtf8(info.name);
}

QByteArray bytesOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &file, const QByteArray &data)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QList<MacroEventRecord> events(std::initializer_list<const char *> codes)
{
    QList<MacroEventRecord> out;
    int mark = 0;
    for (const char *code : codes) {
        MacroEventRecord e{};
        fixedtext::copy(e.mark, QByteArray::number(++mark));
        fixedtext::copy(e.delay, "10");
        fixedtext::copy(e.type, "key");
        fixedtext::copy(e.keyCode, code);
        fixedtext::copy(e.codeName, code);
        fixedtext::copy(e.operateExplain, "down");
        out << e;
    }
    return out;
}

QStringList codesOfCopy(const char *path, int profile, const char *macro)
{
    QList<MacroEventRecord> list;
    EXPECT_TRUE(CQuelmoXML_ProFileMacroWithKeyInfoSelectAll(path, QByteArray::number(profile).constData(),
                                                            macro, (QByteArray("Macro") + macro).constData(),
                                                            &list));
    QStringList out;
    for (const MacroEventRecord &e : list)
        out << QString::fromUtf8(e.keyCode);
    return out;
}

// The notices a page shows, in the order they come up: a notice shown again with the text it
// had is new all the same.
class NoticeLog : public QObject
{
public:
    explicit NoticeLog(CbNotice *notice) : m_notice(notice) { notice->installEventFilter(this); }

    // The notices shown since the last call.
    QStringList take() { return std::exchange(m_shown, {}); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_notice && event->type() == QEvent::Show)
            m_shown << m_notice->text();
        return false;
    }

private:
    CbNotice *m_notice;
    QStringList m_shown;
};

} // namespace

// The program's window over one simulated TL87, started afresh for each test with the keyboard's
// profile folders empty; the user works its profile row.
class ProfileTest : public ::testing::Test
{
protected:
    // The profile menu's entries.
    static constexpr const char *kCreate = "label_CreateNew";
    static constexpr const char *kDelete = "label_Delete";
    static constexpr const char *kExport = "label_Export";
    static constexpr const char *kImport = "label_Import";
    static constexpr const char *kRename = "label_ModifyNanme";

    void SetUp() override
    {
        // Simulated serial numbers repeat from test to test: so would their profile folders.
        const QDir config(DDataManager::getInstance()->userConfigPath());
        for (const QString &model : config.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(config.filePath(model)).removeRecursively();
        QFile::remove(config.filePath(QStringLiteral("appMacro.xml")));
        XmlStore::instance().clearCache();
        ASSERT_NO_FATAL_FAILURE(start());
        path = layerFile();
        ASSERT_EQ(indicesOf(path), QStringList{"1"});
        ASSERT_EQ(DDataManager::getInstance()->profileIndex(), 1);
    }

    void TearDown() override { stop(); }

    // Starts the program and waits until it has opened the keyboard and, unless `profiles` is
    // false, loaded its profiles.
    void start(bool profiles = true)
    {
        sim = std::make_unique<SimulatedMainWindow>("TL87");
        ASSERT_TRUE(sim->open());
        page = sim->page;
        keyboard = sim->backend()->keyboards().first();
        notices =
            std::make_unique<NoticeLog>(page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly));
        if (profiles) {
            ASSERT_TRUE(
                QTest::qWaitFor([this] { return !page->layerFilePath().isEmpty(); }, testenv::kMustHappenMs))
                << "the keyboard's profiles were not loaded";
        }
    }

    // Quits the program: its files are then as it leaves them.
    void stop()
    {
        notices.reset();
        page = nullptr;
        keyboard.reset();
        sim.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QByteArray layerFile() const { return QFile::encodeName(page->layerFilePath()); }

    // The user opens the profile row's menu and clicks `entry` in it.
    ::testing::AssertionResult fromMenu(const char *entry)
    {
        ::testing::AssertionResult opened = clickShown(named<QPushButton>(page, "pushButton_ProfileOperate"));
        if (!opened)
            return opened;
        auto *menu = page->findChild<DProfileMenuToolWidget *>();
        if (!menu)
            return ::testing::AssertionFailure() << "no profile menu";
        return clickShown(named<QLabel>(menu, entry));
    }

    // The user picks the profile of `index` in the profile list.
    ::testing::AssertionResult pick(int index)
    {
        QComboBox *list = combo();
        for (int row = 0; row < list->count(); ++row) {
            if (list->itemData(row).toInt() == index)
                return pickShown(list, row);
        }
        return ::testing::AssertionFailure() << "profile " << index << " is not listed";
    }

    // The user renames the current profile: Modify Name in the menu, the name typed over the old
    // one, and Save.
    ::testing::AssertionResult renameTo(const QString &name)
    {
        ::testing::AssertionResult ok = fromMenu(kRename);
        if (!ok)
            return ok;
        auto *edit = child<QLineEdit>("lineEdit_profileName");
        ok = testui::usable(edit);
        if (!ok)
            return ok;
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, name);
        return clickShown(child<QPushButton>("pushButton_Save"));
    }

    // Leaves the profiles `indices` (ascending, from 1) made with the menu's Create and Delete from
    // what there is, the first of them current. Create only adds after the last index, so the last
    // of `indices` is at least the last there is or Delete can reach the rest.
    void makeProfiles(const QStringList &indices)
    {
        const int last = indices.last().toInt();
        while (indicesOf(path).last().toInt() < last)
            ASSERT_TRUE(fromMenu(kCreate));
        for (const QString &i : indicesOf(path)) {
            if (indices.contains(i))
                continue;
            ASSERT_TRUE(pick(i.toInt()));
            ASSERT_TRUE(fromMenu(kDelete));
        }
        ASSERT_EQ(indicesOf(path), indices);
        if (DDataManager::getInstance()->profileIndex() != indices.first().toInt()) {
            ASSERT_TRUE(pick(indices.first().toInt()));
        }
    }

    // The user clicks the key tab's layer button: 0 the default layer, 1 the FN layer.
    ::testing::AssertionResult showLayer(int layer)
    {
        auto *keys = page->findChild<DCustomKeysPage *>();
        return clickShown(
            named<QAbstractButton>(keys, layer == 0 ? "pushButton_DefaultLayer" : "pushButton_FnLayer"));
    }

    // The user clicks the key of `code` on the keyboard view, then the key tab's `type` button;
    // the key's function page comes back.
    ::testing::AssertionResult chooseKeyFunction(int code, const char *type, QWidget **functionPage)
    {
        auto *keys = page->findChild<DCustomKeysPage *>();
        ::testing::AssertionResult ok = clickKey(shownkeys::map().value(code));
        if (ok)
            ok = clickShown(named<QAbstractButton>(keys, type));
        if (!ok)
            return ok;
        auto *pages = named<QStackedWidget>(keys, "stackedWidget_Customize");
        *functionPage = pages ? pages->currentWidget() : nullptr;
        if (!*functionPage)
            return ::testing::AssertionFailure() << "no function page for " << type;
        return ok;
    }

    // The user gives the key of `code` the multimedia function `option` (a radio button's name).
    ::testing::AssertionResult giveMultimedia(int code, const char *option)
    {
        QWidget *functions = nullptr;
        ::testing::AssertionResult ok = chooseKeyFunction(code, "toolButton_Multimedia", &functions);
        return ok ? clickShown(named<QAbstractButton>(functions, option)) : ok;
    }

    // The user gives the key of `code` a switch to the profile of `index`.
    ::testing::AssertionResult giveProfileSwitch(int code, int index)
    {
        QWidget *functions = nullptr;
        ::testing::AssertionResult ok = chooseKeyFunction(code, "toolButton_SwitchProfile", &functions);
        if (!ok)
            return ok;
        auto *profiles = named<QComboBox>(functions, "comboBox_Profile");
        const int row = profiles ? profiles->findData(QString::number(index)) : -1;
        return row < 0 ? ::testing::AssertionFailure() << "profile " << index << " is not offered"
                       : pickShown(profiles, row);
    }

    // A second keyboard of the model is plugged in, and the user clicks its card; it comes back in
    // `second` once the page shows its profiles.
    void showSecondKeyboard(std::shared_ptr<SimKeyboard> *second)
    {
        const QByteArray shown = layerFile();
        *second = sim->backend()->addKeyboard(*ModelCatalogue::instance().find(QStringLiteral("TL87")));
        DDeviceListItem *card = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return (card = devicepage::card(*page, QString::fromLatin1((*second)->path()))) != nullptr;
            },
            testenv::kMustHappenMs));
        ASSERT_TRUE(clickShown(card));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !layerFile().isEmpty() && layerFile() != shown; },
                                    testenv::kMustHappenMs));
    }

    // The user answers the next question the program asks in a message box with the button
    // `answer`; `asked` counts the questions answered.
    void answerNextQuestion(const QString &answer, int *asked)
    {
        auto *poll = new QTimer(page);
        poll->setInterval(10);
        QElapsedTimer waited;
        waited.start();
        QObject::connect(poll, &QTimer::timeout, page, [poll, waited, answer, asked] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                if (waited.elapsed() > testenv::kMustHappenMs) {
                    ADD_FAILURE() << "no question was asked";
                    poll->deleteLater();
                }
                return;
            }
            poll->deleteLater();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == answer) {
                    ++*asked;
                    EXPECT_TRUE(clickShown(button));
                    return;
                }
            }
            ADD_FAILURE() << "the question has no button " << answer.toStdString();
        });
        poll->start();
    }

    // The keyboard reports a press of the key of `code`, as it does for a key the program acts on.
    void pressOnKeyboard(int code)
    {
        HidReport report = hidproto::makeReport(hidproto::in::PcFunctionKey);
        report[9] = uint8_t(code);
        report[10] = 1;
        keyboard->send(report);
    }

    // The user gives the key of `code` the macro of `index`: the key keeps a copy of its events.
    ::testing::AssertionResult giveMacro(int code, const QString &index)
    {
        QWidget *functions = nullptr;
        ::testing::AssertionResult ok = chooseKeyFunction(code, "toolButton_Macro", &functions);
        if (!ok)
            return ok;
        auto *macroList = named<QComboBox>(functions, "comboBox_Macro");
        const int row = macroList ? macroList->findData(index) : -1;
        return row < 0 ? ::testing::AssertionFailure() << "macro " << index.toStdString() << " is not offered"
                       : pickShown(macroList, row);
    }

    // The program's macros 3 ("Three") and 4 ("Four") each play A and B, there are profiles 1
    // and 2, and the user gives key 41 of profile 1 macro 3 on both layers. The FN layer's file
    // comes back in `fn`.
    void bindMacroInBothLayers(QByteArray *fn)
    {
        char store[DDataManager::kPathBufferSize] = {};
        DDataManager::getInstance()->copyMacroXmlPath(store);
        const QByteArray macros = store;
        ASSERT_FALSE(macros.isEmpty());
        ASSERT_TRUE(CQuelmoXML_CreateMacroXmlParentNode(macros, "3", "Three"));
        ASSERT_TRUE(CQuelmoXML_AddKeyOrMouseEventItem(macros, events({"A", "B"}), "3"));
        ASSERT_TRUE(CQuelmoXML_CreateMacroXmlParentNode(macros, "4", "Four"));
        ASSERT_TRUE(CQuelmoXML_AddKeyOrMouseEventItem(macros, events({"A", "B"}), "4"));

        ASSERT_NO_FATAL_FAILURE(makeProfiles({"1", "2"}));
        ASSERT_TRUE(giveMacro(41, QStringLiteral("3")));
        ASSERT_TRUE(showLayer(1));
        *fn = layerFile();
        ASSERT_NE(*fn, path);
        ASSERT_TRUE(giveMacro(41, QStringLiteral("3")));
        ASSERT_TRUE(showLayer(0));
        ASSERT_EQ(layerFile(), path);
        for (const QByteArray &file : {path, *fn})
            ASSERT_EQ(codesOfCopy(file, 1, "3"), (QStringList{"A", "B"}));
    }

    // The user opens the macro editor with the device page's macro button.
    QPointer<DMacroPage> openMacroEditor()
    {
        if (!clickShown(named<QAbstractButton>(page, "toolButton_MacroDialog")))
            return nullptr;
        QPointer<DMacroPage> editor;
        (void)QTest::qWaitFor([&] { return (editor = sim->window().findChild<DMacroPage *>()) != nullptr; },
                              testenv::kMustHappenMs);
        return editor;
    }

    // In the macro editor the user clicks the macro named `name`, then its second event and Move Up.
    static ::testing::AssertionResult moveSecondEventUp(DMacroPage *editor, const QString &name)
    {
        DMacroListItem *macro = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (DMacroListItem *item : editor->findChildren<DMacroListItem *>()) {
                    if (item->name() == name)
                        macro = item;
                }
                return macro != nullptr;
            },
            testenv::kMustHappenMs);
        ::testing::AssertionResult ok = clickShown(macro);
        if (!ok)
            return ok;
        DCatchKeyAndMouseItem *second = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                second = nullptr;
                if (editor->currentName() != name)
                    return false;
                for (DCatchKeyAndMouseItem *row : editor->findChildren<DCatchKeyAndMouseItem *>()) {
                    if (row->isVisible() && row->mark() == QLatin1String("2"))
                        second = row;
                }
                return second != nullptr;
            },
            testenv::kMustHappenMs);
        ok = clickShown(second);
        if (!ok)
            return ok;
        return clickShown(named<QAbstractButton>(editor, "pushButton_MoveUp"));
    }

    QString toast() const
    {
        return page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly)->text();
    }
    template <typename T> T *child(const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }
    QComboBox *combo() const { return child<QComboBox>("comboBox_profileList"); }

    std::unique_ptr<SimulatedMainWindow> sim;
    DDevicePage *page = nullptr;
    std::unique_ptr<NoticeLog> notices;
    std::shared_ptr<SimKeyboard> keyboard;
    QByteArray path;
};

TEST_F(ProfileTest, CreateTakesTheIndexAfterTheLastAndKeepsTheCurrentProfile)
{
    struct Case
    {
        const char *name;
        QStringList before;
        QStringList after;
        QString toast;
    };
    const QStringList ten = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // In this order each case's profiles are made from the last case's with Create and Delete.
    const std::vector<Case> cases = {
        {"1, 2, 5", {"1", "2", "5"}, {"1", "2", "5", "6"}, "Create profile successful"},
        {"1, 2", {"1", "2"}, {"1", "2", "3"}, "Create profile successful"},
        {"nine", ten.mid(0, 9), ten, "Create profile successful"},
        {"ten", ten, ten, "The number of profile has reached the maximum"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(makeProfiles(c.before));
        const int current = DDataManager::getInstance()->profileIndex();
        notices->take();
        ASSERT_TRUE(fromMenu(kCreate));
        EXPECT_EQ(indicesOf(path), c.after);
        EXPECT_EQ(notices->take(), QStringList{c.toast});
        EXPECT_EQ(DDataManager::getInstance()->profileIndex(), current);
        EXPECT_EQ(combo()->currentData().toInt(), current);
        EXPECT_EQ(combo()->count(), c.after.size());
        if (c.after.size() > c.before.size()) {
            const int made = c.after.last().toInt();
            EXPECT_EQ(nameOf(path, made), QStringLiteral("Profile%1").arg(made));
        }
    }

    // The index after the last is taken: an order the menu never makes, in a file the program
    // finds at start.
    stop();
    for (const QString &i : indicesOf(path))
        EXPECT_TRUE(CQuelmoXML_DeleteProFileSelectedNode(path, i.toLatin1().constData()));
    for (const char *i : {"1", "4", "3"})
        ASSERT_TRUE(CQuelmoXML_CreateProFileXmlParentNode(path, i, (QByteArray("P") + i).constData(), 0));
    ASSERT_TRUE(CQuelmoXML_ModifyXMLFileProfileIndex(path, 1));
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_EQ(indicesOf(path), (QStringList{"1", "4", "3"}));
    ASSERT_TRUE(fromMenu(kCreate));
    EXPECT_EQ(indicesOf(path), (QStringList{"1", "4", "3"}));
    EXPECT_EQ(toast(), "Create failed, the index node is already existence, please checked");
    EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 1);
    EXPECT_EQ(combo()->currentData().toInt(), 1);
    EXPECT_EQ(combo()->count(), 3);
}

TEST_F(ProfileTest, DeleteKeepsOneAndMakesTheFirstRemainingCurrent)
{
    ASSERT_TRUE(fromMenu(kDelete));
    EXPECT_EQ(toast(), "Need keep at least one profile");
    EXPECT_EQ(indicesOf(path), QStringList{"1"});

    ASSERT_NO_FATAL_FAILURE(makeProfiles({"1", "2", "3"}));
    ASSERT_TRUE(pick(2));
    ASSERT_EQ(DDataManager::getInstance()->profileIndex(), 2);
    ASSERT_TRUE(fromMenu(kDelete));
    EXPECT_EQ(toast(), "Delete profile successful");
    EXPECT_EQ(indicesOf(path), (QStringList{"1", "3"}));
    EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 1);
    EXPECT_EQ(CQuelmoXML_GetCreateXMLFileProfileIndex(path), 1);
    EXPECT_EQ(combo()->currentData().toInt(), 1);
}

TEST_F(ProfileTest, RenameSavesCancelsAndRefusesAnEmptyName)
{
    auto *stack = child<QStackedWidget>("stackedWidget_Profile");
    auto *edit = child<QLineEdit>("lineEdit_profileName");
    ASSERT_TRUE(fromMenu(kRename));
    EXPECT_EQ(stack->currentWidget()->objectName(), "page_ModifyName");
    EXPECT_EQ(edit->text(), "Profile1");

    ASSERT_TRUE(testui::usable(edit));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    ASSERT_TRUE(clickShown(child<QPushButton>("pushButton_Save")));
    EXPECT_EQ(toast(), "Profile name can't empty");
    EXPECT_EQ(stack->currentWidget()->objectName(), "page_ModifyName");

    typeText(edit, QStringLiteral("Arbeit für Äpfel"));
    ASSERT_TRUE(clickShown(child<QPushButton>("pushButton_Cancel")));
    EXPECT_EQ(stack->currentWidget()->objectName(), "page_ProfileList");
    EXPECT_EQ(nameOf(path, 1), "Profile1");
    EXPECT_TRUE(edit->text().isEmpty());

    ASSERT_TRUE(renameTo(QStringLiteral("Arbeit für Äpfel")));
    EXPECT_EQ(toast(), "Modify profile info successful");
    EXPECT_EQ(stack->currentWidget()->objectName(), "page_ProfileList");
    EXPECT_EQ(nameOf(path, 1), QStringLiteral("Arbeit für Äpfel"));
    EXPECT_EQ(combo()->currentText(), QStringLiteral("Arbeit für Äpfel"));
}

// A typed name stops at what the store keeps of it; a name another profile has is refused with the
// reason, and the editor stays open with what was typed.
TEST_F(ProfileTest, RenameKeepsTheNameWithinTheStoreAndRefusesANameInUse)
{
    ASSERT_NO_FATAL_FAILURE(makeProfiles({"1", "2"}));
    ASSERT_TRUE(pick(2));
    ASSERT_TRUE(renameTo(QStringLiteral("P2")));
    ASSERT_TRUE(pick(1));

    auto *stack = child<QStackedWidget>("stackedWidget_Profile");
    auto *edit = child<QLineEdit>("lineEdit_profileName");
    ASSERT_TRUE(fromMenu(kRename));
    ASSERT_TRUE(testui::usable(edit));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, QString(300, QChar(0x8a2d))); // 3 bytes each
    EXPECT_EQ(edit->text(), QString(213, QChar(0x8a2d)));
    notices->take();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(notices->take(), QStringList{"Modify profile info successful"});
    EXPECT_EQ(nameOf(path, 1), QString(213, QChar(0x8a2d)));

    ASSERT_TRUE(renameTo(QStringLiteral("P2")));
    EXPECT_EQ(toast(), "Another profile is already named \"P2\"");
    EXPECT_EQ(stack->currentWidget()->objectName(), "page_ModifyName");
    EXPECT_EQ(edit->text(), "P2");
    EXPECT_EQ(nameOf(path, 1), QString(213, QChar(0x8a2d)));

    // Its own name again is no conflict.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    typeText(edit, QString(213, QChar(0x8a2d)));
    ASSERT_TRUE(clickShown(child<QPushButton>("pushButton_Save")));
    EXPECT_EQ(toast(), "Modify profile info successful");
}

TEST(ProfileExportName, NeverLeavesTheFolder)
{
    struct Case
    {
        const char *name;
        const char *file; // empty: refused
    };
    const Case cases[] = {
        {"Work", "Work.xml"},
        {"../../.config/autostart/evil", "_._.._.config_autostart_evil.xml"},
        {"a/b\\c:d", "a_b_c_d.xml"},
        {"..", "_..xml"},
        {"tab\there", "tab_here.xml"},
        {"  ", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = DDevicePage::exportFilePath("/tmp/f", QString::fromUtf8(c.name));
        EXPECT_EQ(out, *c.file ? QStringLiteral("/tmp/f/") + c.file : QString());
    }
}

TEST_F(ProfileTest, ExportWritesTheProfileAndLeavesForeignFilesAlone)
{
    QTemporaryDir folder;
    page->setExportFolderChooser([] { return QString(); });
    ASSERT_TRUE(fromMenu(kExport));
    EXPECT_EQ(toast(), "Please select save directory first");

    page->setExportFolderChooser([&] { return folder.path(); });
    ASSERT_TRUE(renameTo(QStringLiteral("../Work")));
    ASSERT_TRUE(fromMenu(kExport));
    EXPECT_EQ(toast(), "Export profile successful");
    const QString file = folder.filePath("_._Work.xml");
    EXPECT_EQ(indicesOf(QFile::encodeName(file)), QStringList{"1"});
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(folder.path()).dir().filePath("Work.xml")));

    // Exporting again into the same store file works; a foreign file of that name stays as it is.
    notices->take();
    ASSERT_TRUE(fromMenu(kExport));
    EXPECT_EQ(notices->take(), QStringList{"Export profile successful"});
    ASSERT_TRUE(renameTo(QStringLiteral("Notes")));
    const QString notes = folder.filePath("Notes.xml");
    ASSERT_TRUE(writeFile(notes, "my own notes\n"));
    ASSERT_TRUE(fromMenu(kExport));
    EXPECT_EQ(toast(), "Export profile failed");
    EXPECT_EQ(bytesOf(notes), QByteArray("my own notes\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(ProfileTest, ImportHonoursTheLimitAndRefusesMalformedOrHostileFiles)
{
    QTemporaryDir folder;
    page->setImportFileChooser([] { return QString(); });
    ASSERT_TRUE(fromMenu(kImport));
    EXPECT_EQ(toast(), "Please select import file first");

    // A file of ours whose last profile is index 4: that one is imported.
    const QByteArray good = QFile::encodeName(folder.filePath("good.xml"));
    ASSERT_TRUE(CQuelmoXML_CreateXMLFile(good.constData()));
    EXPECT_TRUE(CQuelmoXML_CreateProFileXmlParentNode(good.constData(), "2", "Second", 0));
    EXPECT_TRUE(CQuelmoXML_CreateProFileXmlParentNode(good.constData(), "4", "Fourth", 0));
    page->setImportFileChooser([&] { return QFile::decodeName(good); });
    ASSERT_TRUE(fromMenu(kImport));
    EXPECT_EQ(toast(), "Import profile successful");
    EXPECT_EQ(indicesOf(path), (QStringList{"1", "2"}));
    EXPECT_EQ(nameOf(path, 2), "Fourth");
    EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 1);
    EXPECT_EQ(combo()->count(), 2);

    const QByteArray billion =
        "<?xml version=\"1.0\"?><!DOCTYPE t [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
        "<tidelumen version=\"1\"><Profile index=\"1\"><Name>&b;</Name></Profile></tidelumen>";
    struct Case
    {
        const char *name;
        QByteArray content;
    };
    const std::vector<Case> cases = {
        {"not xml", "\x01\x02 garbage <<<"},
        {"empty", ""},
        {"other root", "<?xml version=\"1.0\"?><html><Profile index=\"1\"/></html>"},
        {"entity expansion", billion},
        {"ours without profiles", "<?xml version=\"1.0\"?><tidelumen version=\"1\"/>"},
        {"truncated", "<?xml version=\"1.0\"?><tidelumen version=\"1\"><Profile index=\"1\"><Na"},
        {"oversized", QByteArray(9 * 1024 * 1024, ' ')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = folder.filePath(QStringLiteral("hostile.xml"));
        ASSERT_TRUE(writeFile(file, c.content));
        const QByteArray before = bytesOf(page->layerFilePath());
        page->setImportFileChooser([&] { return file; });
        ASSERT_TRUE(fromMenu(kImport));
        EXPECT_TRUE(toast().startsWith("Import profile failed")) << toast().toStdString();
        EXPECT_EQ(bytesOf(page->layerFilePath()), before);
        EXPECT_EQ(indicesOf(path), (QStringList{"1", "2"}));
        EXPECT_EQ(bytesOf(file), c.content) << "a file chosen for import is never changed";
    }

    // At the most profiles a keyboard holds, the user is told before any file is asked for.
    ASSERT_NO_FATAL_FAILURE(makeProfiles({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    int asked = 0;
    page->setImportFileChooser([&] {
        ++asked;
        return QFile::decodeName(good);
    });
    ASSERT_TRUE(fromMenu(kImport));
    EXPECT_EQ(toast(), "The number of profile has reached the maximum");
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(indicesOf(path).size(), 10);
}

// A FIFO, a device, a folder, a huge file or a flood picked for import is refused at once with the
// file's name; the profiles stay as they were.
TEST_F(ProfileTest, ImportRefusesWhatIsNoProfileFileAtOnceNamingIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QStringList indices = indicesOf(path);
    const QByteArray before = bytesOf(page->layerFilePath());
    const QByteArray store = bytesOf(QFile::decodeName(path));
    for (const hostilefiles::Case c : hostilefiles::kAll) {
        SCOPED_TRACE(hostilefiles::nameOf(c));
        const QString name = QStringLiteral("%1.xml").arg(QLatin1String(hostilefiles::nameOf(c)));
        const QString file = folder.filePath(name);
        ASSERT_TRUE(hostilefiles::make(c, file, hostilefiles::Format::Xml));
        page->setImportFileChooser([&] { return file; });
        {
            hostilefiles::Watchdog dog(std::string("importing a profile from a ") + hostilefiles::nameOf(c));
            ASSERT_TRUE(fromMenu(kImport));
        }
        EXPECT_TRUE(toast().startsWith(QStringLiteral("Import profile failed: ") + name))
            << toast().toStdString();
        EXPECT_EQ(indicesOf(path), indices);
        EXPECT_EQ(bytesOf(page->layerFilePath()), before);
        EXPECT_EQ(bytesOf(QFile::decodeName(path)), store);
    }
}

TEST_F(ProfileTest, ExportedProfileImportsIntoAnotherKeyboard)
{
    const QByteArray first = layerFile();
    ASSERT_TRUE(renameTo(QStringLiteral("Travel")));
    ASSERT_TRUE(giveMultimedia(41, "radioButton_previous"));

    QTemporaryDir folder;
    page->setExportFolderChooser([&] { return folder.path(); });
    ASSERT_TRUE(fromMenu(kExport));
    ASSERT_EQ(toast(), "Export profile successful");

    // A second keyboard of the same model is plugged in, and the user clicks its card.
    std::shared_ptr<SimKeyboard> second;
    ASSERT_NO_FATAL_FAILURE(showSecondKeyboard(&second));
    const QByteArray other = layerFile();
    page->setImportFileChooser([&] { return folder.filePath("Travel.xml"); });
    ASSERT_TRUE(fromMenu(kImport));
    EXPECT_EQ(toast(), "Import profile successful");
    ASSERT_EQ(indicesOf(other), (QStringList{"1", "2"}));
    EXPECT_EQ(nameOf(other, 2), "Travel");
    KeyOperateInfo key{};
    ASSERT_TRUE(CQuelmoXML_SelectProFileKeyOperateInfo(other, "2", "41", &key));
    EXPECT_STREQ(key.type, "3");
    EXPECT_STREQ(key.value, "5");
    EXPECT_EQ(indicesOf(first), QStringList{"1"}) << "the source keyboard keeps its profiles";
}

// A folder `bytes` long (at least) below `root`, made of parts of `part` repeated, each part well
// under the longest name the system takes.
QString deepFolder(const QString &root, const QString &part, int bytes)
{
    QString folder = root;
    while (QFile::encodeName(folder).size() < bytes)
        folder += QLatin1Char('/') + part.repeated(40 / QFile::encodeName(part).size() + 1);
    return QDir().mkpath(folder) ? folder : QString();
}

// Import and export take any path the system takes, however long and in whatever script, and say
// why when the system would not take it.
TEST_F(ProfileTest, ImportAndExportTakeLongAndNonAsciiPathsAndSayWhyOneIsRefused)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    struct Case
    {
        const char *what;
        const char *part;    // the folders' names
        int folderBytes;     // how long the folder is
        const char *name;    // the profile's name, which names the exported file
        const char *refusal; // empty: works; else what the failure notice says after the file's name
    };
    const Case cases[] = {
        {"300 bytes of ASCII", "folder", 300, "Work", ""},
        {"300 bytes of German and Japanese", "Äpfel-設定", 300, "Büro 設定", ""},
        {"close to the system's limit", "deep", 3900, "Work", ""},
        {"past the system's limit", "deep", 4000,
         "A rather long profile name that takes the path past the limit "
         "of the file system by some way, which is refused with a reason",
         ": the path is longer than the 4095 bytes the system takes"},
        {"a file name longer than the system takes", "folder", 100,
         "設定設定設定設定設定設定設定設定設定設定設定設定設定設定設定設定設定設定設定設定設定設定設定設定設"
         "定設定"
         "設定設定設定設定設定設定設定設定設定設定設定設定設定設定設定設定",
         ": the name is longer than the 255 bytes the system takes"},
        {"a 256-character name", "folder", 100,
         "N123456789012345678901234567890123456789012345678901234567890123"
         "45678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678"
         "90123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123"
         "4E",
         ": the name is longer than the 255 bytes the system takes"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = deepFolder(root.path(), QString::fromUtf8(c.part), c.folderBytes);
        ASSERT_FALSE(folder.isEmpty());
        ASSERT_TRUE(renameTo(QString::fromUtf8(c.name)));
        page->setExportFolderChooser([&] { return folder; });
        ASSERT_TRUE(fromMenu(kExport));
        const QString file = DDevicePage::exportFilePath(folder, QString::fromUtf8(c.name));
        const QString fileName = QFileInfo(file).fileName();
        if (*c.refusal) {
            // A long name is shown by its two ends, so that the reason after it stays in view.
            const QString shown = toast();
            const QString prefix = QStringLiteral("Export profile failed: ");
            EXPECT_TRUE(shown.startsWith(prefix + fileName.left(20))) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith(fileName.right(20) + QLatin1String(c.refusal))) << shown.toStdString();
            EXPECT_LE(shown.size() - prefix.size() - int(std::strlen(c.refusal)), 48) << shown.toStdString();
            auto *notice = page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly);
            EXPECT_TRUE(page->rect().contains(notice->geometry()))
                << "the toast " << notice->width() << "x" << notice->height() << " leaves the page "
                << page->width();
            const QRect need = notice->fontMetrics().boundingRect(notice->rect().adjusted(8, 0, -8, 0),
                                                                  Qt::AlignCenter | Qt::TextWordWrap, shown);
            EXPECT_TRUE(notice->rect().contains(need)) << "the reason falls off the toast";
            continue;
        }
        ASSERT_EQ(toast(), "Export profile successful");
        EXPECT_EQ(indicesOf(QFile::encodeName(file)), QStringList{"1"});

        page->setImportFileChooser([&] { return file; });
        ASSERT_TRUE(fromMenu(kImport));
        EXPECT_EQ(toast(), "Import profile successful");
        EXPECT_EQ(indicesOf(path), (QStringList{"1", "2"}));
        EXPECT_EQ(nameOf(path, 2), QString::fromUtf8(c.name));
        ASSERT_NO_FATAL_FAILURE(makeProfiles({"1"}));
    }

    // A path the system does not take at all is refused by name, with the system's reason.
    const QString tooLong = root.path() + QStringLiteral("/x").repeated(2100) + QStringLiteral("/p.xml");
    page->setImportFileChooser([&] { return tooLong; });
    ASSERT_TRUE(fromMenu(kImport));
    EXPECT_EQ(toast(), QStringLiteral("Import profile failed: p.xml cannot be opened: ") +
                           QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
    EXPECT_EQ(indicesOf(path), QStringList{"1"});
}

TEST_F(ProfileTest, SwitchByListAndByKeyboardStoresTheIndex)
{
    ASSERT_NO_FATAL_FAILURE(makeProfiles({"1", "2", "3"}));
    // Key 6 switches from profile 2 to 3 and from 3 to 2.
    ASSERT_TRUE(pick(2));
    ASSERT_TRUE(giveProfileSwitch(6, 3));
    ASSERT_TRUE(pick(3));
    ASSERT_TRUE(giveProfileSwitch(6, 2));
    EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 3);
    EXPECT_EQ(CQuelmoXML_GetCreateXMLFileProfileIndex(path), 3);

    DDeviceKeyboardLink *link = devicepage::currentLink(*page);
    ASSERT_NE(link, nullptr);
    QSignalSpy asked(link, &DDeviceKeyboardLink::sigCustomEventChangProfile);
    pressOnKeyboard(6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return DDataManager::getInstance()->profileIndex() == 2; },
                                testenv::kMustHappenMs));
    EXPECT_EQ(CQuelmoXML_GetCreateXMLFileProfileIndex(path), 2);
    EXPECT_EQ(combo()->currentData().toInt(), 2);

    // A request for a profile the file no longer holds changes nothing.
    ASSERT_TRUE(pick(3));
    ASSERT_TRUE(fromMenu(kDelete));
    ASSERT_TRUE(pick(2));
    pressOnKeyboard(6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.size() == 2; }, testenv::kMustHappenMs));
    EXPECT_EQ(asked.at(1).at(0).toInt(), 3);
    EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 2);
    EXPECT_EQ(CQuelmoXML_GetCreateXMLFileProfileIndex(path), 2);
    EXPECT_EQ(combo()->currentData().toInt(), 2);
}

// A switch the profile file cannot store (the disk full by then) is not made: the user is told
// which file could not be written, the list and the profile in use stay, and a new start shows the
// same profile. Before, the switch was shown as done and lost at the next start.
TEST_F(ProfileTest, ASwitchThatCannotBeStoredIsNotMadeAndSaidSo)
{
    ASSERT_NO_FATAL_FAILURE(makeProfiles({"1", "2", "3"}));
    ASSERT_TRUE(giveProfileSwitch(6, 3));
    ASSERT_EQ(DDataManager::getInstance()->profileIndex(), 1);
    const struct
    {
        const char *how;
        std::function<void()> ask;
    } ways[] = {
        {"from the profile list", [&] { EXPECT_TRUE(pick(2)); }},
        {"by the keyboard's profile-switch key", [&] { pressOnKeyboard(6); }},
    };
    const QString file = QFile::decodeName(path);
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        XmlStore::instance().setWriterForTesting(
            [&file](QIODevice &device, const QByteArray &data) -> qint64 {
                auto *f = qobject_cast<QFileDevice *>(&device);
                return f && f->fileName() == file ? -1 : device.write(data);
            });
        way.ask();
        const bool told = QTest::qWaitFor([&] { return toast() == DDataManager::storeNotWrittenText(file); },
                                          testenv::kMustHappenMs);
        XmlStore::instance().setWriterForTesting({});
        EXPECT_TRUE(told) << toast().toStdString();
        EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 1);
        EXPECT_EQ(combo()->currentData().toInt(), 1);
        XmlStore::instance().clearCache();
        EXPECT_EQ(CQuelmoXML_GetCreateXMLFileProfileIndex(path), 1);
    }
    stop();
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 1);
    EXPECT_EQ(combo()->currentData().toInt(), 1);
}

TEST_F(ProfileTest, LayerSwitchLoadsEachFilesOwnProfile)
{
    const QByteArray defaultFile = path;
    ASSERT_TRUE(showLayer(1));
    EXPECT_TRUE(page->layerFilePath().endsWith("/appProfile_FN.xml"));
    const QByteArray fn = layerFile();
    ASSERT_TRUE(fromMenu(kCreate));
    ASSERT_TRUE(pick(2));
    ASSERT_TRUE(renameTo(QStringLiteral("Fn two")));
    EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 2);

    ASSERT_TRUE(showLayer(1)); // the layer already shown
    EXPECT_EQ(layerFile(), fn);
    EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 2);

    ASSERT_TRUE(showLayer(0));
    EXPECT_EQ(layerFile(), defaultFile);
    EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 1);
    ASSERT_TRUE(fromMenu(kCreate)); // works on the shown file only
    EXPECT_EQ(indicesOf(defaultFile), (QStringList{"1", "2"}));
    EXPECT_EQ(indicesOf(fn), (QStringList{"1", "2"}));
    EXPECT_EQ(nameOf(fn, 2), "Fn two");

    ASSERT_TRUE(showLayer(1));
    EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 2);
}

TEST_F(ProfileTest, RestoreEmptiesTheProfileAndResetsTheKeyboard)
{
    ASSERT_TRUE(renameTo(QStringLiteral("Mine")));
    ASSERT_TRUE(giveMultimedia(41, "radioButton_previous"));
    ASSERT_TRUE(showLayer(1));
    const QByteArray fn = layerFile();
    ASSERT_NE(fn, path);
    ASSERT_TRUE(giveMultimedia(41, "radioButton_videoStop"));
    ASSERT_TRUE(showLayer(0));

    int asked = 0;
    auto *reset = child<QPushButton>("pushButton_Reset");
    answerNextQuestion(QStringLiteral("No"), &asked);
    ASSERT_TRUE(clickShown(reset));
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked == 1 && !QApplication::activeModalWidget(); },
                                testenv::kMustHappenMs));
    KeyOperateInfo key{};
    EXPECT_TRUE(CQuelmoXML_SelectProFileKeyOperateInfo(path, "1", "41", &key)) << "No keeps the profile";

    keyboard->clearLog();
    answerNextQuestion(QStringLiteral("Yes"), &asked);
    ASSERT_TRUE(clickShown(reset));
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked == 2 && !QApplication::activeModalWidget(); },
                                testenv::kMustHappenMs));
    EXPECT_EQ(toast(), "Operate successful");
    EXPECT_FALSE(CQuelmoXML_SelectProFileKeyOperateInfo(path, "1", "41", &key));
    EXPECT_EQ(indicesOf(path), QStringList{"1"});
    EXPECT_EQ(nameOf(path, 1), "Mine");
    EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 1);
    EXPECT_TRUE(CQuelmoXML_SelectProFileKeyOperateInfo(fn, "1", "41", &key))
        << "the other layer is untouched";

    ASSERT_TRUE(QTest::qWaitFor([&] { return keyboard->receivedCount(hidproto::out::Settings) >= 2; },
                                testenv::kMustHappenMs));
    QList<int> subs;
    for (const HidReport &r : keyboard->received()) {
        if (r[1] == hidproto::out::Settings)
            subs << r[hidproto::kSubByte];
    }
    EXPECT_EQ(subs.mid(0, 2), (QList<int>{0, 2})) << "reset, then the sleep-time query";
}

// A reset question belongs to the keyboard it was asked for. Two keyboards of one model, the first
// shown: the user clicks Reset, and while the question is open the first keyboard is unplugged and
// the page shows the second. The question closes, the user is told that nothing was reset, and the
// second keyboard keeps its profile and receives no reset.
TEST_F(ProfileTest, ResetAskedForAKeyboardThatLeavesResetsNothing)
{
    const QByteArray first = path;
    ASSERT_TRUE(giveMultimedia(41, "radioButton_previous"));

    std::shared_ptr<SimKeyboard> second;
    ASSERT_NO_FATAL_FAILURE(showSecondKeyboard(&second));
    const QByteArray other = layerFile();
    ASSERT_TRUE(giveMultimedia(41, "radioButton_videoStop"));

    ASSERT_TRUE(clickShown(devicepage::card(*page, QString::fromLatin1(keyboard->path()))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return layerFile() == first; }, testenv::kMustHappenMs));
    // Showing a keyboard again stores what it reports (its light, its current profile): the
    // profiles and their keys are what must stay.
    KeyOperateInfo firstKey{}, otherKey{};
    ASSERT_TRUE(CQuelmoXML_SelectProFileKeyOperateInfo(first, "1", "41", &firstKey));
    ASSERT_TRUE(CQuelmoXML_SelectProFileKeyOperateInfo(other, "1", "41", &otherKey));
    const QStringList firstProfiles = indicesOf(first);
    const QStringList otherProfiles = indicesOf(other);
    notices->take();
    second->clearLog();

    ASSERT_TRUE(clickShown(child<QPushButton>("pushButton_Reset")));
    QPointer<QMessageBox> question;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            return question && question->isVisible();
        },
        testenv::kMustHappenMs))
        << "no question was asked";

    keyboard->unplug();
    ASSERT_TRUE(QTest::qWaitFor([&] { return layerFile() == other; }, testenv::kMustHappenMs))
        << "the page did not go on to the second keyboard";
    const bool closed =
        QTest::qWaitFor([&] { return question.isNull() || !question->isVisible(); }, testenv::kMustHappenMs);
    EXPECT_TRUE(closed) << "the question outlived its keyboard";
    if (!closed) {
        // What a user would do with it: answer Yes.
        for (QAbstractButton *button : question->buttons()) {
            if (button->text() == QStringLiteral("Yes")) {
                EXPECT_TRUE(clickShown(button));
            }
        }
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return notices->take().contains(
                QStringLiteral("The keyboard or profile shown changed before the answer: nothing was done"));
        },
        testenv::kMustHappenMs));
    EXPECT_NE(toast(), QStringLiteral("Operate successful"));
    KeyOperateInfo key{};
    ASSERT_TRUE(CQuelmoXML_SelectProFileKeyOperateInfo(other, "1", "41", &key))
        << "the second keyboard's profile was reset";
    EXPECT_STREQ(key.type, otherKey.type);
    EXPECT_STREQ(key.value, otherKey.value);
    EXPECT_EQ(indicesOf(other), otherProfiles);
    ASSERT_TRUE(CQuelmoXML_SelectProFileKeyOperateInfo(first, "1", "41", &key)) << "nor was the first one's";
    EXPECT_STREQ(key.value, firstKey.value);
    EXPECT_EQ(indicesOf(first), firstProfiles);
    for (const HidReport &r : second->received()) {
        EXPECT_FALSE(r[1] == hidproto::out::Settings && r[hidproto::kSubByte] == 0)
            << "the second keyboard received a reset";
    }
}

TEST_F(ProfileTest, MacroCopiesAreRefreshedInTheCurrentProfileOfBothLayers)
{
    QByteArray fn;
    ASSERT_NO_FATAL_FAILURE(bindMacroInBothLayers(&fn));
    ASSERT_TRUE(pick(2));
    ASSERT_TRUE(giveMacro(42, QStringLiteral("3")));
    ASSERT_TRUE(pick(1));

    QPointer<DMacroPage> editor = openMacroEditor();
    ASSERT_FALSE(editor.isNull());
    ASSERT_TRUE(moveSecondEventUp(editor, QStringLiteral("Three")));
    EXPECT_EQ(codesOfCopy(path, 1, "3"), (QStringList{"B", "A"}));
    EXPECT_EQ(codesOfCopy(fn, 1, "3"), (QStringList{"B", "A"}));
    EXPECT_EQ(codesOfCopy(path, 2, "3"), (QStringList{"A", "B"}))
        << "a profile that is not current keeps its copy";

    // A change to a macro no key of the current profile uses changes nothing.
    const QByteArray before = bytesOf(page->layerFilePath());
    ASSERT_TRUE(moveSecondEventUp(editor, QStringLiteral("Four")));
    EXPECT_EQ(bytesOf(page->layerFilePath()), before);
}

TEST_F(ProfileTest, AFailedMacroCopyRefreshKeepsTheOldCopy)
{
    QByteArray fn;
    ASSERT_NO_FATAL_FAILURE(bindMacroInBothLayers(&fn));
    QPointer<DMacroPage> editor = openMacroEditor();
    ASSERT_FALSE(editor.isNull());

    // The disk is full by the time the FN layer's copy is written.
    const QString fnFile = QFile::decodeName(fn);
    XmlStore::instance().setWriterForTesting([&fnFile](QIODevice &device, const QByteArray &data) -> qint64 {
        auto *file = qobject_cast<QFileDevice *>(&device);
        return file && file->fileName() == fnFile ? -1 : device.write(data);
    });
    const bool moved = moveSecondEventUp(editor, QStringLiteral("Three"));
    XmlStore::instance().setWriterForTesting({});
    ASSERT_TRUE(moved);

    EXPECT_EQ(codesOfCopy(path, 1, "3"), (QStringList{"B", "A"}));
    EXPECT_EQ(codesOfCopy(fn, 1, "3"), (QStringList{"A", "B"})) << "a key keeps playing the copy it had";
}

TEST_F(ProfileTest, MenuClosesBeforeTheChosenOperationRuns)
{
    ASSERT_NO_FATAL_FAILURE(makeProfiles({"1", "2"}));
    auto *operate = child<QPushButton>("pushButton_ProfileOperate");
    ASSERT_TRUE(clickShown(operate));
    DProfileMenuToolWidget *menu = page->findChild<DProfileMenuToolWidget *>();
    ASSERT_NE(menu, nullptr);
    auto *popup = qobject_cast<ArrowWidget *>(menu->window());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->size(), QSize(160, 180));

    bool hiddenFirst = false;
    QObject::connect(menu, &DProfileMenuToolWidget::sigProfileDelete, page,
                     [&] { hiddenFirst = !popup->isVisible(); });
    ASSERT_TRUE(clickShown(named<QLabel>(menu, "label_Delete")));
    EXPECT_TRUE(hiddenFirst);
    EXPECT_EQ(indicesOf(path), QStringList{"2"});
    EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 2);

    ASSERT_TRUE(clickShown(operate));
    EXPECT_EQ(page->findChild<DProfileMenuToolWidget *>(), menu) << "one menu, shown again";
    EXPECT_EQ(menu->window(), popup);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(ProfileTest, ProfileAndLayerStayPutWhileADownloadRuns)
{
    ASSERT_NO_FATAL_FAILURE(makeProfiles({"1", "2"}));
    ASSERT_TRUE(page->layerFilePath().endsWith("appProfile_Default.xml"));
    // A keyboard slow to answer keeps the download running while the user tries both.
    keyboard->setReplyDelay(std::chrono::milliseconds(200));
    ASSERT_TRUE(
        clickShown(named<QAbstractButton>(page->findChild<DCustomKeysPage *>(), "pushButton_Download")));
    auto *download = page->findChild<DOnboardDownload *>();
    ASSERT_NE(download, nullptr);
    ASSERT_TRUE(download->isRunning());

    ASSERT_TRUE(pick(2));
    EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 1);
    EXPECT_EQ(combo()->currentIndex(), 0) << "the combo box shows the profile still in use";
    EXPECT_EQ(toast(), DOnboardDownload::busyText());
    ASSERT_TRUE(showLayer(1));
    EXPECT_TRUE(page->layerFilePath().endsWith("appProfile_Default.xml"));
    ASSERT_TRUE(download->isRunning()) << "the download ended before the user's tries were refused";

    keyboard->setReplyDelay(std::chrono::milliseconds(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !download->isRunning(); }, testenv::kMustHappenMs));
    ASSERT_TRUE(pick(2));
    EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 2);
    ASSERT_TRUE(showLayer(1));
    EXPECT_TRUE(page->layerFilePath().endsWith("appProfile_FN.xml"));
}

// A damaged profile file: found at start, or found by a write while the program runs. Either way
// it is kept aside, the user is told where, and fresh profiles are usable at once. A file that
// parses but holds no profile at all is damage too.
TEST_F(ProfileTest, DamagedFileIsKeptAsideReportedAndReplacedAtOnce)
{
    const QString file = page->layerFilePath();
    const QString folder = QFileInfo(file).path();
    const QByteArray cutOff = "<tidelumen version=\"1\"><profile index=\"1\">cut off";
    const QByteArray noProfile = "<?xml version=\"1.0\"?>\n<tidelumen version=\"1\"/>\n";
    const struct
    {
        const char *what;
        QByteArray content;
        bool whileRunning;
    } cases[] = {
        {"cut off, at start", cutOff, false},
        {"cut off, while running", cutOff, true},
        {"no profile, at start", noProfile, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const bool whileRunning = c.whileRunning;
        if (!whileRunning)
            stop();
        ASSERT_TRUE(writeFile(file, c.content));
        XmlStore::instance().clearCache();
        if (whileRunning)
            ASSERT_TRUE(fromMenu(kCreate));
        else
            ASSERT_NO_FATAL_FAILURE(start());
        const QStringList backups = QDir(folder).entryList({"appProfile_Default.xml.broken-*"}, QDir::Files);
        ASSERT_FALSE(backups.isEmpty()) << "the damaged copy was not kept";
        QPointer<QMessageBox> box = page->findChild<QMessageBox *>("profileFileDamagedBox");
        ASSERT_NE(box, nullptr) << "the user was not told";
        ASSERT_TRUE(testui::usable(box)) << "the user was not shown it";
        EXPECT_TRUE(box->text().startsWith(
            "The profile file was damaged and has been reset; the damaged copy was kept as"))
            << box->text().toStdString();
        EXPECT_TRUE(box->text().endsWith(backups.first())) << "the message names the copy";
        QFile copy(folder + "/" + backups.first());
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), c.content);
        ASSERT_TRUE(clickShown(box->button(QMessageBox::Ok)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.isNull(); }, testenv::kMustHappenMs));
        EXPECT_EQ(combo()->count(), 1);
        path = layerFile();
        ASSERT_TRUE(fromMenu(kCreate));
        EXPECT_EQ(indicesOf(path), (QStringList{"1", "2"}));
        for (const QString &b : backups)
            QFile::remove(folder + "/" + b);
    }
}

// An older version's interrupted delete left the current profile naming no profile; an
// interrupted create left a profile without its light defaults. The next start repairs both.
TEST_F(ProfileTest, LoadRepairsAMissingCurrentProfileAndMissingDefaults)
{
    stop();
    ASSERT_TRUE(CQuelmoXML_CreateProFileXmlParentNode(path, "2", "Half built", 0));
    ASSERT_TRUE(CQuelmoXML_ModifyXMLFileProfileIndex(path, 3));
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(DDataManager::getInstance()->profileIndex(), 1);
    XmlStore::instance().clearCache();
    EXPECT_EQ(CQuelmoXML_GetCreateXMLFileProfileIndex(path), 1) << "the fallback is stored";
    for (int target = 0; target < 3; ++target)
        EXPECT_TRUE(CustomLightDefaults::hasDefaultLightItem(path, 2, target)) << target;
    QList<CustomLightNode> schemes;
    EXPECT_TRUE(CQuelmoXML_SelectProFileCustomLightAllNodes(path, "2", &schemes));
    EXPECT_EQ(schemes.size(), CustomLightDefaults::kSchemeCount);
    ASSERT_TRUE(fromMenu(kDelete));
    EXPECT_EQ(toast(), "Delete profile successful");
}

// A profile folder that cannot be made is said so, rather than shown as an empty list.
TEST_F(ProfileTest, AnUncreatableProfileFolderIsReported)
{
    stop();
    const QString modelFolder = QFileInfo(QFileInfo(QString::fromLocal8Bit(path)).path()).path();
    ASSERT_TRUE(QDir(modelFolder).removeRecursively());
    ASSERT_TRUE(writeFile(modelFolder, "a file where the folder belongs"));
    XmlStore::instance().clearCache();
    ASSERT_NO_FATAL_FAILURE(start(false));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return toast().contains("cannot be created"); }, testenv::kMustHappenMs))
        << toast().toStdString();
    QFile::remove(modelFolder);
}
