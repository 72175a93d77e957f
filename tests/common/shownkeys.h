#pragma once

// The keys of the keyboard view a window shows, reached the way a user sees them: through the
// view on screen, which owns its keys.
#include "hiddevicejoinframe.h"
#include "keyboardbutcustom.h"
#include "keyselectframe.h"

#include <QApplication>
#include <QList>
#include <QMap>
#include <QWidget>

namespace shownkeys {

// The key layer of the keyboard view on show; while none is on screen (a page on top of it for a
// moment), the built one, whose keys the caller waits to see; null without a view.
inline keySelectFrame *layer()
{
    hidDeviceJoinFrame *inWindow = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        QList<hidDeviceJoinFrame *> views = top->findChildren<hidDeviceJoinFrame *>();
        if (auto *own = qobject_cast<hidDeviceJoinFrame *>(top))
            views.prepend(own);
        for (hidDeviceJoinFrame *view : views) {

            if (view->isVisible())
                return view->keyLayer();
            if (!inWindow && view->keyLayer())
                inWindow = view;
        }
    }
    return inWindow ? inWindow->keyLayer() : nullptr;
}

inline QMap<int, keyboardButCustom *> map()
{
    keySelectFrame *keys = layer();
    return keys ? keys->keyButtonMap() : QMap<int, keyboardButCustom *>();
}

inline QList<keyboardButCustom *> list()
{
    keySelectFrame *keys = layer();
    return keys ? keys->keyButtons() : QList<keyboardButCustom *>();
}

// True for a key a user sees. A slot the model's layout leaves empty has a button too, of no size,
// which Qt calls visible; a click in its place lands on no key.
inline bool seen(const keyboardButCustom *k)
{
    return k && k->keyCode() != 0 && !k->size().isEmpty() && k->isVisible();
}

// The key the user sees at a matrix position; null when none is shown there.
inline keyboardButCustom *at(int row, int column)
{
    for (keyboardButCustom *k : list()) {
        if (seen(k) && k->indexX() == row && k->indexY() == column)
            return k;
    }
    return nullptr;
}

// The `n`th key the user sees in the view's `row`.
inline keyboardButCustom *nth(int row, int n)
{
    for (keyboardButCustom *k : list()) {
        if (seen(k) && k->indexX() == row && n-- == 0)
            return k;
    }
    return nullptr;
}

} // namespace shownkeys
