// The battery gauge shows for a keyboard with a battery and not for a cabled-only one, also when
// the user switches between them.
#include "batteryitem.h"
#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "devicepageprobe.h"
#include "fixedtext.h"
#include "hidreport.h"
#include "simkeyboard.h"
#include "simulatedwindow.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(MainWindowBatteryGauge, ShownOnlyForKeyboardsWithABattery)
{
    SimulatedMainWindow sim("TL87,TL104");
    DMainWidget &window = sim.window();
    window.show();
    auto *page = window.findChild<DDevicePage *>();
    ASSERT_NE(page, nullptr);
    auto *gauge = page->findChild<BatteryItem *>(QStringLiteral("label_ElectricityNum"));
    ASSERT_NE(gauge, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->linkMapCopy().size() == 2; }, testenv::kMustHappenMs));
    for (int round = 0; round < 2; ++round) {
        for (DDeviceListItem *card : devicepage::cardsInListOrder(*page)) {
            if (card->deviceRecord().online != 1)
                continue;
            const QString model = QString::fromLatin1(fixedtext::view(card->deviceRecord().modelKey).data());
            SCOPED_TRACE(model.toStdString());
            std::shared_ptr<SimKeyboard> keyboard;
            for (const std::shared_ptr<SimKeyboard> &kb : sim.backend()->keyboards())
                if (QString::fromLatin1(kb->path()) == devicepage::cardKey(card))
                    keyboard = kb;
            ASSERT_NE(keyboard, nullptr);
            ASSERT_TRUE(clickShown(card));
            ASSERT_TRUE(QTest::qWaitFor([&] { return devicepage::currentCard(*page) == card; },
                                        testenv::kMustHappenMs));
            // Several status reports come and go meanwhile: the keyboard answers each handshake
            // with one, and the answer to the one before last has long arrived by the last.
            const int shaken = keyboard->receivedCount(hidproto::out::Handshake);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return keyboard->receivedCount(hidproto::out::Handshake) >= shaken + 3; },
                testenv::kMustHappenMs));
            EXPECT_EQ(gauge->isVisibleTo(page), model == QLatin1String("TL104"));
        }
    }
}
