#include "tabtips.h"

#include "arrowwidget.h"
#include "dtooltipexplain.h"

#include <QEvent>
#include <QToolButton>

TabTips::TabTips(const QList<QToolButton *> &buttons, QObject *parent) : QObject(parent), m_buttons(buttons)
{
    for (QToolButton *b : m_buttons)
        b->installEventFilter(this);
}

TabTips::~TabTips() = default;

bool TabTips::eventFilter(QObject *watched, QEvent *event)
{
    const int index = m_buttons.indexOf(qobject_cast<QToolButton *>(watched));
    if (index >= 0) {
        if (event->type() == QEvent::Enter)
            showTabTip(index);
        else if (event->type() == QEvent::Leave && tabTip)
            tabTip->hide();
    }
    return QObject::eventFilter(watched, event);
}

QList<QPair<QToolButton *, QString>> TabTips::tabTips() const
{
    const QStringList texts = {QObject::tr("Key Custom"),      QObject::tr("Light Setting"),
                               QObject::tr("Macro"),           QObject::tr("Performance"),
                               QObject::tr("Trigger Setting"), QObject::tr("Senior Keys")};
    QList<QPair<QToolButton *, QString>> tips;
    for (int i = 0; i < m_buttons.size() && i < texts.size(); ++i)
        tips.append({m_buttons.at(i), texts.at(i)});
    return tips;
}

void TabTips::showTabTip(int index)
{
    if (!tabTip) {
        tabTipBody = new DToolTipExplain;
        tabTip = std::make_unique<ArrowWidget>(1);
        tabTip->setWidgetSize(250, 70);
        tabTip->setArrowStartX(30);
        tabTip->setCenterWidget(tabTipBody);
    }

    const QList<QPair<QToolButton *, QString>> tips = tabTips();
    QString text;
    if (index >= 0 && index < tips.size()) {
        QToolButton *button = tips.at(index).first;
        text = tips.at(index).second;
        tabTip->placeAt(button->mapToGlobal(QPoint(button->width() / 2, button->height())) -
                        QPoint(38, button->height() + 74));
    }
    tabTipBody->setTipText(text);
    tabTip->show();
}
