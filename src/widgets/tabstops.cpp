#include "tabstops.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QPointer>

namespace {

void restore(QButtonGroup *group)
{
    for (QAbstractButton *b : group->buttons())
        b->setFocusPolicy(Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus));
}

// Qt narrows the buttons' focus policies when a button of the group is checked or takes the
// focus; each time, they are widened again once Qt is done.
class TabStopKeeper : public QObject
{
public:
    explicit TabStopKeeper(QButtonGroup *group) : QObject(group), m_group(group)
    {
        for (QAbstractButton *b : group->buttons())
            watch(b);
        restore(group);
    }

    void watch(QAbstractButton *b)
    {
        b->removeEventFilter(this);
        b->installEventFilter(this);
    }

    void later()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_group)
                    restore(m_group);
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            later();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QButtonGroup> m_group;
};

} // namespace

void keepEveryButtonATabStop(QButtonGroup *group)
{
    auto *keeper = group->findChild<TabStopKeeper *>(QString(), Qt::FindDirectChildrenOnly);
    if (!keeper) {
        keeper = new TabStopKeeper(group);
        QObject::connect(group, qOverload<QAbstractButton *, bool>(&QButtonGroup::buttonToggled), keeper,
                         &TabStopKeeper::later);
    }
    for (QAbstractButton *b : group->buttons())
        keeper->watch(b);
    keeper->later();
}
