// Profile import as the user does it: the profile menu's Import and a path typed into the file
// dialog. What stands at the path is no profile file (a FIFO, a 50 MB file); the refusal comes at
// once with the file's name and the profiles stay as they were.
#include "cbnotice.h"
#include "cquelmoxml.h"
#include "dprofilemenutoolwidget.h"
#include "hostilefiles.h"
#include "simulatedwindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QStringList profilesIn(const QString &file)
{
    ProfileNodeList nodes;
    EXPECT_TRUE(CQuelmoXML_SelectProFileAllNodes(QFile::encodeName(file).constData(), &nodes));
    QStringList out;
    for (const auto &n : nodes)
        out << QString::fromStdString(n.first) + QLatin1Char(':') + QString::fromStdString(n.second);
    return out;
}

// Opens the profile menu as the user does; its Import entry once shown, else null.
QLabel *shownImportEntry(DDevicePage *page)
{
    if (!clickShown(page->findChild<QPushButton *>(QStringLiteral("pushButton_ProfileOperate"))))
        return nullptr;
    auto *menu = page->findChild<DProfileMenuToolWidget *>();
    auto *import = menu ? menu->findChild<QLabel *>(QStringLiteral("label_Import")) : nullptr;
    return import && QTest::qWaitFor([&] { return import->isVisible(); }, testenv::kMustHappenMs) ? import
                                                                                                  : nullptr;
}

} // namespace

TEST(MainWindowProfileImport, WhatIsNoProfileFileIsRefusedAtOnceFromTheFileDialog)
{
    {
        SimulatedMainWindow sim("TL87");
        ASSERT_TRUE(sim.open());
        DDevicePage *page = sim.page;
        const QString store = page->layerFilePath();
        ASSERT_FALSE(store.isEmpty());
        const QStringList before = profilesIn(store);
        ASSERT_FALSE(before.isEmpty());
        auto *notice = page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(notice, nullptr);

        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const hostilefiles::Case c : {hostilefiles::Case::Fifo, hostilefiles::Case::Huge}) {
            SCOPED_TRACE(hostilefiles::nameOf(c));
            const QString name = QStringLiteral("%1.xml").arg(QLatin1String(hostilefiles::nameOf(c)));
            const QString file = dir.filePath(name);
            ASSERT_TRUE(hostilefiles::make(c, file, hostilefiles::Format::Xml));

            QLabel *import = shownImportEntry(page);
            ASSERT_NE(import, nullptr);
            bool answered = false;
            QTimer::singleShot(0, page, [&] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                answered = true;
                dialog->selectFile(file);
                static_cast<QDialog *>(dialog)->accept();
            });
            {
                hostilefiles::Watchdog dog(std::string("importing a profile from a ") +
                                           hostilefiles::nameOf(c));
                QTest::mouseClick(import, Qt::LeftButton);
                // The dialog opens without waiting; the answer comes from the event loop.
                EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, testenv::kMustHappenMs));
            }
            EXPECT_TRUE(notice->text().startsWith(QStringLiteral("Import profile failed: ") + name))
                << notice->text().toStdString();
            EXPECT_EQ(profilesIn(store), before);
            EXPECT_EQ(page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"))->count(),
                      before.size());
        }
    }
}

// A fresh account has no desktop folder: the import's file dialog opens in the home folder, with
// an empty file name field, not in a folder that does not exist with its name typed in.
TEST(MainWindowProfileImport, TheFileDialogOfAFreshAccountStartsInAFolderThatExists)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    ASSERT_FALSE(desktop.isEmpty());
    QDir(desktop).removeRecursively();
    SimulatedMainWindow sim("TL87");
    ASSERT_TRUE(sim.open());
    DDevicePage *page = sim.page;
    QLabel *import = shownImportEntry(page);
    ASSERT_NE(import, nullptr);
    QString folder;
    QString typed = QStringLiteral("(no dialog)");
    QTimer::singleShot(0, page, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        folder = dialog->directory().absolutePath();
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        typed = name ? name->text() : QStringLiteral("(no file name field)");
        static_cast<QDialog *>(dialog)->reject();
    });
    QTest::mouseClick(import, Qt::LeftButton);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return typed != QStringLiteral("(no dialog)"); }, testenv::kMustHappenMs));
    EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_EQ(folder, QDir::homePath());
    EXPECT_EQ(typed, QString());
}
