#include "listrows.h"

#include <QLayout>
#include <QLayoutItem>
#include <QWidget>

namespace listrows {

void clear(QLayout *layout)
{
    while (layout->count() > 1) {
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

} // namespace listrows
