#include "dcustomkeyspage.h"
#include "donboarddownload.h"
#include "pagewindow.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A keyboard still listed but taking no report (a hidraw node that lost its device): the Download
// button ends with the failure text, never with success, and is usable again for a second press.
TEST_F(PageWindowTest, DownloadToAKeyboardTakingNoReportShowsTheFailureAndStopsTheAnimation)
{
    ASSERT_NO_FATAL_FAILURE(open("TL87"));
    DCustomKeysPage *keys = page->findChild<DCustomKeysPage *>();
    ASSERT_NE(keys, nullptr);
    auto *button = keys->findChild<QAbstractButton *>(QStringLiteral("pushButton_Download"));
    ASSERT_NE(button, nullptr);
    kb->setRefuseWrites(true);
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(clickShown(button));
        auto *download = page->findChild<DOnboardDownload *>();
        ASSERT_NE(download, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !download->isRunning() && !keys->isDownloading(); },
                                    testenv::kMustHappenMs));
        EXPECT_EQ(toast(), DOnboardDownload::failureText());
    }
}

} // namespace
