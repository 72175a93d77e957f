// A macro or advanced-key file damaged while the program runs: the next action that reads it keeps
// the damaged copy, makes the file anew and goes on, and the user is told once, over the dialog in
// use. Everything is reached the user's way through the main window.
#include "cbnotice.h"
#include "cquelmoxml.h"
#include "dcustomkeyspage.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dmacrolistitem.h"
#include "dmacropage.h"
#include "dmainwidget.h"
#include "donboarddownload.h"
#include "dprofilemenutoolwidget.h"
#include "dseniorkeyspage.h"
#include "fixedtext.h"
#include "hiddevicemanager.h"
#include "keyboardbutcustom.h"
#include "macrofile.h"
#include "seniorkeystore.h"
#include "shownkeys.h"
#include "simulatedwindow.h"
#include "windowclicks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <sys/stat.h>

namespace {

QString configFile(const char *name)
{
    return DDataManager::getInstance()->userConfigPath() + QLatin1Char('/') + QLatin1String(name);
}

QByteArray localPath(const char *name)
{
    return QFile::encodeName(configFile(name));
}

bool writeBytes(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// The kept copies of `file`, oldest first.
QStringList copiesOf(const QString &file)
{
    const QFileInfo info(file);
    QStringList out;
    for (const QString &n : info.dir().entryList({info.fileName() + QStringLiteral(".broken-*")}, QDir::Files,
                                                 QDir::Time | QDir::Reversed))
        out << info.dir().filePath(n);
    return out;
}

// No store file or copy is left for the tests that follow.
void removeStores()
{
    for (const char *name : {"appMacro.xml", "SeniorKeyConfig.xml"}) {
        for (const QString &copy : copiesOf(configFile(name)))
            QFile::remove(copy);
        QFile::remove(configFile(name));
    }
}

QList<QMessageBox *> resetBoxes(QWidget *window)
{
    return window->findChildren<QMessageBox *>(QStringLiteral("storeFileDamagedBox"));
}

// The box telling of a reset is shown once, names `copy`, and is dismissed with its button.
::testing::AssertionResult toldOnceAndDismissed(QWidget *window, const QString &copy)
{
    if (!QTest::qWaitFor(
            [&] {
                const QList<QMessageBox *> boxes = resetBoxes(window);
                return !boxes.isEmpty() && boxes.first()->isVisible();
            },
            testenv::kMustHappenMs))
        return ::testing::AssertionFailure() << "the user was not told";
    QTest::qWait(200); // a second box would have come with the first
    const QList<QMessageBox *> boxes = resetBoxes(window);
    if (boxes.size() != 1)
        return ::testing::AssertionFailure() << boxes.size() << " boxes";
    QPointer<QMessageBox> box = boxes.first();
    if (!box->text().contains(QDir::toNativeSeparators(copy)))
        return ::testing::AssertionFailure()
               << "the box does not name " << copy.toStdString() << ": " << box->text().toStdString();
    const ::testing::AssertionResult clicked = clickShown(box->button(QMessageBox::Ok));
    if (!clicked)
        return clicked;
    if (!QTest::qWaitFor([&] { return box.isNull(); }, testenv::kMustHappenMs))
        return ::testing::AssertionFailure() << "the box stayed";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult notTold(QWidget *window)
{
    QTest::qWait(300); // a box telling of a reset would have come by now; none must
    if (!resetBoxes(window).isEmpty())
        return ::testing::AssertionFailure() << "told of a reset that did not happen";
    return ::testing::AssertionSuccess();
}

std::vector<MacroNode> storedMacros()
{
    std::vector<MacroNode> nodes;
    EXPECT_TRUE(CQuelmoXML_SelectMacroAllNodes(localPath("appMacro.xml").constData(), &nodes));
    return nodes;
}

int storedEventCount(const std::string &index)
{
    QList<MacroEventRecord> events;
    EXPECT_TRUE(
        CQuelmoXML_SelectAllKeyOrMouseEvent(localPath("appMacro.xml").constData(), index.c_str(), &events));
    return events.size();
}

MacroEventRecord keyEvent(int mark, bool down)
{
    MacroEventRecord e{};
    fixedtext::copy(e.mark, QByteArray::number(mark));
    fixedtext::copy(e.delay, "10");
    fixedtext::copy(e.type, "key");
    fixedtext::copy(e.keyCode, "4");
    fixedtext::copy(e.codeName, "A");
    fixedtext::copy(e.operateExplain, down ? "down" : "up");
    return e;
}

} // namespace

TEST(DamagedStores, MacroEditorAddsAndImportsOnAMacroFileDamagedBetweenActions)
{
    removeStores();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString exported = dir.filePath(QStringLiteral("Macro9.xml"));
    ASSERT_TRUE(writeBytes(exported, macrofile::write(QStringLiteral("9"), QStringLiteral("Macro9"),
                                                      {keyEvent(1, true), keyEvent(1, false)})));
    {
        SimulatedMainWindow sim("TL87");
        DMainWidget &window = sim.window();
        window.show();
        DDevicePage *page = nullptr;
        std::shared_ptr<SimOnboardMemory> memory;
        ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));
        ASSERT_TRUE(clickShown(named<QToolButton>(page, "toolButton_MacroDialog")));
        QPointer<DMacroPage> editor = window.findChild<DMacroPage *>();
        ASSERT_FALSE(editor.isNull());

        const QString file = configFile("appMacro.xml");
        const struct
        {
            const char *action;
            QByteArray damage;
            int events; // of the macro the action makes
        } cases[] = {
            {"pushButton_Add", QByteArray("<tidelumen version=\"1\"><macro index=\"1\"><na"), 0},
            {"pushButton_Import", QByteArray("\x00\x01\x02 not a store", 16), 2},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.action);
            const auto act = [&] {
                const bool import = QByteArray(c.action) == "pushButton_Import";
                bool answered = false;
                if (import) {
                    QTimer::singleShot(0, editor, [&] {
                        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                        ASSERT_NE(chooser, nullptr);
                        chooser->selectFile(exported);
                        static_cast<QDialog *>(chooser)->accept();
                        answered = true;
                    });
                }
                ASSERT_TRUE(clickShown(named<QAbstractButton>(editor, c.action)));
                // The chooser opens without waiting; its answer comes from the event loop.
                if (import) {
                    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, testenv::kMustHappenMs));
                }
            };
            const int copiesBefore = copiesOf(file).size();
            ASSERT_TRUE(writeBytes(file, c.damage));

            ASSERT_NO_FATAL_FAILURE(act());
            const QStringList copies = copiesOf(file);
            ASSERT_EQ(copies.size(), copiesBefore + 1) << "the damaged file was not kept";
            EXPECT_EQ(readBytes(copies.last()), c.damage);
            EXPECT_TRUE(toldOnceAndDismissed(&window, copies.last()));
            // The action went on, on the new file.
            std::vector<MacroNode> macros = storedMacros();
            ASSERT_EQ(macros.size(), 1u);
            EXPECT_EQ(storedEventCount(macros.front().index), c.events);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(editor->findChildren<DMacroListItem *>().size(), 1) << "the list shows the new file";

            // The next time the file is sound: nothing more to tell.
            ASSERT_NO_FATAL_FAILURE(act());
            EXPECT_TRUE(notTold(&window));
            EXPECT_EQ(storedMacros().size(), 2u);
            EXPECT_EQ(copiesOf(file).size(), copiesBefore + 1);
        }
        ASSERT_TRUE(clickShown(named<QAbstractButton>(editor, "pushButton_Close")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }, testenv::kMustHappenMs));
    }
    removeStores();
}

TEST(DamagedStores, DownloadAndAdvancedKeysWorkOnAnAdvancedKeyFileDamagedBetweenActions)
{
    removeStores();
    {
        SimulatedMainWindow sim("TL68HE");
        DMainWidget &window = sim.window();
        window.show();
        DDevicePage *page = nullptr;
        std::shared_ptr<SimOnboardMemory> memory;
        ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));
        const QString file = configFile("SeniorKeyConfig.xml");

        // Download: the damaged file no longer refuses it.
        const QByteArray cutOff("<tidelumen version=\"1\"><seniorKeys><seniorKey index=\"1\"");
        ASSERT_TRUE(writeBytes(file, cutOff));
        EXPECT_TRUE(downloadFromKeyTab(page));
        QStringList copies = copiesOf(file);
        ASSERT_EQ(copies.size(), 1) << "the damaged file was not kept";
        EXPECT_EQ(readBytes(copies.last()), cutOff);
        EXPECT_TRUE(toldOnceAndDismissed(&window, copies.last()));
        EXPECT_TRUE(downloadFromKeyTab(page));
        EXPECT_TRUE(notTold(&window));

        // The advanced-keys dialog opened on a damaged file: the user is told, and a new key is
        // made at once.
        const QByteArray foreign("<?xml version=\"1.0\"?>\n<other/>\n");
        ASSERT_TRUE(writeBytes(file, foreign));
        ASSERT_TRUE(clickShown(named<QAbstractButton>(page, "toolButton_SeniorKey")));
        QPointer<DSeniorKeysPage> dialog = window.findChild<DSeniorKeysPage *>();
        ASSERT_FALSE(dialog.isNull());
        // The dialog reads its list once it is laid out.
        ASSERT_TRUE(QTest::qWaitFor([&] { return copiesOf(file).size() == 2; }, testenv::kMustHappenMs))
            << "the damaged file was not kept";
        copies = copiesOf(file);
        EXPECT_EQ(readBytes(copies.last()), foreign);
        EXPECT_TRUE(toldOnceAndDismissed(&window, copies.last()));
        ASSERT_TRUE(clickShown(named<QAbstractButton>(dialog, "pushButton_NewCreate")));
        QList<SeniorKeyInfoStu> records;
        ASSERT_TRUE(SeniorKeyStore::current().readAll(&records));
        EXPECT_EQ(records.size(), 1);
        EXPECT_TRUE(notTold(&window));
        ASSERT_TRUE(clickShown(named<QAbstractButton>(dialog, "pushButton_Close")));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return dialog.isNull() || !dialog->isVisible(); }, testenv::kMustHappenMs));
    }
    removeStores();
}

// A store nested far deeper than any store file (a few KB of XML, 10,000 levels): at start it is
// kept aside as a damaged one, the user is told once, and the file is made anew at its small
// size; before, it was taken as valid and written back indented, a thousand times its size.
TEST(DamagedStores, AStoreNestedBeyondAnyStoreFileIsKeptAsideAndMadeAnew)
{
    QByteArray deep("<?xml version=\"1.0\"?>\n<tidelumen version=\"1\">");
    for (int level = 0; level < 10000; ++level)
        deep += "<a>";
    for (int level = 0; level < 10000; ++level)
        deep += "</a>";
    deep += "</tidelumen>\n";
    for (const char *name : {"SeniorKeyConfig.xml", "appMacro.xml"}) {
        SCOPED_TRACE(name);
        removeStores();
        const QString file = configFile(name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        ASSERT_TRUE(writeBytes(file, deep));
        {
            SimulatedMainWindow sim("TL68HE");
            DMainWidget &window = sim.window();
            window.show();
            DDevicePage *page = nullptr;
            std::shared_ptr<SimOnboardMemory> memory;
            ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));
            ASSERT_TRUE(QTest::qWaitFor([&] { return copiesOf(file).size() == 1; }, testenv::kMustHappenMs))
                << "the deep file was not kept aside";
            const QString copy = copiesOf(file).first();
            EXPECT_EQ(readBytes(copy), deep);
            EXPECT_TRUE(toldOnceAndDismissed(&window, copy));
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(file).isFile(); }, testenv::kMustHappenMs))
                << "the file was not made anew";
            EXPECT_LT(QFileInfo(file).size(), 4096);
        }
        removeStores();
    }
}

// A store the user may not read (mode 000, another owner's) or that is no file at all: at start the
// window names each such file and why, once, in one box; nothing is moved or written over, and
// the profile row, the key, lighting and performance tabs, the macro editor and the advanced keys
// refuse changes with that same reason.
// The tests run as root, whom mode 000 does not stop: a folder and a FIFO stand in for such files
// (the reader refuses them as it refuses an unreadable file, with its own reason).
TEST(UnreadableStores, AreNamedOnceLeftAsTheyAreAndChangesRefusedWithTheReason)
{
    removeStores();
    QString profileFile;
    {
        SimulatedMainWindow sim("TL68HE");
        DMainWidget &window = sim.window();
        window.show();
        DDevicePage *page = nullptr;
        std::shared_ptr<SimOnboardMemory> memory;
        ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));
        profileFile = page->layerFilePath();
        ASSERT_FALSE(profileFile.isEmpty());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString macros = configFile("appMacro.xml");
    const QString senior = configFile("SeniorKeyConfig.xml");
    const auto putInPlace = [](const QString &file, bool fifo) {
        QFile::remove(file);
        return fifo ? ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0 : QDir().mkdir(file);
    };
    ASSERT_TRUE(putInPlace(macros, false));
    ASSERT_TRUE(putInPlace(senior, true));
    ASSERT_TRUE(putInPlace(profileFile, false));
    const auto leftAsTheyWere = [&] {
        return QFileInfo(macros).isDir() && QFileInfo(profileFile).isDir() && !QFileInfo(senior).isFile() &&
               QFileInfo::exists(senior) && copiesOf(macros).isEmpty() && copiesOf(senior).isEmpty() &&
               copiesOf(profileFile).isEmpty();
    };

    {
        SimulatedMainWindow sim("TL68HE");
        DMainWidget &window = sim.window();
        window.show();
        DDevicePage *page = nullptr;
        std::shared_ptr<SimOnboardMemory> memory;
        ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));

        const auto boxes = [&] {
            return window.findChildren<QMessageBox *>(QStringLiteral("storeFileUnreadableBox"));
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes().isEmpty() && boxes().first()->isVisible(); },
                                    testenv::kMustHappenMs))
            << "the user was not told";
        // The profile file is found when the keyboard opens: it joins the box.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !boxes().isEmpty() &&
                       boxes().first()->text().contains(QFileInfo(profileFile).fileName());
            },
            testenv::kMustHappenMs))
            << boxes().first()->text().toStdString();
        QTest::qWait(300); // a second box would have come by now
        ASSERT_EQ(boxes().size(), 1);
        QPointer<QMessageBox> box = boxes().first();
        const QString text = box->text();
        for (const QString &file : {macros, senior, profileFile}) {
            const QString name = QFileInfo(file).fileName();
            EXPECT_TRUE(text.contains(name + QStringLiteral(" is not a regular file"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(file))) << text.toStdString();
        }
        ASSERT_TRUE(clickShown(box->button(QMessageBox::Ok)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.isNull(); }, testenv::kMustHappenMs));
        const QString profileReason =
            QFileInfo(profileFile).fileName() + QStringLiteral(" is not a regular file");

        // The profile row: Create is refused with the reason.
        auto *notice = page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(notice, nullptr);
        // The file is named; its folder, which is there and fine, is not blamed.
        EXPECT_FALSE(notice->text().contains(QStringLiteral("cannot be created")))
            << notice->text().toStdString();
        ASSERT_TRUE(clickShown(page->findChild<QPushButton *>(QStringLiteral("pushButton_ProfileOperate"))));
        auto *menu = page->findChild<DProfileMenuToolWidget *>();
        ASSERT_NE(menu, nullptr);
        auto *create = menu->findChild<QLabel *>(QStringLiteral("label_CreateNew"));
        ASSERT_NE(create, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return create->isVisible(); }, testenv::kMustHappenMs));
        QTest::mouseClick(create, Qt::LeftButton);
        EXPECT_EQ(notice->text(), profileReason);

        // The macro editor: Add is refused with the reason.
        ASSERT_TRUE(clickShown(named<QToolButton>(page, "toolButton_MacroDialog")));
        QPointer<DMacroPage> editor = window.findChild<DMacroPage *>();
        ASSERT_FALSE(editor.isNull());
        ASSERT_TRUE(clickShown(named<QAbstractButton>(editor, "pushButton_Add")));
        auto *editorNotice = editor->findChild<CbNotice *>();
        ASSERT_NE(editorNotice, nullptr);
        EXPECT_EQ(editorNotice->text(), QStringLiteral("appMacro.xml is not a regular file"));
        ASSERT_TRUE(clickShown(named<QAbstractButton>(editor, "pushButton_Close")));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return editor.isNull() || !editor->isVisible(); }, testenv::kMustHappenMs));

        // The advanced keys: a new key is refused with the reason.
        ASSERT_TRUE(clickShown(named<QAbstractButton>(page, "toolButton_SeniorKey")));
        QPointer<DSeniorKeysPage> dialog = window.findChild<DSeniorKeysPage *>();
        ASSERT_FALSE(dialog.isNull());
        ASSERT_TRUE(clickShown(named<QAbstractButton>(dialog, "pushButton_NewCreate")));
        auto *dialogNotice = dialog->findChild<CbNotice *>();
        ASSERT_NE(dialogNotice, nullptr);
        EXPECT_EQ(dialogNotice->text(), QStringLiteral("SeniorKeyConfig.xml is not a regular file"));
        ASSERT_TRUE(clickShown(named<QAbstractButton>(dialog, "pushButton_Close")));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return dialog.isNull() || !dialog->isVisible(); }, testenv::kMustHappenMs));

        // The other writers of the profile file: each edit is refused with the reason, and the
        // control shows what the profile holds again.
        auto *keys = page->findChild<DCustomKeysPage *>();
        ASSERT_NE(keys, nullptr);
        const struct
        {
            const char *writer;
            std::function<void()> edit;
        } writers[] = {
            {"a text given to a key on the key tab",
             [&] {
                 ASSERT_TRUE(clickShown(named<QToolButton>(page, "toolButton_CustomKey")));
                 ASSERT_TRUE(clickKey(shownkeys::map().value(0x04))); // A
                 ASSERT_TRUE(clickShown(named<QToolButton>(keys, "toolButton_Text")));
                 auto *text = named<QTextEdit>(keys, "textEdit_keyText");
                 ASSERT_TRUE(testui::usable(text));
                 QTest::keyClicks(text, QStringLiteral("hello"));
                 ASSERT_TRUE(clickShown(named<QWidget>(keys, "DKeyWithTextPage")
                                            ->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))));
             }},
            {"a light mode chosen on the lighting tab",
             [&] {
                 ASSERT_TRUE(clickShown(named<QToolButton>(page, "toolButton_LightConfig")));
                 auto *radar = named<QToolButton>(page, "toolButton_Radar");
                 ASSERT_TRUE(clickShown(radar));
                 EXPECT_FALSE(radar->isChecked());
             }},
            {"the Windows key locked on the performance tab",
             [&] {
                 ASSERT_TRUE(clickShown(named<QToolButton>(page, "toolButton_Performance")));
                 auto *lock = named<QCheckBox>(page, "checkBox_disableWindowsKey");
                 const bool was = lock->isChecked();
                 ASSERT_TRUE(clickShown(lock));
                 EXPECT_EQ(lock->isChecked(), was);
             }},
        };
        for (const auto &row : writers) {
            SCOPED_TRACE(row.writer);
            if (notice->isVisible()) // the user dismisses the last notice
                QTest::mouseClick(notice, Qt::LeftButton, {},
                                  QPoint(notice->width() / 2, notice->height() / 2));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !notice->isVisible(); }, testenv::kMustHappenMs));
            row.edit();
            EXPECT_TRUE(QTest::qWaitFor([&] { return notice->isVisible(); }, testenv::kMustHappenMs));
            EXPECT_EQ(notice->text(), profileReason);
        }

        EXPECT_TRUE(leftAsTheyWere());
        EXPECT_TRUE(boxes().isEmpty()) << "told twice";
    }
    EXPECT_TRUE(leftAsTheyWere());
    QDir().rmdir(macros);
    QFile::remove(senior);
    QDir().rmdir(profileFile);
    removeStores();
}

// Download with a profile file that is no file (a folder, a FIFO; the tests run as root, whom a
// mode of 000 does not stop) while the other stores read well: one refusal naming the file and why,
// nothing sent to the keyboard. Before, the download tried twice and ended with "Download config
// failed, Please try again".
TEST(UnreadableStores, DownloadWithAnUnreadableProfileFileIsRefusedOnceNamingIt)
{
    const struct
    {
        const char *kind;
        const char *model; // each its own: the window names an unreadable file once per run
        std::function<bool(const QString &)> make;
    } kinds[] = {
        {"folder", "TL87", [](const QString &file) { return QDir().mkdir(file); }},
        {"FIFO", "TL104",
         [](const QString &file) { return ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0; }},
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.kind);
        removeStores();
        QString profileFile;
        {
            SimulatedMainWindow sim(kind.model);
            DMainWidget &window = sim.window();
            window.show();
            DDevicePage *page = nullptr;
            std::shared_ptr<SimOnboardMemory> memory;
            ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));
            profileFile = page->layerFilePath();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(QFile::remove(profileFile));
        ASSERT_TRUE(kind.make(profileFile));
        // Whatever happens below, the tests that follow get a profile file again.
        const std::unique_ptr<void, std::function<void(void *)>> putBack(reinterpret_cast<void *>(1),
                                                                         [&](void *) {
                                                                             QDir().rmdir(profileFile);
                                                                             QFile::remove(profileFile);
                                                                         });
        {
            SimulatedMainWindow sim(kind.model);
            DMainWidget &window = sim.window();
            window.show();
            DDevicePage *page = nullptr;
            std::shared_ptr<SimOnboardMemory> memory;
            ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));
            // The window names the file at start; a first start also offers the firmware, one after
            // the other. The user dismisses each.
            QPointer<QMessageBox> box;
            const auto boxShown = [&] {
                box = window.findChild<QMessageBox *>(QStringLiteral("storeFileUnreadableBox"));
                return box && box->isVisible();
            };
            bool told = false;
            bool offered = !DDataManager::getInstance()->isVersionChanged();
            QElapsedTimer clock;
            clock.start();
            while ((!told || !offered) && clock.elapsed() < testenv::kMustHappenMs) {
                if (boxShown()) {
                    ASSERT_TRUE(clickShown(box->button(QMessageBox::Ok)));
                    ASSERT_TRUE(QTest::qWaitFor([&] { return box.isNull(); }, testenv::kMustHappenMs));
                    told = true;
                } else if (window.updateDialog() && window.updateDialog()->isVisible()) {
                    ASSERT_TRUE(closeUpdateDialog(window));
                    offered = true;
                } else {
                    // Neither window has come yet; events run while the start goes on.
                    QTest::qWait(20);
                }
            }
            ASSERT_TRUE(told) << "the file was not named at start";
            ASSERT_TRUE(offered);

            auto *notice = page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_NE(notice, nullptr);
            ASSERT_TRUE(clickShown(named<QToolButton>(page, "toolButton_CustomKey")));
            auto *keys = page->findChild<DCustomKeysPage *>();
            ASSERT_NE(keys, nullptr);
            ASSERT_TRUE(clickShown(named<QAbstractButton>(keys, "pushButton_Download")));
            const QString reason =
                QFileInfo(profileFile).fileName() + QStringLiteral(" is not a regular file");
            // The reason stays until the user has read it and dismissed it.
            QPointer<QMessageBox> refused;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    refused = window.findChild<QMessageBox *>(QStringLiteral("downloadRefusedBox"));
                    return refused && refused->isVisible() &&
                           refused->text() == DOnboardDownload::refusedFileText(reason);
                },
                testenv::kMustHappenMs))
                << notice->text().toStdString();
            if (refused) {
                EXPECT_TRUE(clickShown(refused->button(QMessageBox::Ok)));
                EXPECT_TRUE(QTest::qWaitFor([&] { return refused.isNull(); }, testenv::kMustHappenMs));
            }
            auto *download = page->findChild<DOnboardDownload *>();
            ASSERT_NE(download, nullptr);
            EXPECT_FALSE(download->isRunning()) << "tried again";
        }
    }
    removeStores();
}
