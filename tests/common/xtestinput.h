#pragma once
// Clicks and keys through the X server (XTEST), as the user's mouse and keyboard send them: they
// reach whichever window the window manager has given the pointer or the focus.
#include "testenv.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Last: Xlib's macros (None, Bool, Status) would otherwise clash with the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

class XTestInput
{
public:
    XTestInput() : dpy(XOpenDisplay(nullptr)) {}
    ~XTestInput()
    {
        if (dpy)
            XCloseDisplay(dpy);
    }
    XTestInput(const XTestInput &) = delete;
    XTestInput &operator=(const XTestInput &) = delete;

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
    // Clicks the button once it is on screen in the active window, as a user can.
    ::testing::AssertionResult clickShown(QWidget *button)
    {
        if (!button)
            return ::testing::AssertionFailure() << "no such control";
        if (!QTest::qWaitFor([button] { return button->isVisible() && button->window()->isActiveWindow(); },
                             testenv::kMustHappenMs))
            return ::testing::AssertionFailure() << button->objectName().toStdString() << " is not reachable";
        click(button);
        return ::testing::AssertionSuccess();
    }

    // Which window has the focus, as Qt and as the X server see it, with a picture of the screen
    // saved at `shotPath`: what a failed wait for a window to become active leaves to go on.
    std::string focusReport(const QString &shotPath)
    {
        QWidget *active = QApplication::activeWindow();
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(dpy, &focus, &revert);
        QString xFocus = QStringLiteral("0x%1").arg(focus, 0, 16);
        QStringList shown;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            const QString name = QString::fromLatin1(w->metaObject()->className());
            shown << name;
            if (w->internalWinId() == focus)
                xFocus += QStringLiteral(" (%1)").arg(name);
        }
        QApplication::primaryScreen()->grabWindow(0).save(shotPath);
        return QStringLiteral("active in Qt: %1; X focus: %2; shown: %3; screen: %4")
            .arg(active ? QString::fromLatin1(active->metaObject()->className()) : QStringLiteral("none"),
                 xFocus, shown.join(QStringLiteral(", ")), shotPath)
            .toStdString();
    }

    Display *dpy;
};
