// A toast on the page leaves the keyboard where the user has it: under a window manager with real
// X input, the settings dialog the user opened while an onboard download runs still takes Escape
// once the download's toast has come and gone behind it.
#include "cbnotice.h"
#include "dcustomkeyspage.h"
#include "ddevicepage.h"
#include "dmainwidget.h"
#include "donboarddownload.h"
#include "dsettingsdia.h"
#include "dupdatefirmwaredia.h"
#include "simulatedwindow.h"
#include "testenv.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>

// Last: Xlib's macros (None, Bool, Status) would otherwise clash with the headers above.
#include "maindialogs_x11.h"

#include <X11/keysym.h>

namespace {

TEST(ToastFocus, TheDialogTheUserTypesInKeepsTheKeysWhenAToastComesBehindIt)
{
    XTestInput x;
    ASSERT_NE(x.dpy, nullptr) << "no X server: run under Xvfb with a window manager";
    SimulatedMainWindow sim("TL87");
    DMainWidget &window = sim.window();
    ASSERT_TRUE(showActive(window));
    DDevicePage *page = nullptr;
    std::shared_ptr<SimOnboardMemory> memory;
    ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));
    // The offer a first start makes by itself is dismissed first.
    ASSERT_TRUE(dismissFirmwareOffer(x, window));

    // A keyboard that answers slowly: the download still runs when the settings dialog is open.
    for (const auto &kb : HidDeviceManager::instance().simulatedBackend()->keyboards())
        kb->setReplyDelay(std::chrono::milliseconds(40));
    ASSERT_TRUE(x.clickShown(named<QToolButton>(page, "toolButton_CustomKey")));
    auto *keys = page->findChild<DCustomKeysPage *>();
    ASSERT_NE(keys, nullptr);
    ASSERT_TRUE(x.clickShown(named<QAbstractButton>(keys, "pushButton_Download")));
    DOnboardDownload *download = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            download = page->findChild<DOnboardDownload *>();
            return download && download->isRunning();
        },
        testenv::kMustHappenMs))
        << "the download did not start";
    QSignalSpy finished(download, &DOnboardDownload::sigDownloadFinished);

    QPointer<DSettingsDia> settings;
    ASSERT_TRUE(
        openSettings(x, window, &settings, QStringLiteral(TL_SHOT_DIR "/toast-settings-not-active.png")));
    ASSERT_TRUE(finished.isEmpty()) << "the download ended before the settings dialog opened";

    // The download ends; its toast shows on the page behind the dialog, and fades.
    auto *toast = page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toast->isVisible(); }, testenv::kMustHappenMs))
        << "no toast when the download ended";
    ASSERT_FALSE(finished.isEmpty());
    EXPECT_TRUE(finished.first().at(0).toBool()) << finished.first().at(1).toString().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toast->isVisible(); }, testenv::kMustHappenMs));
    ASSERT_FALSE(settings.isNull());
    EXPECT_TRUE(settings->isActiveWindow())
        << x.focusReport(QStringLiteral(TL_SHOT_DIR "/toast-took-the-focus.png"));

    // Escape, typed without a click first, closes the settings dialog.
    x.key(XK_Escape);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return settings.isNull() || !settings->isVisible(); }, testenv::kMustHappenMs))
        << "Escape did not reach the settings dialog";
}

} // namespace
