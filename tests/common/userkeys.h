#pragma once
// Keys typed into a window the way a keyboard sends them: the press goes to the window, the release
// to that window if it is still there, else to the window that has the keyboard now. QTest handles
// the queued deletions after every event it sends to a window, so a key that answers a dialog
// which deletes itself (Return, Esc) destroys the dialog's window before the release: QTest's own
// keyClick would send the release to freed memory. Tests type into a window only through these.
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace testui {

template <typename Key>
void keyClickWindow(QWindow *window, Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointer<QWindow> target(window);
    QTest::keyPress(window, key, modifiers);
    QWindow *release = target ? target.data() : QGuiApplication::focusWindow();
    if (release)
        QTest::keyRelease(release, key, modifiers);
}

inline void typeIntoWindow(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        keyClickWindow(window, c.toLatin1());
}

} // namespace testui
