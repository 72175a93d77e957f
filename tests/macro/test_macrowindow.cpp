// The macro editor as the user reaches it: the device page's macro button on a simulated keyboard.
#include "arrowwidget.h"
#include "cbnotice.h"
#include "dcatchkeyandmouseitem.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "dmacrolistitem.h"
#include "dmacropage.h"
#include "dmainwidget.h"
#include "hostilefiles.h"
#include "macrostorefixture.h"
#include "testenv.h"
#include "userclick.h"
#include "windowclicks.h"

#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The main window as the user starts it on simulated keyboards, shown; the keyboards are named
// before the window is built and forgotten after it is gone.
class ShownWindow
{
public:
    explicit ShownWindow(const char *keyboards) : m_keyboards(keyboards)
    {
        window.resize(1300, 820);
        window.show();
        devicePage = window.findChild<DDevicePage *>();
    }
    // True once the device page is there with a link open to each of `count` keyboards, each
    // answered or given up on, and the update offer a first start makes by itself a few seconds
    // later has been met and closed, as the user closes it before going on (left alone, it comes
    // up over the editor in the middle of the test's steps).
    bool waitForLinks(int count)
    {
        return devicePage &&
               QTest::qWaitFor(
                   [&] {
                       const QList<DDeviceKeyboardLink *> links = devicePage->linkMapCopy().values();
                       return links.size() == count &&
                              std::all_of(links.begin(), links.end(),
                                          [](DDeviceKeyboardLink *l) { return l->isActive(); });
                   },
                   testenv::kMustHappenMs) &&
               closeUpdateDialog(window);
    }
    QToolButton *macroButton() const
    {
        return devicePage ? devicePage->findChild<QToolButton *>(QStringLiteral("toolButton_MacroDialog"))
                          : nullptr;
    }
    // Opens the macro editor as the user does: a click on the device page's macro button. Null
    // when the button or the editor is not there.
    QPointer<DMacroPage> openEditor()
    {
        QToolButton *button = macroButton();
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        return window.findChild<DMacroPage *>();
    }
    // Closes the editor as the user does (Escape); true once it is gone.
    static bool closeEditor(const QPointer<DMacroPage> &editor)
    {
        QTest::keyClick(editor.data(), Qt::Key_Escape);
        return QTest::qWaitFor([&] { return editor.isNull(); }, testenv::kMustHappenMs);
    }

private:
    struct Simulated
    {
        explicit Simulated(const char *keyboards) { qputenv("TIDELUMEN_SIMULATE", keyboards); }
        ~Simulated() { qunsetenv("TIDELUMEN_SIMULATE"); }
    } m_keyboards;

public:
    DMainWidget window;
    DDevicePage *devicePage = nullptr;
};

} // namespace

TEST(MacroEditorWindow, MacroButtonOpensTheEditorOverTheDimmedWindow)
{
    ShownWindow shown("TL68HE,TL87");
    DMainWidget &window = shown.window;
    DDevicePage *devicePage = shown.devicePage;
    ASSERT_TRUE(shown.waitForLinks(2));

    char path[DDataManager::kPathBufferSize] = {};
    DDataManager::getInstance()->copyMacroXmlPath(path);
    ASSERT_NE(path[0], '\0');
    ASSERT_TRUE(CQuelmoXML_CreateMacroXmlParentNode(path, "1", "Reload"));
    ASSERT_TRUE(CQuelmoXML_CreateMacroXmlParentNode(path, "2", "Burst"));
    QList<MacroEventRecord> reload = MacroStoreFile::press(1, "key", 21, "R", 0, 45);
    reload += MacroStoreFile::press(2, "mouse", 513, "Left Click", 20, 35);
    ASSERT_TRUE(CQuelmoXML_AddKeyOrMouseEventItem(path, reload, "1"));

    QPointer<DMacroPage> editor = shown.openEditor();
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowModality(), Qt::WindowModal);
    QWidget *overlay = window.findChild<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), window.rect());
    EXPECT_EQ(editor->frameGeometry().center(), window.frameGeometry().center())
        << "the editor sits in the middle of the window";

    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->findChildren<DMacroListItem *>().size() == 2; },
                                testenv::kMustHappenMs));
    EXPECT_EQ(editor->currentName(), QStringLiteral("Reload"));
    EXPECT_EQ(editor->findChildren<DCatchKeyAndMouseItem *>().size(), 4);

    QSignalSpy refreshed(devicePage, &DDevicePage::sigMacroListHaveChangedSendToDevice);
    editor->notifyMacroChanged(0);
    ASSERT_EQ(refreshed.size(), 1) << "a changed macro reaches the device page";
    EXPECT_EQ(refreshed.at(0).at(0).toString(), QStringLiteral("1"));

    QTest::keyClick(editor.data(), Qt::Key_Escape);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }, testenv::kMustHappenMs));

    // A second opening builds a new editor over the same overlay.
    shown.openEditor();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(window.findChildren<DMacroPage *>().size(), 1);
    EXPECT_EQ(window.findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly).size(), 1);
}

// Import as the user does it: the editor's Import button and a path typed into the file dialog.
// A FIFO there is refused at once with its name, and the macros (one added by the user first) stay
// as they were.
TEST(MacroEditorWindow, ImportOfAFifoFromTheFileDialogIsRefusedAtOnce)
{
    ShownWindow shown("TL68HE");
    ASSERT_TRUE(shown.waitForLinks(1));
    QPointer<DMacroPage> editor = shown.openEditor();
    ASSERT_FALSE(editor.isNull());
    auto *notice = editor->findChild<CbNotice *>();
    ASSERT_NE(notice, nullptr);
    char path[DDataManager::kPathBufferSize] = {};
    DDataManager::getInstance()->copyMacroXmlPath(path);
    const auto storedMacros = [&] {
        std::vector<MacroNode> nodes;
        EXPECT_TRUE(CQuelmoXML_SelectMacroAllNodes(path, &nodes));
        return static_cast<int>(nodes.size());
    };
    const auto listedMacros = [&] { return editor->findChildren<DMacroListItem *>().size(); };
    const int macrosBefore = storedMacros();
    editor->findChild<QPushButton *>(QStringLiteral("pushButton_Add"))->click();
    EXPECT_EQ(notice->text(), QStringLiteral("Add macro successful"));
    ASSERT_EQ(storedMacros(), macrosBefore + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listedMacros() == macrosBefore + 1; }, testenv::kMustHappenMs));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("macro.xml"));
    ASSERT_TRUE(hostilefiles::make(hostilefiles::Case::Fifo, fifo, hostilefiles::Format::Xml));
    bool answered = false;
    QTimer::singleShot(0, editor, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answered = true;
        dialog->selectFile(fifo);
        static_cast<QDialog *>(dialog)->accept();
    });
    {
        hostilefiles::Watchdog dog("importing a FIFO from the file dialog");
        editor->findChild<QPushButton *>(QStringLiteral("pushButton_Import"))->click();
        // The dialog opens without waiting; the answer comes from the event loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, testenv::kMustHappenMs));
    }
    EXPECT_EQ(notice->text(), QStringLiteral("Import macro failed: macro.xml is not a regular file"));
    EXPECT_EQ(storedMacros(), macrosBefore + 1);
    QTest::qWait(50); // the failed import must not add a listed macro or take one away
    EXPECT_EQ(listedMacros(), macrosBefore + 1);
}

// A toast in the editor while its event list is empty: the toast's text and "Record is empty"
// must not be drawn through each other.
TEST(MacroEditorWindow, AToastStaysClearOfTheEmptyRecordText)
{
    ShownWindow shown("TL68HE");
    ASSERT_TRUE(shown.waitForLinks(1));
    QPointer<DMacroPage> editor = shown.openEditor();
    ASSERT_FALSE(editor.isNull());
    auto *notice = editor->findChild<CbNotice *>();
    ASSERT_NE(notice, nullptr);
    // A new macro, chosen in the list: its event list is empty.
    auto *add = editor->findChild<QPushButton *>(QStringLiteral("pushButton_Add"));
    ASSERT_TRUE(clickShown(add));
    QList<DMacroListItem *> rows;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            rows = editor->findChildren<DMacroListItem *>();
            return !rows.isEmpty() && rows.last()->isVisible();
        },
        testenv::kMustHappenMs));
    ASSERT_TRUE(clickShown(rows.last()));
    auto *empty = editor->findChild<QLabel *>(QStringLiteral("label_14"));
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return empty->isVisible(); }, testenv::kMustHappenMs))
        << "a new macro's event list is empty";
    // The next toast comes while "Record is empty" is shown.
    ASSERT_TRUE(clickShown(add));
    ASSERT_TRUE(notice->isVisible());
    ASSERT_EQ(notice->text(), QStringLiteral("Add macro successful"));
    const QRect said =
        empty->fontMetrics()
            .boundingRect(empty->contentsRect(), int(empty->alignment()) | Qt::TextWordWrap, empty->text())
            .translated(empty->mapTo(editor, QPoint(0, 0)));
    EXPECT_FALSE(notice->geometry().intersects(said))
        << "the toast at " << notice->geometry().top() << ".." << notice->geometry().bottom()
        << " lies over the text at " << said.top() << ".." << said.bottom();
    EXPECT_TRUE(editor->rect().contains(notice->geometry())) << "the toast stays in the editor";
}

// A list longer than its view, as the user meets it: macros made with Create, the editor closed
// and opened again. Every macro is listed in the store's order with the first selected, and
// wherever the list is scrolled to, each row in view shows its name and operate button.
TEST(MacroEditorWindow, ALongListShowsEveryMacroWhereverItIsScrolled)
{
    ShownWindow shown("TL68HE");
    ASSERT_TRUE(shown.waitForLinks(1));
    char path[DDataManager::kPathBufferSize] = {};
    DDataManager::getInstance()->copyMacroXmlPath(path);
    const auto stored = [&] {
        std::vector<MacroNode> nodes;
        EXPECT_TRUE(CQuelmoXML_SelectMacroAllNodes(path, &nodes));
        return nodes;
    };

    QPointer<DMacroPage> editor = shown.openEditor();
    ASSERT_FALSE(editor.isNull());
    auto *add = editor->findChild<QPushButton *>(QStringLiteral("pushButton_Add"));
    ASSERT_NE(add, nullptr);
    while (stored().size() < 40)
        add->click();
    ASSERT_TRUE(ShownWindow::closeEditor(editor));

    editor = shown.openEditor();
    ASSERT_FALSE(editor.isNull());
    const std::vector<MacroNode> macros = stored();
    const auto rows = [&] {
        QList<DMacroListItem *> listed;
        const QLayout *layout = editor->findChild<QLayout *>(QStringLiteral("verticalLayout_17"));
        for (int i = 0; layout && i < layout->count(); ++i) {
            if (auto *row = qobject_cast<DMacroListItem *>(layout->itemAt(i)->widget()))
                listed.append(row);
        }
        return listed;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows().size() == int(macros.size()); }, testenv::kMustHappenMs));
    QList<DMacroListItem *> listed = rows();
    for (int i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed.at(i)->name().toStdString(), macros.at(std::size_t(i)).name) << "row " << i;
        EXPECT_TRUE(listed.at(i)->isVisible()) << "row " << i;
    }
    EXPECT_TRUE(listed.first()->isSelected());
    EXPECT_EQ(editor->currentName().toStdString(), macros.front().name);

    auto *area = editor->findChild<QScrollArea *>(QStringLiteral("scrollArea_2"));
    ASSERT_NE(area, nullptr);
    QWidget *view = area->viewport();
    QScrollBar *bar = area->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0; }, testenv::kMustHappenMs))
        << "the list is longer than its view";
    // Down the list a page at a time, then back up a line at a time.
    QList<int> positions;
    for (int at = 0; at < bar->maximum(); at += bar->pageStep())
        positions.append(at);
    positions.append(bar->maximum());
    for (int at = bar->maximum(); at > 0; at -= bar->singleStep())
        positions.append(at);
    // Each row in view shows its name and operate button; the count of rows seen.
    const auto shownRows = [&](const QList<DMacroListItem *> &among, int at) {
        int seen = 0;
        for (DMacroListItem *row : among) {
            const QRect inView(row->mapTo(view, QPoint(0, 0)), row->size());
            if (!inView.intersects(view->rect()))
                continue;
            ++seen;
            auto *name = row->findChild<QLabel *>(QStringLiteral("label_MacroName"));
            auto *operate = row->findChild<QPushButton *>(QStringLiteral("pushButton_MacroOperate"));
            EXPECT_TRUE(name && operate && name->isVisible() && operate->isVisible())
                << row->name().toStdString() << " at scroll " << at;
            EXPECT_EQ(name ? name->text() : QString(), row->name());
        }
        return seen;
    };
    int seen = 0;
    for (const int at : qAsConst(positions)) {
        bar->setValue(at);
        QCoreApplication::processEvents();
        seen += shownRows(listed, at);
    }
    EXPECT_GT(seen, listed.size());

    // Deleting the top macro moves every row up a place; the row coming into view at the
    // bottom shows as well.
    bar->setValue(0);
    QCoreApplication::processEvents();
    DMacroListItem *top = listed.first();
    QTest::mouseClick(top->findChild<QPushButton *>(QStringLiteral("pushButton_MacroOperate")),
                      Qt::LeftButton);
    ASSERT_NE(top->operatePopup(), nullptr);
    QTest::mouseClick(top->operatePopup()->findChild<QLabel *>(QStringLiteral("label_Delete")),
                      Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows().size() == listed.size() - 1; }, testenv::kMustHappenMs));
    listed = rows();
    // The list lays out its rows again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownRows(listed, 0) > 1; }, testenv::kMustHappenMs));
    EXPECT_EQ(listed.first()->name().toStdString(), macros.at(1).name);

    // The last macro, scrolled to, is selected with a click and its name edited in place.
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    DMacroListItem *last = listed.last();
    QTest::mouseClick(last, Qt::LeftButton, {}, QPoint(20, last->height() / 2));
    EXPECT_TRUE(last->isSelected());
    EXPECT_FALSE(listed.first()->isSelected());
    EXPECT_EQ(last->name().toStdString(), macros.back().name);
    EXPECT_EQ(editor->currentName(), last->name());
    QTest::mouseDClick(last, Qt::LeftButton, {}, QPoint(20, last->height() / 2));
    auto *pages = last->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("page_ModifyName"));
}

// A macro renamed to a name longer than the list is wide: the name is cut at its row's operate
// button, and every row's operate button (the only way to export or delete a macro) stays in view.
TEST(MacroEditorWindow, ALongNameKeepsEveryOperateButtonInView)
{
    ShownWindow shown("TL68HE");
    ASSERT_TRUE(shown.waitForLinks(1));
    QPointer<DMacroPage> editor = shown.openEditor();
    ASSERT_FALSE(editor.isNull());
    editor->findChild<QPushButton *>(QStringLiteral("pushButton_Add"))->click();
    ASSERT_TRUE(ShownWindow::closeEditor(editor));
    editor = shown.openEditor();
    ASSERT_FALSE(editor.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor->findChildren<DMacroListItem *>().isEmpty(); },
                                testenv::kMustHappenMs));
    DMacroListItem *row = editor->findChildren<DMacroListItem *>().first();
    QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(20, row->height() / 2));
    auto *edit = row->findChild<QLineEdit *>(QStringLiteral("lineEdit_MacroName"));
    ASSERT_NE(edit, nullptr);
    const QString name = QStringLiteral("A macro with a name far longer than the list of macros is wide");
    edit->selectAll();
    QTest::keyClicks(edit, name);
    QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_Save")), Qt::LeftButton);
    ASSERT_EQ(row->name(), name);

    QWidget *view = editor->findChild<QScrollArea *>(QStringLiteral("scrollArea_2"))->viewport();
    // The list lays out the changed row; no condition tells that it has: before it, the buttons
    // still stand where they fitted.
    QTest::qWait(50);
    for (DMacroListItem *listed : editor->findChildren<DMacroListItem *>()) {
        auto *operate = listed->findChild<QPushButton *>(QStringLiteral("pushButton_MacroOperate"));
        if (!operate)
            continue; // not built: out of view
        const QRect shown(operate->mapTo(view, QPoint(0, 0)), operate->size());
        if (shown.bottom() < 0 || shown.top() > view->height())
            continue;
        EXPECT_TRUE(shown.left() >= 0 && shown.right() < view->width())
            << listed->name().toStdString() << ": the button spans x " << shown.left() << " to "
            << shown.right() << " of a view " << view->width() << " wide";
    }
    EXPECT_EQ(row->findChild<QLabel *>(QStringLiteral("label_MacroName"))->text(), name);
}
