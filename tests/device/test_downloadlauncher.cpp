// The Download button's work on its own: without a keyboard to write to, each press ends failed,
// told as a notice after the page hears it finished, and the next press starts again.
#include "donboarddownload.h"
#include "downloadlauncher.h"
#include "testenv.h"

#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(DownloadLauncher, WithoutAKeyboardEveryPressEndsFailedAsANotice)
{
    QWidget window;
    DownloadLauncher launcher(&window);
    QStringList heard;
    QObject::connect(&launcher, &DownloadLauncher::sigFinished, [&] { heard << QStringLiteral("finished"); });
    QObject::connect(&launcher, &DownloadLauncher::sigNotice, [&](const QString &text) { heard << text; });
    EXPECT_FALSE(launcher.isRunning());

    // No key view, and a key view but no link: neither is ever reported as written.
    const QList<QList<keyboardButCustom *>> presses = {{}, {nullptr, nullptr}};
    for (const QList<keyboardButCustom *> &keys : presses) {
        SCOPED_TRACE(keys.size());
        heard.clear();
        launcher.start(keys, QStringLiteral("/nonexistent/profile"), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 2; }, testenv::kMustHappenMs));
        EXPECT_EQ(heard, (QStringList{QStringLiteral("finished"), DOnboardDownload::failureText()}));
        EXPECT_FALSE(launcher.isRunning());
        // The download is made once, under the launcher (where the page's tests look for it).
        EXPECT_EQ(launcher.findChildren<DOnboardDownload *>().size(), 1);
    }
    // A failure is a toast, not a box that stays.
    EXPECT_EQ(window.findChild<QMessageBox *>(), nullptr);
}

} // namespace
