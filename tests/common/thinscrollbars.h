#pragma once

// The pages give their scroll bars the theme's thin look a moment after they are themed (from a
// timer); a picture or check of the themed page waits for that look instead of a fixed time.
#include "testenv.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

namespace thinscrollbars {

// The thickness of the themed scroll bars.
constexpr int kAcross = 4;

// True once every scroll bar shown under `root` takes the thin look (a hidden page takes it when
// it is shown).
inline bool themed(const QWidget &root)
{
    for (const QScrollBar *bar : root.findChildren<QScrollBar *>()) {
        if (!bar->isVisible())
            continue;
        const QSize hint = bar->sizeHint();
        if ((bar->orientation() == Qt::Vertical ? hint.width() : hint.height()) > kAcross)
            return false;
    }
    return true;
}

// Waits until the scroll bars under `root` are thin and the layouts that their new size asks
// for are done; false when they never become thin.
inline bool waitUntilThemed(const QWidget &root)
{
    if (!QTest::qWaitFor([&] { return themed(root); }, testenv::kMustHappenMs))
        return false;
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return true;
}

} // namespace thinscrollbars
