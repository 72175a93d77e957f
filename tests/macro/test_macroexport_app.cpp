// The macro Export dialog in the program's own application object, whose key rules every typed key
// passes: a folder name with spaces typed into the file dialog while its path completer offers
// the folder.
#include "ddevicepage.h"
#include "dmacrolistitem.h"
#include "dmacropage.h"
#include "dmainwidget.h"
#include "hiddevicemanager.h"
#include "testenv.h"
#include "userkeys.h"
#include "windowclicks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

TEST(MacroExportDialog, ASpaceTypedWhileTheCompleterIsOpenIsKept)
{
    qputenv("TIDELUMEN_SIMULATE", "TL68HE");
    HidDeviceManager::instance().setBackend(nullptr);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("my macros")));
    {
        DMainWidget window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kMustHappenMs));
        auto *page = window.findChild<DDevicePage *>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->linkMapCopy().size() == 1; }, testenv::kMustHappenMs));
        // The keyboard's firmware is older than the program's: the program offers the update by
        // itself once its check ends, over the window and any dialog open then. The user closes it
        // first; on a slow machine it came up over the file dialog and took the keys typed there.
        ASSERT_TRUE(closeUpdateDialog(window));
        auto *macroButton = page->findChild<QToolButton *>(QStringLiteral("toolButton_MacroDialog"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return macroButton->isVisible(); }, testenv::kMustHappenMs));
        QTest::mouseClick(macroButton, Qt::LeftButton);
        QPointer<DMacroPage> editor = window.findChild<DMacroPage *>();
        ASSERT_FALSE(editor.isNull());
        editor->findChild<QPushButton *>(QStringLiteral("pushButton_Add"))->click();
        DMacroListItem *row = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QList<DMacroListItem *> rows = editor->findChildren<DMacroListItem *>();
                row = rows.isEmpty() ? nullptr : rows.last();
                return row && row->isVisible();
            },
            testenv::kMustHappenMs));
        auto *operate = row->findChild<QPushButton *>(QStringLiteral("pushButton_MacroOperate"));
        ASSERT_NE(operate, nullptr);
        QTest::mouseClick(operate, Qt::LeftButton);
        QLabel *exportEntry = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                exportEntry = row->findChild<QLabel *>(QStringLiteral("label_Export"));
                return exportEntry && exportEntry->isVisible();
            },
            testenv::kMustHappenMs));

        QString typed;
        bool listOpen = false;
        bool answered = false;
        QTimer::singleShot(0, editor, [&] {
            QFileDialog *dialog = nullptr;
            if (!QTest::qWaitFor(
                    [&] {
                        dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                        return dialog && dialog->isVisible();
                    },
                    testenv::kMustHappenMs)) {
                ADD_FAILURE() << "no file dialog";
                return;
            }
            // It deletes itself once answered.
            const QPointer<QFileDialog> open(dialog);
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QWindow *keys = dialog->windowHandle();
            auto *files = dialog->findChild<QFileSystemModel *>();
            if (name && name->completer() && keys && files) {
                // The user has gone to the folder's parent; its folders are listed.
                const QString parent = QDir(root.path()).absolutePath();
                dialog->setDirectory(parent);
                const bool read = QTest::qWaitFor(
                    [&] {
                        const QModelIndex folder = files->index(parent);
                        if (folder.isValid() && files->canFetchMore(folder))
                            files->fetchMore(folder);
                        return folder.isValid() && files->rowCount(folder) > 0;
                    },
                    testenv::kMustHappenMs);
                EXPECT_TRUE(read) << "the dialog never read " << parent.toStdString();
                name->setFocus();
                name->selectAll();
                testui::keyClickWindow(keys, Qt::Key_Delete);
                testui::typeIntoWindow(keys, QStringLiteral("my"));
                QAbstractItemView *list = name->completer()->popup();
                // The completer offers what it has read by the time a letter is typed: a user who
                // sees no list types the last letter again.
                listOpen = QTest::qWaitFor(
                    [&] {
                        if (!list->isVisible()) {
                            testui::keyClickWindow(keys, Qt::Key_Backspace);
                            testui::typeIntoWindow(keys, QStringLiteral("y"));
                        }
                        return list->isVisible();
                    },
                    testenv::kMustHappenMs);
                EXPECT_TRUE(listOpen) << "typed: " << name->text().toStdString() << " offered "
                                      << name->completer()->completionCount();
                if (listOpen) {
                    testui::typeIntoWindow(keys, QStringLiteral(" macros"));
                    typed = name->text();
                    dialog->grab().save(QStringLiteral(TL_SHOT_DIR "/macro-export-typed.png"));
                    if (list->isVisible())
                        testui::keyClickWindow(keys, Qt::Key_Escape); // the list closes, the dialog stays
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, testenv::kMustHappenMs));
                    // Return answers the dialog, which deletes itself and its window with the press.
                    testui::keyClickWindow(keys, Qt::Key_Return);
                }
            } else {
                ADD_FAILURE() << "no name field with a completer";
            }
            // A dialog that did not take the folder must not hold the test up.
            if (!QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 10000) && open)
                open->reject();
            answered = true;
        });
        QTest::mouseClick(exportEntry, Qt::LeftButton);
        // The dialog opens without waiting; it is answered from the event loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 3 * testenv::kMustHappenMs));
        EXPECT_TRUE(listOpen) << "the completer never offered the folder";
        EXPECT_EQ(typed, QStringLiteral("my macros"));
        // The macro went into the folder the name with spaces names.
        EXPECT_EQ(QDir(root.filePath(QStringLiteral("my macros"))).entryList(QDir::Files).size(), 1);
    }
    HidDeviceManager::instance().setBackend(nullptr);
    qunsetenv("TIDELUMEN_SIMULATE");
}

} // namespace
