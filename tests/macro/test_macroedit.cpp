// Whole-macro operations and event editing in the macro editor, checked against the store after
// every step: the list the user sees and the macro the store keeps stay the same.
#include "hostilefiles.h"
#include "macrorecordfixture.h"

#include "ddatamanager.h"
#include "macroeditorrules.h"
#include "testenv.h"
#include "userclick.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

std::vector<std::string> storedIndexes(const char *path)
{
    std::vector<MacroNode> nodes;
    EXPECT_TRUE(CQuelmoXML_SelectMacroAllNodes(path, &nodes));
    std::vector<std::string> out;
    for (const MacroNode &n : nodes)
        out.push_back(n.index + ":" + n.name);
    return out;
}

// Answers the next message box with `button` once it is shown; tells whether one was shown.
std::shared_ptr<bool> answerNextMessageBox(QMessageBox::StandardButton button)
{
    auto asked = std::make_shared<bool>(false);
    // The question opens without a loop of its own: it is looked for until it is shown.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [asked, button, timer] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->isVisible() && box->button(button)) {
                *asked = true;
                timer->stop();
                timer->deleteLater();
                box->button(button)->click();
                return;
            }
        }
    });
    timer->start(5);
    QTimer::singleShot(testenv::kMustHappenMs, timer, &QObject::deleteLater);
    return asked;
}

} // namespace

class MacroEditing : public MacroPageOnStore
{
protected:
    // Macro 1 "Combo": A (mark 1), B (mark 2), left click (mark 3): six rows.
    void openCombo()
    {
        ASSERT_TRUE(store.addMacro("1", "Combo"));
        QList<MacroEventRecord> events = MacroStoreFile::press(1, "key", 4, "A", 0, 10);
        events += MacroStoreFile::press(2, "key", 5, "B", 20, 30);
        events += {MacroStoreFile::event(3, 5, "mouse", 513, "Left Click", "down"),
                   MacroStoreFile::event(3, 6, "mouse", 514, "Left Click", "up")};
        ASSERT_TRUE(store.addEvents("1", events));
        open();
    }
    void clickRow(int position)
    {
        // A row just added appears once the event loop runs.
        ASSERT_TRUE(testui::usable(eventRows().at(position)));
        QTest::mousePress(eventRows().at(position), Qt::LeftButton);
    }
    void press(const char *button) { ASSERT_TRUE(clickShown(child<QPushButton>(page, button))); }
    // The user opens the row's menu and chooses Delete.
    void deleteMacro(int position)
    {
        DMacroListItem *row = macroRows().at(position);
        ASSERT_TRUE(clickShown(row->findChild<QPushButton *>(QStringLiteral("pushButton_MacroOperate"))));
        ASSERT_TRUE(clickShown(row->findChild<QLabel *>(QStringLiteral("label_Delete"))));
    }
    void captureKey(int vk) { tap(vk); }
    // The list on screen equals the stored macro, row for row.
    void expectListIsStore()
    {
        EXPECT_EQ(describeRows(eventRows()), describe(stored(page->currentIndex().toLatin1().constData())));
    }
};

TEST_F(MacroEditing, AddTakesTheLowestFreeIndexWhateverTheStoreOrder)
{
    for (const char *index : {"3", "1", "5"})
        store.addMacro(index, "M");
    open();
    press("pushButton_Add");
    EXPECT_EQ(toast(), QStringLiteral("Add macro successful"));
    EXPECT_EQ(storedIndexes(store.path()), (std::vector<std::string>{"3:M", "1:M", "5:M", "2:Macro2"}));
    EXPECT_EQ(macroRows().size(), 4);
    EXPECT_EQ(page->currentIndex(), QStringLiteral("3")) << "the first macro stays the shown one";
}

// Create adds a row for the new macro and keeps the rows shown (rebuilding every row took seconds
// with hundreds of macros); as after a full listing, the first macro is selected and shown. Rows
// that no longer match the store (written by someone else meanwhile) are listed again in full.
TEST_F(MacroEditing, AddAppendsOneRowAndEndsOnTheFirstMacro)
{
    openCombo();
    store.addMacro("2", "Two");
    page->loadMacroList();
    flushDeletes();
    const QList<DMacroListItem *> before = macroRows();
    ASSERT_EQ(before.size(), 2);
    QTest::mousePress(before.at(1), Qt::LeftButton);
    ASSERT_EQ(page->currentIndex(), QStringLiteral("2"));

    press("pushButton_Add");
    flushDeletes();
    QList<DMacroListItem *> rows = macroRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.mid(0, 2), before) << "the rows shown stay";
    EXPECT_EQ(rows.at(2)->index(), QStringLiteral("3"));
    EXPECT_EQ(rows.at(2)->name(), QStringLiteral("Macro3"));
    EXPECT_EQ(page->currentIndex(), QStringLiteral("1"));
    EXPECT_TRUE(rows.at(0)->isSelected());
    EXPECT_FALSE(rows.at(1)->isSelected());
    EXPECT_FALSE(rows.at(2)->isSelected());
    EXPECT_EQ(eventRows().size(), 6) << "the first macro's events are shown";
    EXPECT_EQ(toast(), QStringLiteral("Add macro successful"));

    // Another writer renamed macro 2 and added 9: the next Create lists the whole store again.
    ASSERT_TRUE(CQuelmoXML_ModifyMacroNodeName(store.path(), "2", "Renamed"));
    ASSERT_TRUE(store.addMacro("9", "Nine"));
    press("pushButton_Add");
    flushDeletes();
    QStringList listed;
    for (const DMacroListItem *row : macroRows())
        listed << row->index() + QLatin1Char(':') + row->name();
    EXPECT_EQ(listed, QStringList({"1:Combo", "2:Renamed", "3:Macro3", "9:Nine", "4:Macro4"}));
    EXPECT_TRUE(macroRows().at(0)->isSelected());
}

// Every row, listed at the start or added later, shows its name in the theme's colour and font;
// the selected row's frame and the others' differ.
TEST_F(MacroEditing, EveryRowWearsTheTheme)
{
    const ThemeColors t = DDataManager::getInstance()->getThemeColors();
    store.addMacro("1", "One");
    store.addMacro("2", "Two");
    store.addMacro("3", "Three");
    open();
    press("pushButton_Add");
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page, testenv::kMustHappenMs));
    const QList<DMacroListItem *> rows = macroRows();
    ASSERT_EQ(rows.size(), 4);
    for (DMacroListItem *row : rows) {
        auto *name = child<QLabel>(row, "label_MacroName");
        EXPECT_EQ(name->palette().color(QPalette::WindowText),
                  macroeditor::themeColor(t.MacroListItemTextColor, 255))
            << row->index().toStdString();
        EXPECT_EQ(name->font().pointSize(), 10) << row->index().toStdString();
        EXPECT_EQ(name->font().family(), t.TextFont) << row->index().toStdString();
    }
    // As the dialog shows them: the selected row's fill, and not on the others.
    const QImage shown = page->grab().toImage();
    const auto fill = [&](const DMacroListItem *row) {
        return shown.pixelColor(row->mapTo(page, QPoint(row->width() / 2, 4)));
    };
    EXPECT_EQ(fill(rows.at(0)), macroeditor::themeColor(t.MacroListItemSelectedColor, 255));
    EXPECT_NE(fill(rows.at(2)), fill(rows.at(0)));
}

TEST_F(MacroEditing, DeletingTheShownMacroShowsTheFirstAndTheLastEmptiesTheEditor)
{
    store.addMacro("1", "One");
    store.addMacro("2", "Two");
    open();
    QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);
    deleteMacro(0);
    flushDeletes();
    EXPECT_EQ(toast(), QStringLiteral("Delete macro successful"));
    EXPECT_EQ(page->currentIndex(), QStringLiteral("2"));
    EXPECT_TRUE(macroRows().at(0)->isSelected());
    EXPECT_EQ(changed.count(), 0);
    deleteMacro(0);
    flushDeletes();
    EXPECT_TRUE(macroRows().isEmpty());
    EXPECT_EQ(currentPage(page), QStringLiteral("page_isEmpty"));
    EXPECT_EQ(totalTime(page), QStringLiteral("0 MS"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QString());
    EXPECT_TRUE(storedIndexes(store.path()).empty());
}

TEST_F(MacroEditing, AMacroKeysStillPlayIsDeletedOnlyAfterAskingAndItsIndexIsNotReused)
{
    store.addMacro("1", "One");
    store.addMacro("2", "Bound");
    open();
    page->setMacroUseQuery([](const QString &index) { return index == QLatin1String("2"); });
    auto asked = answerNextMessageBox(QMessageBox::No);
    deleteMacro(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return *asked; }, testenv::kMustHappenMs));
    EXPECT_EQ(storedIndexes(store.path()).size(), 2u) << "No keeps the macro";

    asked = answerNextMessageBox(QMessageBox::Yes);
    deleteMacro(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return *asked; }, testenv::kMustHappenMs));
    flushDeletes();
    EXPECT_EQ(storedIndexes(store.path()), std::vector<std::string>{"1:One"});

    // The keys still name index 2: a new macro must not become what they play.
    press("pushButton_Add");
    EXPECT_EQ(storedIndexes(store.path()), (std::vector<std::string>{"1:One", "3:Macro3"}));

    deleteMacro(0);
    // Nothing is to appear: a few turns of the loop give a question the time it would take.
    QTest::qWait(50);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMessageBox *>(w) && w->isVisible())
            << "a macro no key plays goes without a question";
}

TEST_F(MacroEditing, InsertPutsThePairBeforeOrAfterTheClickedRowWithANewMark)
{
    const struct
    {
        const char *where;
        int clicked;
        int down;
    } cases[] = {{"radioButton_InsertAfter", 3, 4},
                 {"radioButton_InsertBefore", 3, 3},
                 {"radioButton_InsertAfter", 5, 6}};
    for (const auto &c : cases) {
        store = MacroStoreFile(QStringLiteral("recording.xml"));
        openCombo();
        captureKey(67); // C
        clickRow(c.clicked);
        child<QRadioButton>(page, c.where)->setChecked(true);
        press("pushButton_InsertMacro");
        EXPECT_EQ(toast(), QStringLiteral("Insert successful"));
        const QList<DCatchKeyAndMouseItem *> rows = eventRows();
        ASSERT_EQ(rows.size(), 8);
        EXPECT_EQ(describeRows({rows.at(c.down), rows.at(c.down + 1)}),
                  QStringList({"4 key 6 C down", "4 key 6 C up"}))
            << c.where << " " << c.clicked;
        expectListIsStore();
        delete page;
    }
}

TEST_F(MacroEditing, InsertNeverGrowsTheListPastFortyRows)
{
    ASSERT_TRUE(store.addMacro("1", "Full"));
    QList<MacroEventRecord> events;
    for (int i = 1; i <= 19; ++i)
        events += MacroStoreFile::press(i, "key", 4, "A", 0, 10);
    ASSERT_TRUE(store.addEvents("1", events));
    open();
    child<QRadioButton>(page, "radioButton_Mouse")->click();
    clickRow(0);
    press("pushButton_InsertMacro"); // 38 rows: room for one more pair
    EXPECT_EQ(eventRows().size(), 40);
    press("pushButton_InsertMacro");
    EXPECT_EQ(toast(), QStringLiteral("The record of events has reached the limit"));
    EXPECT_EQ(eventRows().size(), 40);
    EXPECT_EQ(stored("1").size(), 40);
}

TEST_F(MacroEditing, AMoveRightAfterInsertMovesTheSameEventInListAndStore)
{
    openCombo();
    captureKey(67);
    clickRow(0);
    child<QRadioButton>(page, "radioButton_InsertAfter")->setChecked(true);
    press("pushButton_InsertMacro"); // C down at 1, C up at 2
    press("pushButton_MoveUp");      // the new C down goes above A down
    EXPECT_EQ(eventRows().at(0)->codeName(), QStringLiteral("C"));
    expectListIsStore();
    press("pushButton_MoveUp");   // already first: nothing
    clickRow(1);                  // A down
    press("pushButton_MoveDown"); // below its own release? no: C up is next
    expectListIsStore();
    clickRow(2);                  // A down again, now above A up
    press("pushButton_MoveDown"); // never past its own partner
    EXPECT_EQ(eventRows().at(2)->operateExplain(), QStringLiteral("down"));
    expectListIsStore();
}

TEST_F(MacroEditing, ModifyChangesTheClickedEventAndItsPartner)
{
    openCombo();
    clickRow(5); // left click up
    child<QRadioButton>(page, "radioButton_3right")->setChecked(true);
    EXPECT_TRUE(typeOver(child<QLineEdit>(page, "lineEdit_DelayNum"), QStringLiteral("40")));
    press("pushButton_ModifyMacro");
    EXPECT_EQ(toast(), QStringLiteral("Modify successful"));
    EXPECT_EQ(describe(stored("1"), true).mid(4),
              QStringList({"3 mouse 516 Right Click down 5", "3 mouse 517 Right Click up 40"}));
    expectListIsStore();
    EXPECT_EQ(totalTime(page), QStringLiteral("%1 MS").arg(0 + 10 + 20 + 30 + 5 + 40));

    // A key pair becomes a mouse pair; an emptied delay field stores 0.
    clickRow(0);
    child<QRadioButton>(page, "radioButton_MouseEvent")->click();
    child<QLineEdit>(page, "lineEdit_DelayNum")->clear();
    press("pushButton_ModifyMacro");
    EXPECT_EQ(describe(stored("1"), true).mid(0, 2),
              QStringList({"1 mouse 513 Left Click down 0", "1 mouse 514 Left Click up 10"}));
    expectListIsStore();
}

TEST_F(MacroEditing, AnEventWithoutPartnerIsModifiedAloneAndDeletingRemovesEveryEventOfItsMark)
{
    ASSERT_TRUE(store.addMacro("1", "Odd"));
    ASSERT_TRUE(store.addEvents("1", {MacroStoreFile::event(1, 0, "key", 4, "A", "down"),
                                      MacroStoreFile::event(2, 0, "key", 5, "B", "down"),
                                      MacroStoreFile::event(2, 0, "key", 5, "B", "up"),
                                      MacroStoreFile::event(2, 0, "key", 5, "B", "up")}));
    open();
    clickRow(0);
    EXPECT_TRUE(typeOver(child<QLineEdit>(page, "lineEdit_DelayNum"), QStringLiteral("7")));
    press("pushButton_ModifyMacro");
    EXPECT_EQ(describe(stored("1"), true).at(0), QStringLiteral("1 key 4 A down 7"));
    QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);
    emit eventRows().at(1)->sigDeleteKeyAndMouseEvent();
    flushDeletes();
    EXPECT_EQ(eventRows().size(), 1) << "all three events of mark 2 leave the list";
    expectListIsStore();
    EXPECT_EQ(changed.count(), 1);
}

// The Property panel shows the clicked event; once that pair is deleted with the row's delete
// button it shows none, whichever kind it was.
TEST_F(MacroEditing, DeletingTheClickedPairEmptiesThePropertyPanel)
{
    const struct
    {
        int row;
        const char *page;
    } cases[] = {{0, "page_1"}, {4, "page_2"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        store = MacroStoreFile(QStringLiteral("recording.xml"));
        openCombo();
        page->show();
        clickRow(c.row);
        auto *delay = child<QLineEdit>(page, "lineEdit_DelayNum");
        auto *key = child<QLineEdit>(page, "lineEdit_PressKey");
        auto *kind = child<QStackedWidget>(page, "stackedWidget_Property");
        ASSERT_EQ(kind->currentWidget()->objectName(), QLatin1String(c.page));
        ASSERT_FALSE(delay->text().isEmpty());
        DCatchKeyAndMouseItem *row = eventRows().at(c.row);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(row, &enter);
        auto *remove = child<QPushButton>(row, "pushButton_Delete");
        ASSERT_TRUE(remove->isVisible());
        QTest::mouseClick(remove, Qt::LeftButton);
        flushDeletes();
        ASSERT_EQ(eventRows().size(), 4);
        expectListIsStore();
        EXPECT_EQ(delay->text(), QString());
        EXPECT_EQ(key->text(), QString());
        EXPECT_EQ(kind->currentWidget()->objectName(), QStringLiteral("page_1"));
        EXPECT_TRUE(child<QRadioButton>(page, "radioButton_KeyboardEvent")->isChecked());
        delete page;
    }
}

// A clicked mouse event shows its button in the Property panel, each choice with its whole label.
TEST_F(MacroEditing, ThePropertyPanelShowsEveryMouseButtonWhole)
{
    openCombo();
    page->show();
    clickRow(4);
    ASSERT_EQ(child<QStackedWidget>(page, "stackedWidget_Property")->currentWidget()->objectName(),
              QStringLiteral("page_2"));
    for (const char *name : {"radioButton_1left", "radioButton_2center", "radioButton_3right"}) {
        auto *choice = child<QRadioButton>(page, name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return choice->isVisible(); }, testenv::kMustHappenMs)) << name;
        EXPECT_GE(choice->width(), choice->sizeHint().width())
            << name << ": " << choice->text().toStdString() << " cut to " << choice->width() << " px";
        EXPECT_LE(choice->mapTo(page, QPoint(choice->width(), 0)).x(), page->width()) << name;
    }
    page->grab().save(QStringLiteral(TL_SHOT_DIR "/macro-property-mouse.png"));
}

TEST_F(MacroEditing, ClearEmptiesTheMacroWhereItStandsUnderItsCurrentName)
{
    openCombo();
    store.addMacro("2", "Second");
    page->loadMacroList();
    ASSERT_TRUE(CQuelmoXML_ModifyMacroNodeName(store.path(), "1", "Renamed"));
    press("pushButton_ClearMacroLst");
    EXPECT_EQ(toast(), QStringLiteral("Clear record macro successful"));
    EXPECT_EQ(storedIndexes(store.path()), (std::vector<std::string>{"1:Renamed", "2:Second"}));
    EXPECT_TRUE(stored("1").isEmpty());
    EXPECT_EQ(currentPage(page), QStringLiteral("page_isEmpty"));
    EXPECT_EQ(totalTime(page), QStringLiteral("0 MS"));
}

TEST_F(MacroEditing, ExportAndImportGoThroughTheFileAndRefusedFilesCreateNothing)
{
    openCombo();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString written =
        page->exportMacroTo(dir.path(), QStringLiteral("1"), QStringLiteral("../Combo.fast"));
    EXPECT_EQ(toast(), QStringLiteral("Export macro successful"));
    EXPECT_EQ(written, QDir(dir.path()).absoluteFilePath(QStringLiteral(".._Combo.fast.xml")));
    EXPECT_TRUE(QFile::exists(written));
    EXPECT_TRUE(
        page->exportMacroTo(dir.path() + QStringLiteral("/missing"), QStringLiteral("1"), QStringLiteral("x"))
            .isEmpty());
    EXPECT_EQ(toast(), QStringLiteral("Export macro failed"));

    store.addMacro("5", "Five");
    ASSERT_TRUE(page->importMacroFrom(written));
    EXPECT_EQ(toast(), QStringLiteral("Import macro successful"));
    EXPECT_EQ(storedIndexes(store.path()).back(), "6:Macro6")
        << "the file name before its first dot is empty";
    EXPECT_EQ(describe(stored("6"), true), describe(stored("1"), true));

    const QByteArray hostile[] = {
        "<Parameters><macro index=\"1\" name=\"x\"><item mark=\"1\" type=\"key\"",
        "<Parameters><item mark=\"1\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/>"
        "</Parameters>",
        "<!DOCTYPE Parameters [<!ENTITY a \"a\">]><Parameters>&a;</Parameters>"};
    const auto before = storedIndexes(store.path());
    for (const QByteArray &text : hostile) {
        const QString path = dir.filePath(QStringLiteral("hostile.xml"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        EXPECT_FALSE(page->importMacroFrom(path)) << text.constData();
        EXPECT_TRUE(toast().startsWith(QStringLiteral("Import macro failed"))) << toast().toStdString();
        EXPECT_EQ(storedIndexes(store.path()), before) << text.constData();
    }
    EXPECT_FALSE(page->importMacroFrom(dir.filePath(QStringLiteral("absent.xml"))));
    EXPECT_EQ(storedIndexes(store.path()), before);
}

// A FIFO, a device, a folder, a huge file or a flood picked for import is refused at once with the
// file's name, and the store stays as it was.
TEST_F(MacroEditing, ImportRefusesWhatIsNoMacroFileAtOnceNamingIt)
{
    openCombo();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto before = storedIndexes(store.path());
    const QStringList eventsBefore = describe(stored("1"), true);
    for (const hostilefiles::Case c : hostilefiles::kAll) {
        SCOPED_TRACE(hostilefiles::nameOf(c));
        const QString name = QStringLiteral("%1.xml").arg(QLatin1String(hostilefiles::nameOf(c)));
        const QString path = dir.filePath(name);
        ASSERT_TRUE(hostilefiles::make(c, path, hostilefiles::Format::Xml, "Parameters"));
        {
            hostilefiles::Watchdog dog(std::string("importing a ") + hostilefiles::nameOf(c));
            EXPECT_FALSE(page->importMacroFrom(path));
        }
        EXPECT_TRUE(toast().startsWith(QStringLiteral("Import macro failed: ") + name))
            << toast().toStdString();
        EXPECT_EQ(storedIndexes(store.path()), before);
        EXPECT_EQ(describe(stored("1"), true), eventsBefore);
        EXPECT_EQ(macroRows().size(), 1);
    }
}
