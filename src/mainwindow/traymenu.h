#pragma once

#include <QObject>
#include <QSystemTrayIcon>

class QAction;
class QMenu;
class QWidget;

// The tray icon of the main window and its menu (Minimize, Maximize, Revert, Quit). The menu and
// its actions are the window's children, named for tests and the accessibility tree.
class TrayMenu : public QObject
{
    Q_OBJECT

public:
    // `window` is the window the menu shows, maximises and restores; it outlives this.
    explicit TrayMenu(QWidget *window);

    // Makes the menu, and the icon with `toolTip` where the desktop has a tray.
    void createTrayIcon(const QString &toolTip);
    void retranslateTrayMenu();
    // Null where the desktop has no tray.
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }

signals:
    void sigMinimize();
    void sigQuit();
    void sigActivated(QSystemTrayIcon::ActivationReason reason);

private:
    void createTrayMenu();

    QWidget *m_window;
    QMenu *m_trayMenu = nullptr;
    QAction *m_minAction = nullptr;
    QAction *m_maxAction = nullptr;
    QAction *m_restoreAction = nullptr;
    QAction *m_quitAction = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
};
