// The update dialog opened from the settings dialog: closing it leaves the settings dialog as it
// was, over the dimmed window and with the focus, so that its keys work at once.
#include "ddevicepage.h"
#include "dmainwidget.h"
#include "dsettingsdia.h"
#include "dupdatefirmwaredia.h"
#include "simulatedwindow.h"
#include "testenv.h"
#include "userkeys.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

QWidget *overlayOf(DMainWidget &window)
{
    // The dimming overlay is the window's one child of that name.
    return window.findChild<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly);
}

} // namespace

TEST(NestedDialogs, ClosingTheUpdateDialogKeepsTheSettingsDialogDimmedAndFocused)
{
    {
        SimulatedMainWindow sim("TL87");
        DMainWidget &window = sim.window();
        window.resize(1280, 760);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testenv::kMustHappenMs));
        auto *page = window.findChild<DDevicePage *>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->linkMapCopy().size() == 1; }, testenv::kMustHappenMs));
        // A first start offers the update by itself a moment after the list has loaded: dismissed
        // first, so that the one under test is the user's.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.updateDialog() != nullptr; }, testenv::kMustHappenMs));
        ASSERT_TRUE(
            clickShown(window.updateDialog()->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.updateDialog() == nullptr; }, testenv::kMustHappenMs));
        QWidget *overlay = overlayOf(window);
        ASSERT_NE(overlay, nullptr);
        EXPECT_FALSE(overlay->isVisible());

        ASSERT_TRUE(clickShown(window.findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))));
        QPointer<DSettingsDia> settings = window.findChild<DSettingsDia *>();
        ASSERT_FALSE(settings.isNull());
        ASSERT_TRUE(QTest::qWaitForWindowActive(settings.data(), testenv::kMustHappenMs));
        EXPECT_TRUE(overlay->isVisible());

        ASSERT_TRUE(
            clickShown(settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))));
        QPointer<DUpdateFirmwareDia> update = window.updateDialog();
        ASSERT_FALSE(update.isNull());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(update.data(), testenv::kMustHappenMs));
        ASSERT_TRUE(clickShown(update->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return update.isNull(); }, testenv::kMustHappenMs));

        // The settings dialog is still open over the dimmed window, and has the focus back.
        ASSERT_FALSE(settings.isNull());
        EXPECT_TRUE(settings->isVisible());
        EXPECT_TRUE(overlay->isVisible()) << "the window is no longer dimmed under the settings dialog";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == settings; },
                                    testenv::kMustHappenMs));

        // The first Esc closes it, and with the last dialog gone the window is no longer dimmed.
        QWindow *focus = QGuiApplication::focusWindow();
        ASSERT_NE(focus, nullptr);
        testui::keyClickWindow(focus, Qt::Key_Escape); // the dialog deletes itself with the press
        EXPECT_TRUE(QTest::qWaitFor([&] { return settings.isNull() || !settings->isVisible(); },
                                    testenv::kMustHappenMs))
            << "Esc did not close the settings dialog";
        EXPECT_FALSE(overlay->isVisible());
    }
}
