// The dialogs over the main window on a plain window: notices opened one after another, and the
// boxes that tell of damaged or unreadable store files.
#include "dialogoverlay.h"
#include "storenotices.h"
#include "testenv.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QMessageBox *notice(QWidget *window, const QString &name)
{
    auto *box =
        new QMessageBox(QMessageBox::Information, QStringLiteral("Title"), name, QMessageBox::Ok, window);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

// Dismisses a shown box with its Ok button, as the user does.
void dismiss(QMessageBox *box)
{
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    ASSERT_TRUE(ok && ok->isVisible());
    QTest::mouseClick(ok, Qt::LeftButton);
}

QList<QMessageBox *> shownBoxes(QWidget *window)
{
    QList<QMessageBox *> shown;
    for (QMessageBox *b : window->findChildren<QMessageBox *>())
        if (b->isVisible())
            shown.append(b);
    return shown;
}

// A plain shown window with the dialogs' bookkeeping over it.
class WindowNotices : public testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(800, 500);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kMustHappenMs));
    }

    QWidget window;
    DialogOverlay dialogs{&window};
};

TEST_F(WindowNotices, NoticesOpenOneAfterAnotherSkippingOnesGoneWhileWaiting)
{
    const auto open = [](QWidget *b) { static_cast<QMessageBox *>(b)->open(); };
    QPointer<QMessageBox> first = notice(&window, QStringLiteral("first"));
    QPointer<QMessageBox> gone = notice(&window, QStringLiteral("gone"));
    QPointer<QMessageBox> last = notice(&window, QStringLiteral("last"));
    dialogs.showInTurn(first, open);
    dialogs.showInTurn(gone, open);
    dialogs.showInTurn(last, open);
    ASSERT_EQ(shownBoxes(&window), QList<QMessageBox *>{first.data()}) << "one notice at a time";
    // A notice deleted before its turn (its cause went away) is passed over.
    delete gone;
    dismiss(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return last && last->isVisible(); }, testenv::kMustHappenMs));
    EXPECT_EQ(shownBoxes(&window), QList<QMessageBox *>{last.data()});
    dismiss(last);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !last; }, testenv::kMustHappenMs));
    // The queue is empty again: a new notice opens at once.
    QPointer<QMessageBox> later = notice(&window, QStringLiteral("later"));
    dialogs.showInTurn(later, open);
    EXPECT_TRUE(later->isVisible());
    dismiss(later);
}

class FixedHost : public StoreNotices::Host
{
public:
    QString noticeTitle() const override { return QStringLiteral("Tidelumen"); }
    QString seniorKeyFile() const override { return QStringLiteral("/home/u/SeniorKeys.xml"); }
};

TEST_F(WindowNotices, StoreFilesFoundTogetherShareOneBoxPerKindNamingEachFile)
{
    FixedHost host;
    StoreNotices notices(&host, &window, &dialogs);
    notices.reportStoreFileReset(QStringLiteral("/home/u/Macros.xml"),
                                 QStringLiteral("/home/u/Macros.xml.damaged"));
    notices.reportStoreFileReset(host.seniorKeyFile(), QStringLiteral("/home/u/SeniorKeys.xml.damaged"));
    notices.reportStoreFileUnreadable(QStringLiteral("/home/u/P1.xml"), QStringLiteral("Permission denied"));
    notices.reportStoreFileUnreadable(QStringLiteral("/home/u/P2.xml"), QStringLiteral("Permission denied"));

    QMessageBox *reset = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            reset = window.findChild<QMessageBox *>(QStringLiteral("storeFileDamagedBox"));
            return reset && reset->isVisible();
        },
        testenv::kMustHappenMs));
    EXPECT_EQ(window.findChildren<QMessageBox *>(QStringLiteral("storeFileDamagedBox")).size(), 1);
    EXPECT_EQ(reset->windowTitle(), host.noticeTitle());
    const QStringList lines = reset->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << reset->text().toStdString();
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("The macro file was damaged")));
    EXPECT_TRUE(lines.at(0).endsWith(QStringLiteral("/home/u/Macros.xml.damaged")));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("The advanced-key file was damaged")));

    // The unreadable files wait for the reset box to be read.
    const auto unreadable = [&] {
        return window.findChildren<QMessageBox *>(QStringLiteral("storeFileUnreadableBox"));
    };
    ASSERT_EQ(unreadable().size(), 1);
    EXPECT_FALSE(unreadable().at(0)->isVisible());
    dismiss(reset);
    ASSERT_TRUE(QTest::qWaitFor([&] { return unreadable().size() == 1 && unreadable().at(0)->isVisible(); },
                                testenv::kMustHappenMs));
    const QString text = unreadable().at(0)->text();
    EXPECT_TRUE(text.contains(QStringLiteral("/home/u/P1.xml")) &&
                text.contains(QStringLiteral("/home/u/P2.xml")))
        << text.toStdString();
    dismiss(unreadable().at(0));
}

} // namespace
