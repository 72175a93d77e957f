#include "sheetwhenshown.h"

#include <QEvent>
#include <QWidget>

SheetWhenShown::SheetWhenShown(QWidget *page, QWidget *target) : QObject(page), m_page(page), m_target(target)
{
}

void SheetWhenShown::apply(const QString &sheet)
{
    if (m_page->isVisible()) {
        if (m_isWaiting) {
            m_isWaiting = false;
            m_page->removeEventFilter(this);
        }
        if (m_target)
            m_target->setStyleSheet(sheet);
        return;
    }
    m_waiting = sheet;
    if (!m_isWaiting) {
        m_isWaiting = true;
        m_page->installEventFilter(this);
    }
}

bool SheetWhenShown::eventFilter(QObject *watched, QEvent *event)
{
    // The page's show event comes here before the page's own handler: the sheet is there before
    // anything below the target is painted.
    if (watched == m_page && event->type() == QEvent::Show && m_isWaiting) {
        m_isWaiting = false;
        m_page->removeEventFilter(this);
        if (m_target)
            m_target->setStyleSheet(m_waiting);
    }
    return QObject::eventFilter(watched, event);
}
