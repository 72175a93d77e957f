#pragma once
// The checks the page walk runs on each widget of a view: one pass over the shown widgets of the
// view's window, every check called on every widget, each adding what it measured (passing or not)
// so that the walk can tell both its faults and what it covered.
#include "controlcontrast.h"
#include "paintedmarks.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>

namespace widgetchecks {

using controlcontrast::Measure;

// One check: the widget, the view it is shown in (`shown`, whose picture is `image`), and where its
// measures go.
using Check = std::function<void(QWidget *w, QWidget *shown, const QImage &image, QList<Measure> *out)>;

// The least each kind of measure must reach; a kind without an entry has none.
inline double least(const QString &kind)
{
    if (kind == QLatin1String("icon") || kind == QLatin1String("indicator") ||
        kind == QLatin1String("handle") || kind == QLatin1String("group") || kind == QLatin1String("painted"))
        return contrastcheck::kControl;
    return 0;
}

// The checks run on every widget: add a check to this list, and the walk runs it everywhere.
inline QList<Check> all()
{
    return {controlcontrast::icon,   controlcontrast::indicator, controlcontrast::arrow,
            controlcontrast::handle, controlcontrast::group,     paintedmarks::measure};
}

// Every shown widget of `shown`'s window, in `shown`, through every check.
inline QList<Measure> run(QWidget *shown, const QImage &image, const QList<Check> &checks = all())
{
    QList<Measure> out;
    QList<QWidget *> widgets = shown->findChildren<QWidget *>();
    widgets.prepend(shown);
    for (QWidget *w : qAsConst(widgets)) {
        if (!w->isVisible() || w->window() != shown->window() || w->width() <= 0 || w->height() <= 0)
            continue;
        for (const Check &check : checks)
            check(w, shown, image, &out);
    }
    return out;
}

} // namespace widgetchecks
