// Profile import as the user does it: the profile menu's Import and a path typed into the file
// dialog. What stands at the path is no profile file (a FIFO, a 50 MB file); the refusal comes at
// once with the file's name and the profiles stay as they were.
#include "cbnotice.h"
#include "cquelmoxml.h"
#include "dprofilemenutoolwidget.h"
#include "hostilefiles.h"
#include "simulatedwindow.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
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

            ASSERT_TRUE(
                clickShown(page->findChild<QPushButton *>(QStringLiteral("pushButton_ProfileOperate"))));
            auto *menu = page->findChild<DProfileMenuToolWidget *>();
            ASSERT_NE(menu, nullptr);
            auto *import = menu->findChild<QLabel *>(QStringLiteral("label_Import"));
            ASSERT_NE(import, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return import->isVisible(); }, testenv::kMustHappenMs));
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
            }
            EXPECT_TRUE(answered);
            EXPECT_TRUE(notice->text().startsWith(QStringLiteral("Import profile failed: ") + name))
                << notice->text().toStdString();
            EXPECT_EQ(profilesIn(store), before);
            EXPECT_EQ(page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"))->count(),
                      before.size());
        }
    }
}
