// Starting the program over simulated keyboards and switching between them prints no warning in
// any theme, with the background image off or on (four-component theme colours).
#include "ddatamanager.h"
#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "devicepageprobe.h"
#include "dmainwidget.h"
#include "hiddevicemanager.h"
#include "simulatedwindow.h"
#include "testenv.h"
#include "thinscrollbars.h"

#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

TEST(MainWindowWarnings, StartAndKeyboardSwitchPrintNoWarningInAnyTheme)
{
    DDataManager *dm = DDataManager::getInstance();
    const bool bgWas = dm->isBgImageUsing();
    for (const bool bgImage : {false, true}) {
        for (int theme = 0; theme < 5; ++theme) {
            SCOPED_TRACE(testing::Message() << "theme " << theme << ", background image " << bgImage);
            QSettings(dm->userConfigPath() + QStringLiteral("/QuelmoConfig.ini"), QSettings::IniFormat)
                .setValue(QStringLiteral("Theme/selectThemeIndex"), theme);
            dm->setBgImageUsing(bgImage);
            testenv::WarningWatch watch;
            {
                // The keyboard pictures lie in the output folder.
                SimulatedMainWindow sim("TL68HE,TL87,TL104", QStringLiteral(TL_OUTPUT_DIR));
                DMainWidget &window = sim.window();
                window.show();
                auto *page = window.findChild<DDevicePage *>();
                ASSERT_NE(page, nullptr);
                ASSERT_TRUE(QTest::qWaitFor([&] { return devicepage::cardsInListOrder(*page).size() == 3; },
                                            testenv::kMustHappenMs));
                for (DDeviceListItem *card : devicepage::cardsInListOrder(*page)) {
                    EXPECT_TRUE(clickShown(card));
                    // The switch done: the card's keyboard open and ready.
                    EXPECT_TRUE(QTest::qWaitFor(
                        [&] {
                            DDeviceKeyboardLink *link = devicepage::currentLink(*page);
                            return devicepage::currentCard(*page) == card && link && link->isReady();
                        },
                        testenv::kMustHappenMs));
                }
                // The device list's scroll bar takes its thin theme look from a sheet set from a timer
                // after the theme: once it has that look, the sheet is set, and it must not warn
                // (the other pages' sheets from timers wait until their tab is shown).
                QWidget *list = page->findChild<QWidget *>(QStringLiteral("widget_DeviceList"));
                ASSERT_NE(list, nullptr);
                EXPECT_TRUE(QTest::qWaitFor(
                    [list] {
                        const QList<QScrollBar *> bars = list->findChildren<QScrollBar *>();
                        return std::any_of(bars.cbegin(), bars.cend(), [](const QScrollBar *bar) {
                            return bar->orientation() == Qt::Vertical &&
                                   bar->sizeHint().width() <= thinscrollbars::kAcross;
                        });
                    },
                    testenv::kMustHappenMs))
                    << "the device list's scroll bar never took the theme's look";
            }
            // A machine without udevd (a container, CI) is told about once; that is not a fault. Nor is
            // a simulated keyboard that answers its opening later than the page waits for on a loaded
            // machine: every keyboard's answer is checked above (ready once its card is clicked).
            QStringList warnings = watch.warnings();
            warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                          [](const QString &w) {
                                              return w.startsWith(
                                                         QLatin1String("[Hot plug] no udev daemon")) ||
                                                     (w.startsWith(QLatin1String("/tidelumen-sim/")) &&
                                                      w.contains(QLatin1String(" did not answer within ")));
                                          }),
                           warnings.end());
            EXPECT_EQ(warnings, QStringList()) << warnings.join(QLatin1Char('\n')).toStdString();
        }
    }
    dm->setBgImageUsing(bgWas);
}
