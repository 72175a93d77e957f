#include "dkeycalibrationexplaindia.h"
#include "dsensitivityshowwidget.h"
#include "testenv.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A scale laid out in width x height with n segments and a 38 px column.
struct Scale
{
    Scale(int width, int height, int n)
    {
        w.resize(width, height);
        w.setWidgetSize(width, height);
        w.setSegmentCount(n);
        w.setBarWidth(38);
        w.setColors(QColor(92, 92, 126), QColor(255, 143, 31), QColor(255, 143, 31), QColor(26, 27, 49));
    }
    int pressAt(int y)
    {
        // The scale takes presses where the user sees it.
        if (!w.isVisible()) {
            w.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&w, testenv::kMustHappenMs));
        }
        QSignalSpy spy(&w, &DSensitivityShowWidget::sigCurrentStrengthNumBack);
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(w.width() / 2, y));
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(w.width() / 2, y));
        return w.markerCount();
    }
    QImage image() { return w.grab().toImage(); }
    DSensitivityShowWidget w;
};

TEST(TravelScale, MarkerSnapsToTheNearestTickAndReportsOnChangeOnly)
{
    Scale s(100, 140, 41); // segment 1 px, pitch 3: ticks 8, 11, ..., 125
    QSignalSpy reports(&s.w, &DSensitivityShowWidget::sigCurrentStrengthNumBack);
    s.w.setCenterMarker(20);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.at(0), (QList<QVariant>{1, 20}));
    s.w.setCenterMarker(20);
    s.w.repaint();
    s.w.setColors(QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), QColor(10, 11, 12));
    s.w.repaint();
    EXPECT_EQ(reports.size(), 1) << "placing it again or repainting reports nothing";

    const struct
    {
        int y, count;
    } presses[] = {{0, 1}, {8, 1}, {9, 1}, {10, 2}, {65, 20}, {66, 20}, {125, 40}, {139, 40}};
    for (const auto &p : presses)
        EXPECT_EQ(s.pressAt(p.y), p.count) << "y " << p.y;

    Scale even(100, 88, 11); // pitch 8: ticks 13, 21, ...; 17 lies halfway
    EXPECT_EQ(even.pressAt(17), 2) << "a tie goes to the deeper tick";
}

TEST(TravelScale, LiveFillDarkensDownwardsAndIsDrawnOnlyWhenShown)
{
    Scale s(100, 410, 41); // segment 8 px, pitch 10
    s.w.setLiveTravel(5);
    const int x = 50;
    auto segmentColour = [&](const QImage &img, int i) { return img.pixelColor(x, 5 + i * 10 + 4); };
    QImage img = s.image();
    const QColor expected[] = {
        {255, 143, 31}, {252, 142, 31}, {249, 141, 31}, {246, 140, 31}, {243, 139, 31}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(segmentColour(img, i), expected[i]) << "segment " << i;
    EXPECT_EQ(segmentColour(img, 5), QColor(92, 92, 126));

    s.w.setLiveTravelShown(false);
    EXPECT_EQ(segmentColour(s.image(), 0), QColor(92, 92, 126));

    s.w.setLiveTravelShown(true);
    s.w.setLiveTravel(500); // deeper than the scale: the scale is full, colours stay valid
    img = s.image();
    EXPECT_TRUE(segmentColour(img, 39).isValid());
    EXPECT_NE(segmentColour(img, 39), QColor(92, 92, 126));
}

TEST(TravelScale, WithoutTicksNothingIsAddressedOrReported)
{
    for (int n : {0, 1, -3}) {
        SCOPED_TRACE(n);
        Scale s(100, 140, n);
        QSignalSpy reports(&s.w, &DSensitivityShowWidget::sigCurrentStrengthNumBack);
        s.w.setCenterMarker(1);
        s.w.setLiveTravel(3);
        s.image();
        EXPECT_EQ(s.pressAt(50), 0);
        EXPECT_TRUE(reports.isEmpty());
    }
    Scale s(100, 140, 41);
    QSignalSpy reports(&s.w, &DSensitivityShowWidget::sigCurrentStrengthNumBack);
    for (int count : {0, -1, 41, 1000})
        s.w.setCenterMarker(count);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(s.w.markerCount(), 0);
}

TEST(TravelScale, ArrowPageHomeAndEndKeysMoveTheMarkerAndAScreenReaderReadsASlider)
{
    Scale s(100, 410, 41); // ticks for counts 1 .. 40
    s.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.w, testenv::kMustHappenMs));
    EXPECT_EQ(s.w.focusPolicy() & Qt::TabFocus, Qt::TabFocus) << "Tab reaches the scale";
    s.w.setCenterMarker(20);
    QSignalSpy reports(&s.w, &DSensitivityShowWidget::sigCurrentStrengthNumBack);
    const struct
    {
        Qt::Key key;
        int count;
    } keys[] = {{Qt::Key_Down, 21},     {Qt::Key_Right, 22},  {Qt::Key_Up, 21},  {Qt::Key_Left, 20},
                {Qt::Key_PageDown, 24}, {Qt::Key_PageUp, 20}, {Qt::Key_End, 40}, {Qt::Key_Down, 40},
                {Qt::Key_Home, 1},      {Qt::Key_Up, 1}};
    for (const auto &k : keys) {
        QTest::keyClick(&s.w, k.key);
        EXPECT_EQ(s.w.markerCount(), k.count) << "after key " << k.key;
    }
    // Each move reported once; a key at the end of the scale reports nothing.
    EXPECT_EQ(reports.size(), 8);
    EXPECT_EQ(reports.last(), (QList<QVariant>{1, 1}));

    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&s.w);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Slider);
    QAccessibleValueInterface *value = a->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 1);
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 40);
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("0.1mm"));
    value->setCurrentValue(25);
    EXPECT_EQ(s.w.markerCount(), 25);
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("2.5mm"));
}

double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The marker's outline stands out by 3:1 from the segment above and below it, on the plain track
// and on a track filled with the theme's accent, in each theme's colours.
TEST(TravelScale, MarkerStandsOutFromThePlainAndTheFilledTrackInEveryTheme)
{
    const struct
    {
        const char *theme;
        QColor segment, accent, label, column;
    } themes[] = {
        {"Black", {52, 52, 86}, {255, 143, 31}, {255, 143, 31}, {26, 27, 49}},
        {"Light", {200, 200, 200}, {255, 143, 31}, {148, 74, 0}, {230, 230, 230}},
        {"Blue", {65, 105, 225}, {0, 128, 255}, {0, 17, 87}, {90, 139, 227}},
        {"Pink", {240, 65, 240}, {235, 0, 235}, {98, 10, 98}, {255, 90, 255}},
        {"Other", {52, 52, 86}, {255, 143, 31}, {255, 143, 31}, {26, 27, 49}},
    };
    for (const auto &t : themes) {
        for (const int fill : {0, 20, 40}) {
            for (const int at : {1, 20, 39}) {
                SCOPED_TRACE(testing::Message() << t.theme << ", filled " << fill << ", marker at " << at);
                Scale s(100, 410, 41); // pitch 10: the segments around a tick lie 5 px above and below it
                s.w.setColors(t.segment, t.accent, t.label, t.column);
                s.w.setLiveTravel(fill);
                s.w.setCenterMarker(at);
                const QImage img = s.image();
                const QRect handle = s.w.markerRect();
                const QRgb edge = img.pixel(handle.left() + 1, handle.center().y());
                const int trackX = 50 - 19 + 3; // on the track, clear of the round handle
                for (const int dy : {-5, 5}) {
                    const QRgb ground = img.pixel(trackX, handle.center().y() + dy);
                    EXPECT_GE(contrast(edge, ground), 3.0)
                        << QColor(edge).name().toStdString() << " on " << QColor(ground).name().toStdString();
                }
                // The line across the track marks the point on the whole width of the column.
                EXPECT_EQ(img.pixel(trackX, handle.center().y()), edge);
            }
        }
    }
}

TEST(CalibrationExplanation, TypesPickTheirPageAndTexts)
{
    const struct
    {
        int type;
        const char *page;
        QStringList texts; // label_1.. of the page, in order
    } cases[] = {
        {0,
         "page_1",
         {"1.Into key calibration mode first;", "2.Select one key;", "3.Clicked \"Start calibration\";",
          "4.Press the selected key;", "5.Return key calibration results;"}},
        {2, "page_3", {"Set the required press key duration for triggering."}},
        {3,
         "page_4",
         {"When all keys calibration is enabled, please press all keys to complete the calibration."}},
        {7, "page_2", {"Explain"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        QWidget parent;
        DKeyCalibrationExplainDia dia(c.type, &parent);
        auto *stack = dia.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        ASSERT_TRUE(stack);
        ASSERT_EQ(stack->count(), 4);
        EXPECT_EQ(stack->currentWidget()->objectName(), QLatin1String(c.page));
        QStringList shown;
        for (QLabel *l : stack->currentWidget()->findChildren<QLabel *>())
            shown << l->text();
        EXPECT_EQ(shown, c.texts);
    }
}

} // namespace
