#pragma once
// What the user reaches from the main window's title bar and tray menu: the settings dialog's
// firmware check, and Quit.
#include "dmainwidget.h"
#include "dsettingsdia.h"
#include "dupdatefirmwaredia.h"
#include "firmwareupgradecontroller.h"
#include "userclick.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

// The settings dialog the user has open over `window`, or null.
inline DSettingsDia *openSettings(DMainWidget &window)
{
    for (DSettingsDia *open : window.findChildren<DSettingsDia *>()) {
        if (open->isVisible())
            return open;
    }
    return nullptr;
}

// The user opens the settings dialog with the title bar's button, unless it is open, and shows
// its General page; `settings` is then the dialog.
inline ::testing::AssertionResult showGeneralSettings(DMainWidget &window, DSettingsDia **settings)
{
    *settings = openSettings(window);
    if (!*settings) {
        ::testing::AssertionResult clicked =
            clickShown(window.findChild<QAbstractButton *>(QStringLiteral("pushButton_Setting")));
        if (!clicked)
            return clicked;
        *settings = openSettings(window);
        if (!*settings)
            return ::testing::AssertionFailure() << "the settings dialog did not open";
    }
    return clickShown((*settings)->findChild<QAbstractButton *>(QStringLiteral("pushButton_General")));
}

// The user clicks "Firmware upgrade check" in the settings dialog.
inline ::testing::AssertionResult checkFirmwareInSettings(DMainWidget &window)
{
    DSettingsDia *settings = nullptr;
    ::testing::AssertionResult general = showGeneralSettings(window, &settings);
    if (!general)
        return general;
    return clickShown(settings->findChild<QAbstractButton *>(QStringLiteral("pushButton_UpgradeCheck")));
}

// The program offers the firmware update by itself on a first start of a new version, a few seconds
// after the keyboards are listed. The user waits until that check has run (on a loaded machine its
// offer would otherwise come up in the middle of what follows); false when it never ends.
inline bool waitForOwnFirmwareCheck(DMainWidget &window)
{
    FirmwareUpgradeController *check = window.firmwareController();
    return !check || !check->automaticCheckPending() ||
           QTest::qWaitFor([&] { return !check->automaticCheckPending(); }, testenv::kMustHappenMs);
}

// The user closes the firmware update dialog with its close button, when one is open, once the
// program's own check has run.
inline ::testing::AssertionResult closeUpdateDialog(DMainWidget &window)
{
    if (!waitForOwnFirmwareCheck(window))
        return ::testing::AssertionFailure() << "the program's own firmware check did not end";
    DUpdateFirmwareDia *offer = window.updateDialog();
    if (!offer)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult closed =
        clickShown(offer->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close")));
    if (!closed)
        return closed;
    if (!QTest::qWaitFor([&] { return window.updateDialog() == nullptr; }, testenv::kMustHappenMs))
        return ::testing::AssertionFailure() << "the offer stayed open";
    return closed;
}

// The user opens the tray icon's menu and clicks the entry of the action named `actionName`
// (there is no tray host in a test: the menu opens where the icon would be).
inline ::testing::AssertionResult chooseInTrayMenu(DMainWidget &window, const char *actionName)
{
    auto *menu = window.findChild<QMenu *>(QStringLiteral("menu_Tray"));
    auto *action = window.findChild<QAction *>(QLatin1String(actionName));
    if (!menu || !action)
        return ::testing::AssertionFailure() << "no tray menu with " << actionName;
    menu->popup(window.geometry().center());
    ::testing::AssertionResult shown = testui::usable(menu);
    if (!shown)
        return shown;
    const QPoint at = menu->actionGeometry(action).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    return shown;
}

// The user opens the tray icon's menu and clicks Quit.
inline ::testing::AssertionResult quitFromTrayMenu(DMainWidget &window)
{
    return chooseInTrayMenu(window, "action_Quit");
}
