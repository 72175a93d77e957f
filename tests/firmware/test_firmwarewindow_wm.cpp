// The update dialog opened from the settings dialog, under a window manager with real X input:
// however it is closed (its x or Escape), the settings dialog takes the next key at once.
#include "ddevicepage.h"
#include "dmainwidget.h"
#include "dsettingsdia.h"
#include "dupdatefirmwaredia.h"
#include "simulatedwindow.h"
#include "testenv.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

class XInput
{
public:
    XInput() : dpy(XOpenDisplay(nullptr)) {}
    ~XInput()
    {
        if (dpy)
            XCloseDisplay(dpy);
    }
    void click(QWidget *w)
    {
        const QPoint at = w->mapToGlobal(w->rect().center());
        XTestFakeMotionEvent(dpy, -1, at.x(), at.y(), CurrentTime);
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
        XSync(dpy, False);
    }
    void key(KeySym sym)
    {
        const KeyCode code = XKeysymToKeycode(dpy, sym);
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        XSync(dpy, False);
    }
    Display *dpy;
};

// Clicks the button through the X server once it is on screen.
::testing::AssertionResult clickShown(XInput &x, QWidget *button)
{
    if (!button)
        return ::testing::AssertionFailure() << "no such control";
    if (!QTest::qWaitFor([button] { return button->isVisible() && button->window()->isActiveWindow(); },
                         testenv::kMustHappenMs))
        return ::testing::AssertionFailure() << button->objectName().toStdString() << " is not reachable";
    x.click(button);
    return ::testing::AssertionSuccess();
}

// Which window has the focus, as Qt and as the X server see it, and a picture of the screen: what a
// failed wait for a window to become active leaves to go on.
std::string focusReport(XInput &x, const QString &shotName)
{
    QWidget *active = QApplication::activeWindow();
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(x.dpy, &focus, &revert);
    QString qtFocus =
        active ? QString::fromLatin1(active->metaObject()->className()) : QStringLiteral("none");
    QString xFocus = QStringLiteral("0x%1").arg(focus, 0, 16);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->internalWinId() == focus)
            xFocus +=
                QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
    }
    QStringList shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            shown << QString::fromLatin1(w->metaObject()->className());
    }
    const QString shot = QStringLiteral(TL_SHOT_DIR "/%1.png").arg(shotName);
    QApplication::primaryScreen()->grabWindow(0).save(shot);
    return QStringLiteral("active in Qt: %1; X focus: %2; shown: %3; screen: %4")
        .arg(qtFocus, xFocus, shown.join(QStringLiteral(", ")), shot)
        .toStdString();
}

class SettingsFocus : public ::testing::TestWithParam<bool>
{
};

TEST_P(SettingsFocus, TheSettingsDialogTakesKeysOnceTheUpdateDialogIsClosed)
{
    const bool byEscape = GetParam();
    XInput x;
    ASSERT_NE(x.dpy, nullptr) << "no X server: run under Xvfb with a window manager";
    {
        SimulatedMainWindow sim("TL87");
        DMainWidget &window = sim.window();
        window.resize(1280, 760);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testenv::kMustHappenMs));
        auto *page = window.findChild<DDevicePage *>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->linkMapCopy().size() == 1; }, testenv::kMustHappenMs));
        // The offer a first start makes by itself is dismissed first.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.updateDialog() != nullptr; }, testenv::kMustHappenMs));
        QPointer<DUpdateFirmwareDia> offered = window.updateDialog();
        ASSERT_TRUE(clickShown(x, offered->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return offered.isNull(); }, testenv::kMustHappenMs));

        ASSERT_TRUE(clickShown(x, window.findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))));
        QPointer<DSettingsDia> settings;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                settings = window.findChild<DSettingsDia *>();
                return settings && settings->isActiveWindow();
            },
            testenv::kMustHappenMs))
            << focusReport(x, QStringLiteral("settings-not-active"));
        ASSERT_TRUE(
            clickShown(x, settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))));
        QPointer<DUpdateFirmwareDia> update;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                update = window.updateDialog();
                return update && update->isActiveWindow();
            },
            testenv::kMustHappenMs))
            << "the update dialog is " << (update ? (update->isVisible() ? "shown" : "hidden") : "missing")
            << "; " << focusReport(x, QStringLiteral("update-not-active"));
        if (byEscape)
            x.key(XK_Escape);
        else
            ASSERT_TRUE(clickShown(x, update->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return update.isNull(); }, testenv::kMustHappenMs));
        ASSERT_FALSE(settings.isNull());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activeWindow() == settings; }, testenv::kMustHappenMs))
            << "active: "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                             : "none");
        window.screen()->grabWindow(0).save(
            QStringLiteral(TL_SHOT_DIR "/settings-after-update-%1.png")
                .arg(byEscape ? QStringLiteral("escape") : QStringLiteral("x")));

        // The next Escape, typed without a click first, closes the settings dialog.
        x.key(XK_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return settings.isNull() || !settings->isVisible(); },
                                    testenv::kMustHappenMs))
            << "Escape did not reach the settings dialog";
    }
}

INSTANTIATE_TEST_SUITE_P(ClosedBy, SettingsFocus, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &param) {
                             return param.param ? std::string("Escape") : std::string("CloseButton");
                         });

} // namespace
