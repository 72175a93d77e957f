#pragma once
// The program's main window on the one keyboard TIDELUMEN_SIMULATE names, as the program starts.
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "devicepageprobe.h"
#include "dmainwidget.h"
#include "hiddevicemanager.h"
#include "simdownloadhandlers.h"
#include "simkeyboard.h"
#include "simulatedbackend.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Waits until `window`'s device page has opened its keyboard; the keyboard's onboard memory then
// comes back in `memory`. False when the page, the link or the keyboard never appeared.
inline bool waitForSimulatedKeyboard(DMainWidget &window, DDevicePage **page,
                                     std::shared_ptr<SimOnboardMemory> *memory)
{
    *page = window.findChild<DDevicePage *>();
    if (!*page)
        return false;
    DDevicePage &p = **page;
    if (!QTest::qWaitFor([&] { return devicepage::currentLink(p) && devicepage::currentLink(p)->isReady(); },
                         30000))
        return false;
    SimulatedBackend *sim = HidDeviceManager::instance().simulatedBackend();
    if (!sim || sim->keyboards().size() != 1)
        return false;
    *memory = sim->onboardMemory(*sim->keyboards().first());
    return *memory != nullptr;
}

// The child of `parent` named `name`; a test failure when there is none.
template <typename T> T *named(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// A click where the user can click: fails, without clicking, when the control stays hidden (it or
// one of its parents) or disabled. A control still being laid out gets the moment a user would
// wait for it to appear.
inline ::testing::AssertionResult clickShown(QAbstractButton *button)
{
    if (!button)
        return ::testing::AssertionFailure() << "no such control";
    const std::string name = button->objectName().toStdString();
    if (!QTest::qWaitFor([button] { return button->isVisible(); }, 30000))
        return ::testing::AssertionFailure() << name << " is hidden";
    if (!button->isEnabled())
        return ::testing::AssertionFailure() << name << " is disabled";
    button->click();
    return ::testing::AssertionSuccess();
}

// The user opens the combo box's list and clicks the entry in row `row`; the list closes.
inline ::testing::AssertionResult pickShown(QComboBox *combo, int row)
{
    if (!combo)
        return ::testing::AssertionFailure() << "no such combo box";
    if (!combo->isVisible() || !combo->isEnabled())
        return ::testing::AssertionFailure() << combo->objectName().toStdString() << " cannot be used";
    if (row < 0 || row >= combo->count())
        return ::testing::AssertionFailure() << "no entry " << row << " of " << combo->count();
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 30000))
        return ::testing::AssertionFailure() << "the list did not open";
    // A release right after the list opened counts as the end of the opening click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QPoint at = list->visualRect(combo->model()->index(row, combo->modelColumn())).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (!QTest::qWaitFor([list] { return !list->isVisible(); }, 30000))
        return ::testing::AssertionFailure() << "the list stayed open";
    return ::testing::AssertionSuccess();
}
