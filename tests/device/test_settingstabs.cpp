// The settings tabs' pages on their own: made into a stack of four places, each tab's page shown.
#include "dcustomkeyspage.h"
#include "dlightsconfigpage.h"
#include "dperformancepage.h"
#include "dtriggersettingpage.h"
#include "settingstabs.h"
#include "testenv.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

class SettingsTabsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (QWidget **place : {&places.keys, &places.lights, &places.performance, &places.trigger}) {
            *place = new QWidget(&stack);
            new QVBoxLayout(*place);
            stack.addWidget(*place);
        }
        places.stack = &stack;
        places.modeName = &modeName;
        tabs = std::make_unique<SettingsTabs>(places);
        stack.resize(1000, 700);
        stack.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&stack, testenv::kMustHappenMs));
    }

    QStackedWidget stack;
    QLabel modeName;
    SettingsTabs::Places places;
    std::unique_ptr<SettingsTabs> tabs;
};

// Each page is made into the layout of its own place.
TEST_F(SettingsTabsTest, EachPageSitsInItsPlace)
{
    const std::pair<QWidget *, QWidget *> made[] = {{tabs->keys(), places.keys},
                                                    {tabs->lights(), places.lights},
                                                    {tabs->performance(), places.performance},
                                                    {tabs->trigger(), places.trigger}};
    for (const auto &[page, place] : made) {
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->parentWidget(), place);
        EXPECT_GE(place->layout()->indexOf(page), 0);
    }
}

// A tab's number shows its page and names the view mode; a number of no tab changes nothing.
TEST_F(SettingsTabsTest, ATabShowsItsPageAndNamesItsMode)
{
    struct Case
    {
        int tab;
        QWidget *SettingsTabs::Places::*place;
        const char *mode;
    };
    const Case cases[] = {{SettingsTabs::kLights, &SettingsTabs::Places::lights, "Light"},
                          {SettingsTabs::kPerformance, &SettingsTabs::Places::performance, "Keyboard"},
                          {SettingsTabs::kKeys, &SettingsTabs::Places::keys, "Keyboard"},
                          {SettingsTabs::kTrigger, &SettingsTabs::Places::trigger, "Trigger"},
                          {3, &SettingsTabs::Places::trigger, "Trigger"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tab);
        tabs->show(c.tab, 0);
        EXPECT_EQ(stack.currentWidget(), places.*c.place);
        EXPECT_EQ(modeName.text(), QLatin1String(c.mode));
    }
}

} // namespace
