// The keyboard focus as a user sees it on a real X server: Tab pressed through the X keyboard
// (XTest) walks the main window's stops, and each stop must look different from how it looks
// unfocused, with a mark that stands 3:1 from what it covers, in the Dark and the Light theme.
#include "contrastcheck.h"
#include "ddatamanager.h"
#include "dmainwidget.h"
#include "simulatedwindow.h"
#include "userclick.h"
#include "windowclicks.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

class KeyboardFocus : public testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(m_display, nullptr);
    }
    void TearDown() override
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    void pressTab()
    {
        const KeyCode code = XKeysymToKeycode(m_display, XK_Tab);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        XSync(m_display, False);
    }

    // The window as the X server shows it, once what Qt has to draw is drawn.
    static QImage onScreen(QWidget &window)
    {
        QCoreApplication::processEvents();
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        const QRect g = window.geometry();
        return QGuiApplication::primaryScreen()->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
    }

    // Pixels around and on `stop` (window coordinates) that changed by 3:1 or more.
    static int markedPixels(const QImage &focused, const QImage &unfocused, const QRect &stop)
    {
        const QRect area = stop.adjusted(-4, -4, 4, 4).intersected(focused.rect());
        int marked = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (contrastcheck::contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3.0)
                    ++marked;
            }
        }
        return marked;
    }

    // Tabs through `window` until the focus comes back to the first stop; one line per stop that
    // shows no 3:1 mark as long as its outline.
    QStringList unmarkedStops(DMainWidget &window, int *stops)
    {
        QStringList problems;
        const QImage unfocused = onScreen(window);
        QWidget *first = nullptr;
        for (int press = 0; press < 40; ++press) {
            QWidget *before = QApplication::focusWidget();
            pressTab();
            if (!QTest::qWaitFor([&] { return QApplication::focusWidget() != before; },
                                 testenv::kMustHappenMs)) {
                problems << QStringLiteral("Tab did not move the focus from %1").arg(describe(before));
                break;
            }
            QWidget *stop = QApplication::focusWidget();
            if (!stop || stop == first)
                break;
            if (!first)
                first = stop;
            if (stop->window() != &window || !stop->isVisible())
                continue;
            ++*stops;
            const QRect r(stop->mapTo(&window, QPoint(0, 0)), stop->size());
            const int marked = markedPixels(onScreen(window), unfocused, r);
            const int outline = 2 * (r.width() + r.height());
            if (marked < outline)
                problems << QStringLiteral("%1: %2 pixels changed by 3:1, an outline needs %3")
                                .arg(describe(stop))
                                .arg(marked)
                                .arg(outline);
        }
        return problems;
    }

    // The window opened as a user meets it: the firmware offer closed, the window active.
    static ::testing::AssertionResult openActive(SimulatedMainWindow &sim)
    {
        DMainWidget &window = sim.window();
        window.move(40, 40);
        if (!sim.open())
            return ::testing::AssertionFailure() << "the window did not open";
        ::testing::AssertionResult closed = closeUpdateDialog(window);
        if (!closed)
            return closed;
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window, testenv::kMustHappenMs))
            return ::testing::AssertionFailure() << "the window did not become active";
        return ::testing::AssertionSuccess();
    }

    static QString describe(const QWidget *w)
    {
        if (!w)
            return QStringLiteral("nothing");
        return QLatin1String(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    }

    Display *m_display = nullptr;
};

TEST_F(KeyboardFocus, EveryTabStopOfTheMainWindowShowsAFocusMarkOfThreeToOne)
{
    const struct
    {
        const char *name;
        int index;
    } themes[] = {{"Dark", 0}, {"Light", 1}, {"Pink", 3}};
    for (const auto &theme : themes) {
        SCOPED_TRACE(theme.name);
        // The theme as the user left it at the last start.
        QSettings(DDataManager::getInstance()->userConfigPath() + QStringLiteral("/QuelmoConfig.ini"),
                  QSettings::IniFormat)
            .setValue(QStringLiteral("Theme/selectThemeIndex"), theme.index);
        SimulatedMainWindow sim("TL68HE");
        DMainWidget &window = sim.window();
        ASSERT_TRUE(openActive(sim));
        // The pointer away from the window: no hover look in the pictures.
        XTestFakeMotionEvent(m_display, -1, 2, 2, CurrentTime);
        XSync(m_display, False);

        int stops = 0;
        const QStringList problems = unmarkedStops(window, &stops);
        EXPECT_GE(stops, 4) << "too few stops to mean anything";
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    }
    QSettings(DDataManager::getInstance()->userConfigPath() + QStringLiteral("/QuelmoConfig.ini"),
              QSettings::IniFormat)
        .setValue(QStringLiteral("Theme/selectThemeIndex"), 0);
}

// Tab pressed on the X keyboard reaches each of the six page tabs, left to right, whichever is
// open, and the handle that hides and shows the device list; Space on a reached tab opens its page.
TEST_F(KeyboardFocus, TabReachesEveryPageTabInOrderAndTheDeviceListHandle)
{
    SimulatedMainWindow sim("TL68HE");
    DMainWidget &window = sim.window();
    ASSERT_TRUE(openActive(sim));

    const QStringList tabs = {
        QStringLiteral("toolButton_CustomKey"),   QStringLiteral("toolButton_TriggerSetting"),
        QStringLiteral("toolButton_SeniorKey"),   QStringLiteral("toolButton_LightConfig"),
        QStringLiteral("toolButton_Performance"), QStringLiteral("toolButton_MacroDialog")};
    // The order a user meets them in, as laid out left to right.
    QList<QWidget *> shown;
    for (const QString &name : tabs) {
        auto *tab = window.findChild<QWidget *>(name);
        ASSERT_NE(tab, nullptr) << name.toStdString();
        ASSERT_TRUE(tab->isVisible()) << name.toStdString();
        shown << tab;
    }
    std::sort(shown.begin(), shown.end(), [&](QWidget *a, QWidget *b) {
        return a->mapTo(&window, QPoint(0, 0)).x() < b->mapTo(&window, QPoint(0, 0)).x();
    });

    // Opens each tab by Tab and Space in turn: the open tab changes, the others stay reachable.
    for (const char *open :
         {"toolButton_TriggerSetting", "toolButton_LightConfig", "toolButton_Performance"}) {
        SCOPED_TRACE(open);
        QList<QWidget *> met;
        QStringList trail; // every stop, for the message
        bool handle = false;
        QWidget *first = nullptr;
        for (int press = 0; press < 80; ++press) {
            QWidget *before = QApplication::focusWidget();
            pressTab();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != before; },
                                        testenv::kMustHappenMs))
                << "Tab did not move the focus from " << describe(before).toStdString();
            QWidget *stop = QApplication::focusWidget();
            if (stop == first)
                break;
            if (!first)
                first = stop;
            trail << describe(stop);
            if (shown.contains(stop) && !met.contains(stop))
                met << stop;
            handle = handle || stop->objectName() == QLatin1String("pushButton_ListToggle");
            if (stop->objectName() == QLatin1String(open)) {
                const KeyCode space = XKeysymToKeycode(m_display, XK_space);
                XTestFakeKeyEvent(m_display, space, True, CurrentTime);
                XTestFakeKeyEvent(m_display, space, False, CurrentTime);
                XSync(m_display, False);
                auto *button = qobject_cast<QAbstractButton *>(stop);
                ASSERT_TRUE(QTest::qWaitFor([&] { return button->isChecked(); }, testenv::kMustHappenMs))
                    << "Space did not open " << open;
            }
        }
        // The walk may begin anywhere in the cycle: it is read from the leftmost tab on.
        const int start = met.indexOf(shown.first());
        if (start > 0)
            std::rotate(met.begin(), met.begin() + start, met.end());
        QStringList metNames, shownNames;
        for (QWidget *w : qAsConst(met))
            metNames << w->objectName();
        for (QWidget *w : qAsConst(shown))
            shownNames << w->objectName();
        EXPECT_EQ(metNames.join(QLatin1Char(' ')).toStdString(),
                  shownNames.join(QLatin1Char(' ')).toStdString())
            << "the tabs met by Tab, in order; the stops:\n"
            << trail.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(handle) << "Tab never reached the device list's handle; the stops:\n"
                            << trail.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
