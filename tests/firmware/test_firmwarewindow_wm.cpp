// The update dialog opened from the settings dialog, under a window manager with real X input:
// however it is closed (its x or Escape), the settings dialog takes the next key at once.
#include "ddevicepage.h"
#include "dmainwidget.h"
#include "dsettingsdia.h"
#include "dupdatefirmwaredia.h"
#include "simulatedwindow.h"
#include "testenv.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

// Last: Xlib's macros (None, Bool, Status) would otherwise clash with the headers above.
#include "maindialogs_x11.h"

#include <X11/keysym.h>

namespace {

// Where the focus is, and the screen saved under `name` when a wait for an active window fails.
std::string focusReport(XTestInput &x, const QString &name)
{
    return x.focusReport(QStringLiteral(TL_SHOT_DIR "/%1.png").arg(name));
}

class SettingsFocus : public ::testing::TestWithParam<bool>
{
};

TEST_P(SettingsFocus, TheSettingsDialogTakesKeysOnceTheUpdateDialogIsClosed)
{
    const bool byEscape = GetParam();
    XTestInput x;
    ASSERT_NE(x.dpy, nullptr) << "no X server: run under Xvfb with a window manager";
    {
        SimulatedMainWindow sim("TL87");
        DMainWidget &window = sim.window();
        ASSERT_TRUE(showActive(window));
        auto *page = window.findChild<DDevicePage *>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->linkMapCopy().size() == 1; }, testenv::kMustHappenMs));
        // The offer a first start makes by itself is dismissed first.
        ASSERT_TRUE(dismissFirmwareOffer(x, window));
        QPointer<DSettingsDia> settings;
        ASSERT_TRUE(
            openSettings(x, window, &settings, QStringLiteral(TL_SHOT_DIR "/settings-not-active.png")));
        ASSERT_TRUE(
            x.clickShown(settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))));
        QPointer<DUpdateFirmwareDia> update;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                update = window.updateDialog();
                return update && update->isActiveWindow();
            },
            testenv::kMustHappenMs))
            << "the update dialog is " << (update ? (update->isVisible() ? "shown" : "hidden") : "missing")
            << "; " << focusReport(x, QStringLiteral("update-not-active"));
        if (byEscape)
            x.key(XK_Escape);
        else
            ASSERT_TRUE(x.clickShown(update->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return update.isNull(); }, testenv::kMustHappenMs));
        ASSERT_FALSE(settings.isNull());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activeWindow() == settings; }, testenv::kMustHappenMs))
            << "active: "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                             : "none");
        window.screen()->grabWindow(0).save(
            QStringLiteral(TL_SHOT_DIR "/settings-after-update-%1.png")
                .arg(byEscape ? QStringLiteral("escape") : QStringLiteral("x")));

        // The next Escape, typed without a click first, closes the settings dialog.
        x.key(XK_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return settings.isNull() || !settings->isVisible(); },
                                    testenv::kMustHappenMs))
            << "Escape did not reach the settings dialog";
    }
}

INSTANTIATE_TEST_SUITE_P(ClosedBy, SettingsFocus, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &param) {
                             return param.param ? std::string("Escape") : std::string("CloseButton");
                         });

} // namespace
