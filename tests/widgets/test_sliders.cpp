#include "myslider.h"
#include "slidercustomwidget.h"
#include "stablefonts.h"
#include "testenv.h"

#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

struct PressCase
{
    int minimum;
    int maximum;
    int value;
    int left;
    int right;
    int edge;   // -1: measured from the handle's left edge, +1: from its right edge
    int beyond; // pixels beyond that edge
    bool handled;
};

class MySliderPress : public testing::TestWithParam<PressCase>
{
};

// A handled press takes hold of the handle, as a press on it does; an ignored press leaves no
// trace at all. The window is measured from the handle as drawn, wherever the value puts it.
TEST_P(MySliderPress, OnlyPressesNearTheDrawnHandleCount)
{
    const PressCase &c = GetParam();
    // Shown first: the value is the one its page would give a shown slider.
    MySlider slider;
    slider.setFixedSize(300, 24);
    slider.show();
    slider.setRange(c.minimum, c.maximum);
    slider.setValue(c.value);
    slider.setPressTolerance(c.left, c.right);
    const QRect handle = slider.handleRect();
    const int x = c.edge < 0 ? handle.left() - c.beyond : handle.right() + c.beyond;
    ASSERT_GE(x, 0);
    ASSERT_LT(x, slider.width());
    QSignalSpy pressed(&slider, &QAbstractSlider::sliderPressed);
    QSignalSpy action(&slider, &QAbstractSlider::actionTriggered);
    QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 12));
    EXPECT_EQ(slider.isSliderDown(), c.handled) << "x " << x;
    EXPECT_EQ(action.count() + changed.count(), 0) << "a press never pages";
    EXPECT_EQ(pressed.count(), c.handled ? 1 : 0);
    // Either way a press never moves the value by itself.
    EXPECT_EQ(slider.value(), c.value);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 12));
    EXPECT_EQ(slider.value(), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MySliderPress,
    testing::Values(
        // Range 1..20 in the middle: 10 left, 5 right of the handle.
        PressCase{1, 20, 10, 10, 5, -1, 10, true}, PressCase{1, 20, 10, 10, 5, -1, 11, false},
        PressCase{1, 20, 10, 10, 5, +1, 5, true}, PressCase{1, 20, 10, 10, 5, +1, 6, false},
        PressCase{1, 20, 10, 10, 5, -1, -3, true}, // on the handle itself
        // Range 15..100 at its minimum: 15 right of the handle.
        PressCase{15, 100, 15, 11, 15, +1, 15, true}, PressCase{15, 100, 15, 11, 15, +1, 16, false},
        // Range 1..36 at its maximum, where the old integer anchor lay far left of the handle.
        PressCase{1, 36, 36, 10, 4, -1, 10, true}, PressCase{1, 36, 36, 10, 4, -1, 11, false},
        PressCase{1, 36, 30, 10, 4, +1, 4, true}, PressCase{1, 36, 30, 10, 4, +1, 5, false}));

// An empty range must not divide by zero: the handle then sits at the left edge.
TEST(MySlider, EmptyRangeAnchorsAtTheLeftEdge)
{
    for (int at : {0, 5}) {
        MySlider slider;
        slider.setFixedSize(300, 24);
        slider.show();
        slider.setRange(at, at);
        EXPECT_EQ(slider.handleRect().left(), 0);
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(3, 12));
        QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(3, 12));
        EXPECT_EQ(slider.value(), slider.minimum());
    }
}

// Every value of the travel range: a press on the middle of the handle as drawn takes hold of it.
TEST(MySlider, ThePressFollowsTheHandleOverTheWholeRange)
{
    MySlider slider;
    slider.setFixedSize(300, 24);
    slider.show();
    slider.setRange(1, 36);
    slider.setPressTolerance(10, 4);
    for (int value = 1; value <= 36; ++value) {
        slider.setValue(value);
        const QPoint centre = slider.handleRect().center();
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, centre);
        EXPECT_TRUE(slider.isSliderDown()) << "value " << value << " handle at " << centre.x();
        QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, centre);
        EXPECT_EQ(slider.value(), value);
    }
}

// A value is committed once at a drag's release and at once for each key that moves the handle;
// a key that cannot move it commits nothing.
TEST(MySlider, KeysAndReleasesCommitTheValue)
{
    MySlider slider;
    slider.show();
    slider.setRange(1, 20);
    slider.setValue(10);
    QSignalSpy committed(&slider, &MySlider::valueCommitted);
    const struct
    {
        Qt::Key key;
        int value;
        bool commits;
    } keys[] = {{Qt::Key_Right, 11, true},    {Qt::Key_Left, 10, true}, {Qt::Key_PageUp, 20, true},
                {Qt::Key_End, 20, false},     {Qt::Key_Home, 1, true},  {Qt::Key_Home, 1, false},
                {Qt::Key_PageDown, 1, false}, {Qt::Key_Up, 2, true}};
    for (const auto &k : keys) {
        committed.clear();
        QTest::keyClick(&slider, k.key);
        EXPECT_EQ(slider.value(), k.value) << k.key;
        ASSERT_EQ(committed.count(), k.commits ? 1 : 0) << k.key;
        if (k.commits) {
            EXPECT_EQ(committed.first().first().toInt(), k.value);
        }
    }
    committed.clear();
    slider.setSliderDown(true);
    slider.setValue(7);
    EXPECT_EQ(committed.count(), 0) << "not while the handle is held";
    slider.setSliderDown(false);
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.first().first().toInt(), 7);
}

// Exposes the style option so the test can find the handle the style draws.
class ProbeSlider : public MySlider
{
public:
    QRect handleRect()
    {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    }
};

TEST(MySlider, DragFromTheHandleStillWorks)
{
    ProbeSlider slider;
    slider.setFixedSize(300, 24);
    slider.show();
    slider.setRange(1, 20);
    slider.setValue(10);
    const QPoint handle = slider.handleRect().center();
    ASSERT_GE(handle.x(), 140);
    ASSERT_LE(handle.x(), 155);
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, handle);
    ASSERT_TRUE(slider.isSliderDown());
    QMouseEvent drag(QEvent::MouseMove, QPointF(handle + QPoint(60, 0)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &drag);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, handle + QPoint(60, 0));
    EXPECT_GT(slider.value(), 10);
}

TEST(MySlider, WheelIsSwallowed)
{
    MySlider slider;
    slider.show();
    slider.setRange(1, 20);
    slider.setValue(10);
    QWheelEvent wheel(QPointF(50, 10), QPointF(50, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&slider, &wheel);
    EXPECT_EQ(slider.value(), 10);
    EXPECT_TRUE(wheel.isAccepted());
}

struct StepCase
{
    QSize size;
    int margin;
    int steps;
    std::vector<int> ticks;
    int endX;
    int grooveY;
    int handleY;
};

class StepLayout : public testing::TestWithParam<StepCase>
{
};

TEST_P(StepLayout, TicksAndGrooveEnd)
{
    const StepCase &c = GetParam();
    sliderCustomWidget slider;
    slider.setMargin(c.margin);
    slider.setWidgetSize(c.size.width(), c.size.height());
    slider.setStepCount(c.steps);
    EXPECT_EQ(slider.size(), c.size);
    EXPECT_EQ(slider.tickPositions(), QVector<int>(c.ticks.begin(), c.ticks.end()));
    EXPECT_EQ(slider.endX(), c.endX);
    EXPECT_EQ(slider.grooveY(), c.grooveY);
    EXPECT_EQ(slider.handleY(), c.handleY);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StepLayout,
                         testing::Values(StepCase{{140, 40}, 6, 5, {6, 31, 56, 81, 106, 131}, 131, 20, 19},
                                         StepCase{{130, 30}, 10, 5, {10, 32, 54, 76, 98, 120}, 120, 15, 14},
                                         StepCase{{100, 20}, 10, 3, {10, 36, 62, 88}, 88, 10, 9},
                                         StepCase{{200, 40}, 0, 4, {0, 50, 100, 150, 200}, 200, 20, 19}));

TEST(sliderCustomWidget, DefaultsBeforeSetup)
{
    sliderCustomWidget slider;
    EXPECT_EQ(slider.size(), QSize(130, 30));
    EXPECT_TRUE(slider.tickPositions().isEmpty());
    EXPECT_EQ(slider.endX(), 120);
    EXPECT_EQ(slider.handleX(), 10);
    EXPECT_EQ(slider.grooveY(), 15);
    EXPECT_EQ(slider.handleY(), 14);
}

TEST(sliderCustomWidget, ZeroOrNegativeStepCountChangesNothing)
{
    sliderCustomWidget slider;
    slider.setMargin(6);
    slider.setWidgetSize(140, 40);
    slider.setStepCount(5);
    for (int bad : {0, -3}) {
        slider.setStepCount(bad);
        EXPECT_EQ(slider.stepCount(), 5);
        EXPECT_EQ(slider.tickPositions().size(), 6);
        EXPECT_EQ(slider.endX(), 131);
    }
    slider.setCurrentPosition(2);
    EXPECT_EQ(slider.handleX(), 56);
}

struct ClickCase
{
    int start; // handle index before the press
    int x;
    int handleX;
    int emitted; // -1: nothing
};

class StepPress : public testing::TestWithParam<ClickCase>
{
};

TEST_P(StepPress, SnapsToANearTickOrStepsTowardsThePress)
{
    const ClickCase &c = GetParam();
    sliderCustomWidget slider; // ticks 6, 31, 56, 81, 106, 131
    slider.setMargin(6);
    slider.setWidgetSize(140, 40);
    slider.setStepCount(5);
    slider.setCurrentPosition(c.start);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider, testenv::kMustHappenMs));
    QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(c.x, 20));
    EXPECT_EQ(slider.handleX(), c.handleX);
    if (c.emitted < 0) {
        EXPECT_EQ(spy.count(), 0);
    } else {
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toInt(), c.emitted);
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, StepPress,
                         testing::Values(ClickCase{2, 70, 81, 3},    // right of the handle: one step
                                         ClickCase{2, 135, 131, 5},  // within 4 of the last tick
                                         ClickCase{2, 127, 131, 5},  // 4 left of it
                                         ClickCase{2, 126, 81, 3},   // 5 away: one step only
                                         ClickCase{2, 40, 31, 1},    // left of the handle: one step
                                         ClickCase{2, 56, 56, 2},    // on the current tick: emitted again
                                         ClickCase{0, 2, 6, 0},      // near the first tick
                                         ClickCase{5, 139, 131, -1}, // past the last tick: nowhere to go
                                         ClickCase{0, 20, 31, 1}));

TEST(sliderCustomWidget, PressExactlyOnAnOffTickHandleDoesNothing)
{
    sliderCustomWidget slider; // the handle stays at 10 until a position is set
    slider.setMargin(20);
    slider.setWidgetSize(140, 40);
    slider.setStepCount(2); // ticks 20, 70, 120
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider, testenv::kMustHappenMs));
    QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    EXPECT_EQ(slider.handleX(), 10);
    EXPECT_EQ(spy.count(), 0);
}

TEST(sliderCustomWidget, DragSnapsOnlyNearTicksAndRepeats)
{
    sliderCustomWidget slider;
    slider.setMargin(6);
    slider.setWidgetSize(140, 40);
    slider.setStepCount(5);
    slider.setCurrentPosition(0);
    QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
    auto move = [&](int x, Qt::MouseButtons buttons) {
        QMouseEvent e(QEvent::MouseMove, QPointF(x, 20), Qt::NoButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &e);
    };
    move(43, Qt::LeftButton); // between ticks: stays
    EXPECT_EQ(slider.handleX(), 6);
    EXPECT_EQ(spy.count(), 0);
    move(53, Qt::LeftButton);
    EXPECT_EQ(slider.handleX(), 56);
    move(57, Qt::LeftButton); // same tick again: signalled again
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 2);
    move(81, Qt::NoButton); // no button held: ignored
    EXPECT_EQ(slider.handleX(), 56);
    EXPECT_EQ(spy.count(), 2);
}

TEST(sliderCustomWidget, WheelGoesOnToTheParent)
{
    sliderCustomWidget slider;
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider, testenv::kMustHappenMs));
    QWheelEvent wheel(QPointF(50, 10), QPointF(50, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&slider, &wheel);
    EXPECT_FALSE(wheel.isAccepted());
}

TEST(sliderCustomWidget, PaintsGrooveTicksAndHandle)
{
    sliderCustomWidget slider;
    slider.setMargin(6);
    slider.setWidgetSize(140, 40);
    slider.setStepCount(5);
    slider.setCurrentPosition(2);
    slider.setGrooveColor(QColor(0, 0, 255));
    slider.setTickColor(QColor(0, 255, 0));
    slider.setHandleColor(QColor(255, 0, 0));
    const QImage image = slider.grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 20).rgb(), QColor(0, 0, 255).rgb()); // groove
    EXPECT_EQ(image.pixelColor(81, 18).rgb(), QColor(0, 255, 0).rgb()); // tick above the groove
    const QColor centre = image.pixelColor(56, 19);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 60);
    EXPECT_NE(image.pixelColor(136, 20).rgb(), QColor(0, 0, 255).rgb()); // past the groove end
}

} // namespace
