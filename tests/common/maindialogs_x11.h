#pragma once
// The main window's dialogs as the user reaches them through the X server: the first start's
// update offer closed by its close button, the settings dialog opened by the title bar's button.
#include "dmainwidget.h"
#include "dsettingsdia.h"
#include "dupdatefirmwaredia.h"
#include "testenv.h"
#include "xtestinput.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Shows the window at the size the user sees it first, and waits until it has the focus.
inline ::testing::AssertionResult showActive(DMainWidget &window)
{
    window.resize(1280, 760);
    window.show();
    if (!QTest::qWaitForWindowActive(&window, testenv::kMustHappenMs))
        return ::testing::AssertionFailure() << "the window did not become active";
    return ::testing::AssertionSuccess();
}

// Waits for the update offer a first start makes by itself, and closes it.
inline ::testing::AssertionResult dismissFirmwareOffer(XTestInput &x, DMainWidget &window)
{
    if (!QTest::qWaitFor([&] { return window.updateDialog() != nullptr; }, testenv::kMustHappenMs))
        return ::testing::AssertionFailure() << "no update offer at the first start";
    QPointer<DUpdateFirmwareDia> offered = window.updateDialog();
    ::testing::AssertionResult clicked =
        x.clickShown(offered->findChild<QPushButton *>(QStringLiteral("pushButton_Close")));
    if (!clicked)
        return clicked;
    if (!QTest::qWaitFor([&] { return offered.isNull(); }, testenv::kMustHappenMs))
        return ::testing::AssertionFailure() << "the update offer stayed open";
    return ::testing::AssertionSuccess();
}

// Opens the settings dialog and waits until it is the active window; `shotPath` keeps the screen
// when it does not become so.
inline ::testing::AssertionResult openSettings(XTestInput &x, DMainWidget &window,
                                               QPointer<DSettingsDia> *settings, const QString &shotPath)
{
    ::testing::AssertionResult clicked =
        x.clickShown(window.findChild<QPushButton *>(QStringLiteral("pushButton_Setting")));
    if (!clicked)
        return clicked;
    if (!QTest::qWaitFor(
            [&] {
                *settings = window.findChild<DSettingsDia *>();
                return *settings && (*settings)->isActiveWindow();
            },
            testenv::kMustHappenMs))
        return ::testing::AssertionFailure()
               << "the settings dialog is not active: " << x.focusReport(shotPath);
    return ::testing::AssertionSuccess();
}
