// Right to left (Arabic, chosen in the settings dialog): the buttons with an icon show icon and
// text as a mirror of left to right, centred, and the device list's handle sits on the list's
// inner edge, on the right side of the window, and goes to the window's right border with the
// list hidden.
#include "dmainwidget.h"
#include "languagechoice.h"
#include "simulatedwindow.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Where the button's label (its icon and text) is drawn: the first and last column, inside the
// border, that differs from the button's own background.
std::pair<int, int> labelColumns(QPushButton *button)
{
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int inset = 5;
    const QColor background = image.pixelColor(inset, image.height() / 2);
    int first = -1;
    int last = -1;
    for (int x = inset; x < image.width() - inset; ++x) {
        for (int y = inset; y < image.height() - inset; ++y) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) >
                90) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

TEST(RightToLeft, IconButtonsAndTheDeviceListHandleAreMirrored)
{
    installCatalogues();
    // A keyboard with a performance tab.
    {
        SimulatedMainWindow sim("TL87");
        DMainWidget &window = sim.window();
        window.resize(1280, 715);
        window.show();
        DDevicePage *page = nullptr;
        std::shared_ptr<SimOnboardMemory> memory;
        ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));
        ASSERT_NO_FATAL_FAILURE(chooseLanguage(window, QStringLiteral("العربية")));
        ASSERT_EQ(window.layoutDirection(), Qt::RightToLeft);

        const struct
        {
            const char *tab;
            const char *button;
        } buttons[] = {{"toolButton_CustomKey", "pushButton_Download"},
                       {"toolButton_CustomKey", "pushButton_Reset"},
                       {"toolButton_Performance", "pushButton_keyboardProperties"}};
        for (const auto &b : buttons) {
            SCOPED_TRACE(b.button);
            ASSERT_TRUE(clickShown(named<QToolButton>(page, b.tab)));
            auto *button = named<QPushButton>(page, b.button);
            ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, testenv::kMustHappenMs));
            ASSERT_FALSE(button->icon().isNull());
            const auto [first, last] = labelColumns(button);
            ASSERT_GE(first, 0) << "nothing drawn";
            // Centred as left to right centres it, not against a border.
            const int margin = 3;
            EXPECT_LE(std::abs((first + last) / 2 - button->width() / 2), margin)
                << "label from " << first << " to " << last << " in " << button->width();
            button->grab().save(QStringLiteral(TL_SHOT_DIR "/rtl-%1.png").arg(QLatin1String(b.button)));
        }

        // The handle on the list's inner edge, which right to left is its left edge.
        auto *handle = named<QPushButton>(&window, "pushButton_ListToggle");
        auto *list = named<QFrame>(page, "frame_left");
        ASSERT_TRUE(list->isVisible());
        const int innerEdge = list->mapTo(&window, QPoint(0, 0)).x();
        EXPECT_GT(innerEdge, window.width() / 2) << "the list is on the right";
        EXPECT_LE(std::abs(handle->geometry().center().x() - innerEdge), 15)
            << "handle at " << handle->geometry().center().x() << ", list edge at " << innerEdge;
        window.grab().save(QStringLiteral(TL_SHOT_DIR "/rtl-device-list-handle.png"));
        ASSERT_TRUE(clickShown(handle));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, testenv::kMustHappenMs));
        EXPECT_GE(handle->geometry().left(), window.width() - 20) << "at the window's right border";
        window.grab().save(QStringLiteral(TL_SHOT_DIR "/rtl-device-list-hidden.png"));
        ASSERT_TRUE(clickShown(handle));

        // Left to right again, the handle is back on the left.
        ASSERT_NO_FATAL_FAILURE(chooseLanguage(window, QStringLiteral("English")));
        ASSERT_EQ(window.layoutDirection(), Qt::LeftToRight);
        // Once the window is laid out again.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const int leftEdge = list->mapTo(&window, QPoint(list->width(), 0)).x();
                return leftEdge < window.width() / 2 &&
                       std::abs(handle->geometry().center().x() - leftEdge) <= 15;
            },
            testenv::kMustHappenMs))
            << "handle at " << handle->geometry().center().x();
    }
}

} // namespace
