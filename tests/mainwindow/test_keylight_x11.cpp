// Key-reactive light in the main window as the program starts, on a real X server: the user picks
// the effect on the lighting tab and types on the keyboard (a key injected through XTest, as a
// keyboard would produce it); the pressed key lights up in the preview. No key-assignment page
// beyond the one shown at start is opened first.
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dkeyfunctionpage.h"
#include "dlightsconfigpage.h"
#include "dmainwidget.h"
#include "hiddevicejoinframe.h"
#include "hiddevicemanager.h"
#include "keyboardbutcustom.h"
#include "keylightlayer.h"
#include "lightdealmain.h"
#include "shownkeys.h"
#include "simulatedwindow.h"
#include "testenv.h"
#include "windowclicks.h"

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

// The user opens the shown keyboard's lighting tab: its page, once shown, or null.
DLightsConfigPage *openLightingTab(DDevicePage *page)
{
    if (!clickShown(named<QAbstractButton>(page, "toolButton_LightConfig")))
        return nullptr;
    auto *lights = page->findChild<DLightsConfigPage *>();
    if (!lights || !QTest::qWaitFor([&] { return lights->isVisible(); }, testenv::kMustHappenMs))
        return nullptr;
    return lights;
}

TEST(MainWindowKeyLight, ATypedKeyLightsUpInThePreview)
{
    Display *dpy = XOpenDisplay(nullptr);
    ASSERT_NE(dpy, nullptr) << "no X server: run under Xvfb";
    {
        SimulatedMainWindow sim("TL87");
        // The firmware update the program offers by itself on this first start is met first: it
        // would otherwise come up over the preview and take the typed key.
        ASSERT_TRUE(sim.open());
        DMainWidget &window = sim.window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kMustHappenMs));
        DDevicePage *page = sim.page;
        EXPECT_EQ(page->findChild<DKeyFunctionPage *>(QStringLiteral("DChangeKeyPage")), nullptr);
        EXPECT_EQ(page->findChild<DKeyFunctionPage *>(QStringLiteral("DKeyCombinationPage")), nullptr);

        DLightsConfigPage *lights = openLightingTab(page);
        ASSERT_NE(lights, nullptr);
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

// The X pointer at `at` of `widget`, with the left button down or up as given (null: moved only).
void pointer(Display *dpy, QWidget *widget, QPoint at, const bool *down = nullptr)
{
    const QPoint g = widget->mapToGlobal(at);
    XTestFakeMotionEvent(dpy, -1, g.x(), g.y(), CurrentTime);
    if (down)
        XTestFakeButtonEvent(dpy, 1, *down ? True : False, CurrentTime);
    XSync(dpy, False);
}

// On the lighting tab's own colours, the lit keys are shown by the light layer; a band dragged with
// the pointer over four of them is drawn over the lights while the button is held, and selects
// those keys when it is let go.
TEST(MainWindowKeyLight, ABandDraggedWithThePointerShowsOverTheLightsAndSelectsItsKeys)
{
    Display *dpy = XOpenDisplay(nullptr);
    ASSERT_NE(dpy, nullptr) << "no X server: run under Xvfb";
    {
        SimulatedMainWindow sim("TL104");
        ASSERT_TRUE(sim.open());
        DMainWidget &window = sim.window();
        DDevicePage *page = sim.page;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kMustHappenMs));
        DLightsConfigPage *lights = openLightingTab(page);
        ASSERT_NE(lights, nullptr);
        ASSERT_TRUE(clickShown(named<QAbstractButton>(lights, "toolButton_CustomLed")));
        auto *layer = page->findChild<keyLightLayer *>();
        auto *view = page->findChild<hidDeviceJoinFrame *>();
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return layer->isVisible(); }, testenv::kMustHappenMs))
            << "the lights are not shown by their layer";
        const QList<keyboardButCustom *> keys = shownkeys::list();
        ASSERT_EQ(keys.size(), 132);
        keyboardButCustom *q = keys.at(2 * 22 + 1);
        keyboardButCustom *r = keys.at(2 * 22 + 4);
        const QPoint from = q->mapTo(&window, QPoint(-3, -3));
        const QPoint to = r->mapTo(&window, QPoint(3, 3));
        // The band holds the keys' top left corners: inside it, halfway; far from it, the middle of
        // the space bar.
        const QPoint inside = (from + to) / 2;
        keyboardButCustom *space = nullptr;
        for (keyboardButCustom *k : keys)
            space = k && k->isVisible() && k->width() > 4 * q->width() ? k : space;
        ASSERT_NE(space, nullptr);
        const QPoint outside = space->mapTo(&window, space->rect().center());
        auto shown = [&](QPoint at) {
            return window.screen()->grabWindow(window.winId(), at.x(), at.y(), 1, 1).toImage().pixel(0, 0);
        };
        const QRgb insideBefore = shown(inside);
        const QRgb outsideBefore = shown(outside);

        const bool down = true;
        const bool up = false;
        pointer(dpy, &window, from);
        pointer(dpy, &window, from, &down);
        pointer(dpy, &window, (from + to) / 2);
        pointer(dpy, &window, to);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown(inside) != insideBefore; }, testenv::kMustHappenMs))
            << "the band was not seen over the lights";
        EXPECT_EQ(shown(outside), outsideBefore) << "the screen changed outside the band";
        pointer(dpy, &window, to, &up);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return view->dragSelectedKeys().size() == 4; }, testenv::kMustHappenMs))
            << view->dragSelectedKeys().size() << " keys selected";
    }
    XCloseDisplay(dpy);
}

} // namespace
