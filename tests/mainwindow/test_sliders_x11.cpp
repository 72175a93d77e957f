// The three travel and time sliders as a user moves them on a real X server: reached from a fresh
// main window over a simulated TL68HE, put at their minimum, middle or maximum with the keys, then
// dragged with the mouse (XTest). The moved value is where the page keeps it: the advanced-key
// store for the DKS travel and the mod-tap hold time, the keyboard for the quick-trigger travel.
#include "dallkeysshowpage.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dmainwidget.h"
#include "dragshowarea.h"
#include "dseniorkeyspage.h"
#include "dstrokeconfigview.h"
#include "dtriggersettingpage.h"
#include "dupdatefirmwaredia.h"
#include "hiddevicemanager.h"
#include "keyboardbutcustom.h"
#include "myslider.h"
#include "seniorkeystore.h"
#include "shownkeys.h"
#include "simulatedwindow.h"
#include "testenv.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// Named before X11's headers make KeyPress a macro.
constexpr QEvent::Type kKeyPress = QEvent::KeyPress;

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// Counts what the X server delivered to a widget, so that the test waits for its own input to
// arrive instead of sleeping.
class MouseSeen : public QObject
{
public:
    explicit MouseSeen(QWidget *w) : QObject(w)
    {
        w->installEventFilter(this);
        // Moves without a button reach the widget only when it tracks the mouse; the slider
        // ignores them either way.
        w->setMouseTracking(true);
    }
    int presses = 0;
    int releases = 0;
    QPoint lastMove{-1, -1};
    int keys = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        // A press soon after a click, near where it was, comes as a double click; the slider takes
        // it as a press.
        case QEvent::MouseButtonDblClick:
            ++presses;
            break;
        case QEvent::MouseButtonRelease:
            ++releases;
            break;
        case QEvent::MouseMove:
            lastMove = static_cast<QMouseEvent *>(e)->pos();
            break;
        default:
            keys += e->type() == kKeyPress ? 1 : 0;
            break;
        }
        return false;
    }
};

// The mouse and keyboard of the X server, driven through XTest.
class XInput
{
public:
    XInput() : dpy(XOpenDisplay(nullptr)) {}
    ~XInput()
    {
        if (dpy)
            XCloseDisplay(dpy);
    }
    Display *dpy;

    ::testing::AssertionResult moveTo(QWidget *w, MouseSeen &seen, QPoint local)
    {
        const QPoint g = w->mapToGlobal(local);
        XTestFakeMotionEvent(dpy, -1, g.x(), g.y(), CurrentTime);
        XSync(dpy, False);
        if (!QTest::qWaitFor([&] { return seen.lastMove == local; }, testenv::kMustHappenMs))
            return ::testing::AssertionFailure() << "the move to " << local.x() << " never arrived";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult button(MouseSeen &seen, bool down)
    {
        const int before = down ? seen.presses : seen.releases;
        XTestFakeButtonEvent(dpy, 1, down ? True : False, CurrentTime);
        XSync(dpy, False);
        if (!QTest::qWaitFor([&] { return (down ? seen.presses : seen.releases) > before; },
                             testenv::kMustHappenMs))
            return ::testing::AssertionFailure() << "the button never arrived";
        return ::testing::AssertionSuccess();
    }
    // A press at `from`, a move in steps to `to`, a release there.
    ::testing::AssertionResult drag(QWidget *w, MouseSeen &seen, QPoint from, QPoint to)
    {
        auto r = moveTo(w, seen, from);
        if (!r)
            return r;
        r = button(seen, true);
        const int steps = 6;
        for (int i = 1; r && i <= steps; ++i)
            r = moveTo(w, seen, from + (to - from) * i / steps);
        if (r)
            return button(seen, false);
        // A button left down keeps the pointer grabbed by whatever took the press, and every later
        // case would see no input at all.
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
        XSync(dpy, False);
        return r;
    }
    ::testing::AssertionResult click(QWidget *w, MouseSeen &seen, QPoint local)
    {
        return drag(w, seen, local, local);
    }
    ::testing::AssertionResult key(MouseSeen &seen, KeySym sym)
    {
        const int before = seen.keys;
        const KeyCode code = XKeysymToKeycode(dpy, sym);
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        XSync(dpy, False);
        if (!QTest::qWaitFor([&] { return seen.keys > before; }, testenv::kMustHappenMs))
            return ::testing::AssertionFailure() << "the key never reached the slider";
        return ::testing::AssertionSuccess();
    }
};

enum class Place
{
    Minimum,
    Middle,
    Maximum
};

struct SliderCase
{
    const char *name;
    const char *slider;
    int minimum;
    int maximum;
    Place place;
};

std::ostream &operator<<(std::ostream &os, const SliderCase &c)
{
    return os << c.name << "/" << int(c.place);
}

class SliderFlow : public ::testing::TestWithParam<SliderCase>
{
protected:
    void SetUp() override
    {
        ASSERT_NE(x.dpy, nullptr) << "no X server: run under Xvfb";
        sim = std::make_unique<SimulatedMainWindow>("TL68HE");
        window = &sim->window();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, testenv::kMustHappenMs));
        ASSERT_TRUE(waitForSimulatedKeyboard(*window, &page, &memory));
        // A first start offers a firmware update by itself; the user closes the offer first.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window->updateDialog() != nullptr; }, testenv::kMustHappenMs));
        QPointer<QWidget> offer = window->updateDialog();
        ASSERT_TRUE(clickShown(named<QAbstractButton>(offer, "pushButton_Close")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return offer.isNull(); }, testenv::kMustHappenMs));
        // Each case starts with no advanced key stored.
        QList<SeniorKeyInfoStu> records;
        ASSERT_TRUE(SeniorKeyStore::current().readAll(&records));
        for (const SeniorKeyInfoStu &r : records)
            ASSERT_TRUE(SeniorKeyStore::current().remove(r.type, r.index));
    }
    void TearDown() override { sim.reset(); }

    // The advanced-keys dialog with a new key of the given type selected.
    DSeniorKeysPage *newAdvancedKey(const char *type)
    {
        EXPECT_TRUE(clickShown(named<QAbstractButton>(page, "toolButton_SeniorKey")));
        auto *dialog = window->findChild<DSeniorKeysPage *>();
        if (!dialog)
            return nullptr;
        // The key picker is built a moment after the dialog opens, and building it reloads the
        // list; the user starts once it is there.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                auto *picker = dialog->findChild<DAllKeysShowPage *>();
                return picker && picker->isVisible();
            },
            testenv::kMustHappenMs));
        EXPECT_TRUE(clickShown(named<QAbstractButton>(dialog, type)));
        EXPECT_TRUE(clickShown(named<QAbstractButton>(dialog, "pushButton_NewCreate")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->hasSelection(); }, testenv::kMustHappenMs));
        return dialog;
    }
    SeniorKeyInfoStu storedKey()
    {
        QList<SeniorKeyInfoStu> records;
        EXPECT_TRUE(SeniorKeyStore::current().readAll(&records));
        EXPECT_EQ(records.size(), 1);
        return records.value(0);
    }

    XInput x;
    std::unique_ptr<SimulatedMainWindow> sim;
    DMainWidget *window = nullptr;
    DDevicePage *page = nullptr;
    std::shared_ptr<SimOnboardMemory> memory;
};

TEST_P(SliderFlow, TheDrawnHandleDragsAndTheValueIsKept)
{
    const SliderCase &c = GetParam();
    MySlider *slider = nullptr;
    // Where the page keeps the value; the trigger tab keeps it for its Apply.
    std::function<int()> stored;
    std::function<void()> apply = [] {};
    DTriggerSettingPage *trigger = nullptr;
    const std::string name = c.name;
    if (name == "DKS travel") {
        DSeniorKeysPage *dialog = newAdvancedKey("radioButton_DKS");
        ASSERT_NE(dialog, nullptr);
        // The travel link under the first column opens the travel pop-up.
        auto *link = named<QLabel>(dialog, "label_Stroke01");
        ASSERT_TRUE(link->isVisible());
        MouseSeen seenLink(link);
        ASSERT_TRUE(x.click(link, seenLink, link->rect().center()));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                auto *view = dialog->findChild<DStrokeConfigView *>();
                return view && view->isVisible();
            },
            testenv::kMustHappenMs));
        slider = named<MySlider>(dialog->findChild<DStrokeConfigView *>(), c.slider);
        stored = [this] { return int(storedKey().stroke[0]); };
    } else if (name == "MT hold") {
        DSeniorKeysPage *dialog = newAdvancedKey("radioButton_MT");
        ASSERT_NE(dialog, nullptr);
        slider = named<MySlider>(dialog, c.slider);
        stored = [this] { return storedKey().ValueTime / 10; };
    } else {
        ASSERT_TRUE(QTest::qWaitFor([] { return DDataManager::getInstance()->keyTravelMax() > 0; },
                                    testenv::kMustHappenMs));
        ASSERT_TRUE(clickShown(named<QAbstractButton>(page, "toolButton_TriggerSetting")));
        trigger = page->findChild<DTriggerSettingPage *>();
        ASSERT_NE(trigger, nullptr);
        ASSERT_TRUE(clickShown(named<QAbstractButton>(trigger, "checkBox_QuickTrigger")));
        slider = named<MySlider>(trigger, c.slider);
        // The user drags a band over the keyboard and applies; the keyboard keeps the travel.
        keyboardButCustom *key = nullptr;
        for (keyboardButCustom *k : shownkeys::list()) {
            if (k && k->indexX() == 2 && k->isVisible() && !key)
                key = k;
        }
        ASSERT_NE(key, nullptr);
        const auto index = static_cast<std::size_t>(key->indexX() * 22 + key->indexY());
        apply = [this, trigger] {
            auto *area = page->findChild<dragShowArea *>();
            ASSERT_NE(area, nullptr);
            QTest::mousePress(area, Qt::LeftButton, {}, QPoint(2, 2));
            QTest::mouseMove(area, QPoint(area->width() / 2, area->height() / 2));
            QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(area->width() - 3, area->height() - 3));
            ASSERT_TRUE(clickShown(named<QAbstractButton>(trigger, "pushButton_TriggerApply")));
        };
        std::shared_ptr<SimKeyboard> kb =
            HidDeviceManager::instance().simulatedBackend()->keyboards().first();
        stored = [kb, index] { return int(kb->state().keyTriggers[index][3]); };
    }
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return slider->isVisible(); }, testenv::kMustHappenMs));
    ASSERT_EQ(slider->minimum(), c.minimum);
    ASSERT_EQ(slider->maximum(), c.maximum);
    MouseSeen seen(slider);

    // A click on the handle gives the slider the keys; they put it in place, and what they set is
    // kept as a release keeps it.
    ASSERT_TRUE(x.click(slider, seen, slider->handleRect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return slider->hasFocus(); }, testenv::kMustHappenMs));
    const int middle = (c.minimum + c.maximum) / 2;
    const int target = c.place == Place::Minimum ? c.minimum : c.place == Place::Maximum ? c.maximum : middle;
    ASSERT_TRUE(x.key(seen, XK_Home));
    if (c.place == Place::Maximum) {
        ASSERT_TRUE(x.key(seen, XK_End));
    }
    for (int i = c.minimum; c.place == Place::Middle && i < middle; ++i) {
        ASSERT_TRUE(x.key(seen, XK_Right));
    }
    ASSERT_EQ(slider->value(), target);
    if (!trigger) {
        EXPECT_EQ(stored(), target) << "a value set with the keys is kept";
    }

    // A press 20 px beside the drawn handle, on either side the slider has, moves nothing.
    const QRect handle = slider->handleRect();
    for (int beside : {handle.left() - 20, handle.right() + 20}) {
        if (beside < 0 || beside >= slider->width())
            continue;
        const QPoint from(beside, handle.center().y());
        ASSERT_TRUE(x.drag(slider, seen, from, from + QPoint(beside < handle.left() ? -30 : 30, 0)));
        EXPECT_EQ(slider->value(), target) << "pressed at " << beside;
    }
    if (!trigger) {
        EXPECT_EQ(stored(), target);
    }

    // The drawn handle's centre, dragged 30 px towards the other end.
    const QPoint centre = slider->handleRect().center();
    const int way = c.place == Place::Maximum ? -30 : 30;
    ASSERT_TRUE(x.drag(slider, seen, centre, centre + QPoint(way, 0)));
    const int moved = slider->value();
    if (way > 0) {
        EXPECT_GT(moved, target);
    } else {
        EXPECT_LT(moved, target);
    }
    ASSERT_NO_FATAL_FAILURE(apply());
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored() == moved; }, testenv::kMustHappenMs))
        << "kept " << stored() << ", shown " << moved;
    if (c.place == Place::Middle) {
        window->screen()->grabWindow(0).save(
            QStringLiteral(TL_SHOT_DIR "/slider-dragged-%1.png").arg(QLatin1String(c.slider)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Users, SliderFlow,
    ::testing::Values(
        SliderCase{"DKS travel", "horizontalSlider_StrokeView", 1, 36, Place::Minimum},
        SliderCase{"DKS travel", "horizontalSlider_StrokeView", 1, 36, Place::Middle},
        SliderCase{"DKS travel", "horizontalSlider_StrokeView", 1, 36, Place::Maximum},
        SliderCase{"quick trigger", "horizontalSlider_PressReleaseJourney", 1, 20, Place::Minimum},
        SliderCase{"quick trigger", "horizontalSlider_PressReleaseJourney", 1, 20, Place::Middle},
        SliderCase{"quick trigger", "horizontalSlider_PressReleaseJourney", 1, 20, Place::Maximum},
        SliderCase{"MT hold", "horizontalSlider_HoldDuration", 15, 100, Place::Minimum},
        SliderCase{"MT hold", "horizontalSlider_HoldDuration", 15, 100, Place::Middle},
        SliderCase{"MT hold", "horizontalSlider_HoldDuration", 15, 100, Place::Maximum}));

} // namespace
