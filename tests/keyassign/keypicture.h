#pragma once

#include "ddatamanager.h"
#include "keyboardbutcustom.h"
#include "keyselectframe.h"
#include "layoutfixture.h"
#include "testenv.h"
#include "userclick.h"

#include <QTest>
#include <gtest/gtest.h>

// The keyboard picture the device page shows above the key tab, with keys 4 and 5 (captions "K4"
// and "K5"), on screen: the user selects a key by clicking it there, and the host page hears of it
// as it does in the program.
class KeyPicture
{
public:
    KeyPicture()
    {
        // Loading a layout sets the keyboard type it names; the test's own stays.
        DDataManager *dm = DDataManager::getInstance();
        const int type = dm->hidDeviceType();
        EXPECT_TRUE(
            keys.loadKeyboardText(makeLayout(standardKeyboardObject(0), {{4, 1, 55, 150, 37, 38, 4, "K4"},
                                                                         {4, 2, 95, 150, 37, 38, 5, "K5"}})));
        dm->setHidDeviceType(type);
        keys.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&keys, testenv::kMustHappenMs));
    }

    // The user clicks the key with this code; a key already selected stays so.
    ::testing::AssertionResult click(int keyCode)
    {
        keyboardButCustom *key = keys.keyButtonMap().value(keyCode);
        if (!key)
            return ::testing::AssertionFailure() << "no key " << keyCode << " on the picture";
        return clickKey(key);
    }

    // The user selects the key so that the host reads its item: a click on the key already
    // selected does nothing, so the other key is clicked first then.
    ::testing::AssertionResult select(int keyCode)
    {
        const keyboardButCustom *selected = keys.currentKey();
        if (selected && selected->keyCode() == keyCode) {
            ::testing::AssertionResult away = click(keyCode == 4 ? 5 : 4);
            if (!away)
                return away;
        }
        return click(keyCode);
    }

    keySelectFrame keys;
};
