#include "traymenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QLoggingCategory>
#include <QMenu>
#include <QWidget>

namespace {
Q_LOGGING_CATEGORY(lcMainWindow, "tidelumen.mainwindow")
} // namespace

TrayMenu::TrayMenu(QWidget *window) : QObject(window), m_window(window) {}

void TrayMenu::createTrayMenu()
{
    m_minAction = new QAction(m_window);
    m_minAction->setObjectName(QStringLiteral("action_Minimize"));
    connect(m_minAction, &QAction::triggered, this, &TrayMenu::sigMinimize);
    m_maxAction = new QAction(m_window);
    m_maxAction->setObjectName(QStringLiteral("action_Maximize"));
    connect(m_maxAction, &QAction::triggered, m_window, &QWidget::showMaximized);
    m_restoreAction = new QAction(m_window);
    m_restoreAction->setObjectName(QStringLiteral("action_Revert"));
    connect(m_restoreAction, &QAction::triggered, m_window, &QWidget::showNormal);
    m_quitAction =
        new QAction(QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")), QString(), m_window);
    m_quitAction->setObjectName(QStringLiteral("action_Quit"));
    connect(m_quitAction, &QAction::triggered, this, &TrayMenu::sigQuit);
    retranslateTrayMenu();

    m_trayMenu = new QMenu(m_window);
    m_trayMenu->setObjectName(QStringLiteral("menu_Tray"));
    m_trayMenu->addAction(m_minAction);
    m_trayMenu->addAction(m_maxAction);
    m_trayMenu->addAction(m_restoreAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);
}

void TrayMenu::retranslateTrayMenu()
{
    m_minAction->setText(QCoreApplication::translate("DMainWidget", "Minimize(&N)"));
    m_maxAction->setText(QCoreApplication::translate("DMainWidget", "Maximize(&X)"));
    m_restoreAction->setText(QCoreApplication::translate("DMainWidget", "Revert(&R)"));
    m_quitAction->setText(QCoreApplication::translate("DMainWidget", "Quit(&Q)"));
}

void TrayMenu::createTrayIcon(const QString &toolTip)
{
    createTrayMenu();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        qCDebug(lcMainWindow) << "[Tray] no system tray; closing to the tray minimises the window instead";
        return;
    }
    QIcon icon(QStringLiteral(":/images/trayLogo.png"));
    icon.addFile(QStringLiteral(":/images/trayLogo.ico"));
    m_trayIcon = new QSystemTrayIcon(icon, m_window);
    m_trayIcon->setObjectName(QStringLiteral("trayIcon"));
    m_trayIcon->setToolTip(toolTip);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &TrayMenu::sigActivated);
}
