#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Gives a widget a style sheet at once when its page is on screen, else when the page is next
// shown. Restyling re-polishes every widget below the target; a page that is hidden (a tab not
// open, as at start-up) does not need that work until the user opens it. A later sheet replaces
// one still waiting.
class SheetWhenShown : public QObject
{
public:
    SheetWhenShown(QWidget *page, QWidget *target);

    void apply(const QString &sheet);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_page;
    QPointer<QWidget> m_target;
    QString m_waiting;
    bool m_isWaiting = false;
};
