// Key-reactive light in the main window as the program starts, on a real X server: the user picks
// the effect on the lighting tab and types on the keyboard (a key injected through XTest, as a
// keyboard would produce it); the pressed key lights up in the preview. No key-assignment page
// beyond the one shown at start is opened first.
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dkeyfunctionpage.h"
#include "dlightsconfigpage.h"
#include "dmainwidget.h"
#include "hiddevicemanager.h"
#include "keyboardbutcustom.h"
#include "lightdealmain.h"
#include "shownkeys.h"
#include "simulatedwindow.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr unsigned kXKeyA = 30 + 8; // the physical A key
constexpr int kUsageA = 0x04;

// What the X server shows at the middle of the key.
QRgb shownAt(QWidget &window, keyboardButCustom *key)
{
    const QPoint centre = key->mapTo(&window, key->rect().center());
    return window.screen()->grabWindow(window.winId(), centre.x(), centre.y(), 1, 1).toImage().pixel(0, 0);
}

TEST(MainWindowKeyLight, ATypedKeyLightsUpInThePreview)
{
    Display *dpy = XOpenDisplay(nullptr);
    ASSERT_NE(dpy, nullptr) << "no X server: run under Xvfb";
    {
        SimulatedMainWindow sim("TL87");
        DMainWidget &window = sim.window();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        DDevicePage *page = nullptr;
        std::shared_ptr<SimOnboardMemory> memory;
        ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));
        EXPECT_EQ(page->findChild<DKeyFunctionPage *>(QStringLiteral("DChangeKeyPage")), nullptr);
        EXPECT_EQ(page->findChild<DKeyFunctionPage *>(QStringLiteral("DKeyCombinationPage")), nullptr);

        ASSERT_TRUE(clickShown(named<QAbstractButton>(page, "toolButton_LightConfig")));
        auto *lights = page->findChild<DLightsConfigPage *>();
        ASSERT_NE(lights, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return lights->isVisible(); }, testenv::kMustHappenMs));
        lightDealMain *engine = page->lightEngineObject();
        keyboardButCustom *keyA = shownkeys::map().value(kUsageA);
        ASSERT_NE(keyA, nullptr);
        const QList<keyboardButCustom *> keys = shownkeys::list();
        auto litKeys = [&] {
            int lit = 0;
            for (keyboardButCustom *k : keys)
                lit += k && k->lightColor().alpha() > 0;
            return lit;
        };

        const struct
        {
            const char *button;
            int type;
            const char *shot;
        } effects[] = {{"toolButton_Reactive", 6, "keylight-reactive"},
                       {"toolButton_Ripple", 8, "keylight-ripple"}};
        for (const auto &e : effects) {
            SCOPED_TRACE(e.button);
            ASSERT_TRUE(clickShown(named<QAbstractButton>(lights, e.button)));
            ASSERT_TRUE(QTest::qWaitFor([&] { return engine->keyboardLightConfig().ledType == e.type; },
                                        testenv::kMustHappenMs));
            // Untouched, the keyboard stays dark.
            ASSERT_TRUE(QTest::qWaitFor([&] { return litKeys() == 0; }, testenv::kMustHappenMs));
            const QRgb dark = shownAt(window, keyA);

            XTestFakeKeyEvent(dpy, kXKeyA, True, CurrentTime);
            XTestFakeKeyEvent(dpy, kXKeyA, False, CurrentTime);
            XSync(dpy, False);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return keyA->lightColor().alpha() > 0; }, testenv::kMustHappenMs))
                << "the pressed key never lit";
            EXPECT_LT(litKeys(), keys.size() / 4) << "the light starts at the pressed key";
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return shownAt(window, keyA) != dark; }, testenv::kMustHappenMs))
                << "the screen never showed the light";
            window.screen()
                ->grabWindow(window.winId())
                .save(QStringLiteral(TL_SHOT_DIR "/%1.png").arg(QLatin1String(e.shot)));
        }
    }
    XCloseDisplay(dpy);
}

} // namespace
