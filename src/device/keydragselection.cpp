#include "keydragselection.h"

#include "ddatamanager.h"
#include "dragshowarea.h"
#include "hiddevicejoinframe.h"
#include "keyboardbutcustom.h"
#include "magneticreports.h"
#include "mainhidinterface.h"

#include <QDebug>
#include <QLoggingCategory>

#include <utility>

namespace {
// The page's category: a failed send logs where it always did.
Q_LOGGING_CATEGORY(lcDragSelection, "tidelumen.device.page")
} // namespace

KeyDragSelection::KeyDragSelection(Host *host, QObject *parent) : QObject(parent), m_host(host) {}

void KeyDragSelection::setView(hidDeviceJoinFrame *view, dragShowArea *drag)
{
    keyboardView = view;
    dragArea = drag;
    if (keyboardView) {
        connect(keyboardView, &hidDeviceJoinFrame::sigDragAreaMoveOneKey, this,
                &KeyDragSelection::onDragAreaMoveOneKey);
        connect(keyboardView, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged, this,
                &KeyDragSelection::onTheDragAreaHaveChanged);
    }
    if (dragArea) {
        connect(dragArea, &dragShowArea::sigDragArea, this, &KeyDragSelection::onDragArea_SelectKeys);
        connect(dragArea, &dragShowArea::sigDragShowAreaMouseMovePoint, this,
                &KeyDragSelection::onDragShowAreaMouseMovePoint);
        connect(dragArea, &dragShowArea::sigDragAreaMousePressOrRelease, this,
                &KeyDragSelection::onDragAreaMousePressOrRelease);
    }
}

bool KeyDragSelection::orderDragCorners(int &x1, int &y1, int &x2, int &y2)
{
    if (x1 == x2 && y1 == y2 && x1 != 0 && y1 != 0)
        return false;
    if (x1 < x2 && y1 < y2) {
        // already ordered
    } else if (x1 > x2 && y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    } else if (x1 < x2 && y1 > y2) {
        std::swap(y1, y2);
    } else if (x1 > x2 && y1 < y2) {
        std::swap(x1, x2);
    } else {
        x1 = y1 = x2 = y2 = 0;
    }
    return true;
}

bool KeyDragSelection::onDragTab() const
{
    const int tab = m_host->shownTab();
    return tab == kTriggerTab || (tab == kLightsTab && m_host->paintingKeys());
}

void KeyDragSelection::onDragArea_SelectKeys(int x1, int y1, int x2, int y2)
{
    if (!onDragTab() || !keyboardView)
        return;
    if (!orderDragCorners(x1, y1, x2, y2))
        return;
    keyboardView->selectKeysInRect(x1, y1, x2, y2);
}

void KeyDragSelection::onDragShowAreaMouseMovePoint(int x, int y)
{
    if (onDragTab() && keyboardView)
        keyboardView->trackHoverKey(x, y, m_host->shownTab());
}

void KeyDragSelection::onDragAreaMousePressOrRelease(bool pressed)
{
    if (onDragTab() && keyboardView)
        keyboardView->setDragPressed(pressed);
}

void KeyDragSelection::onDragAreaMoveOneKey(bool isSelectedOneKey)
{
    if (dragArea)
        dragArea->setSingleKeyMode(isSelectedOneKey);
}

void KeyDragSelection::onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY)
{
    Q_UNUSED(selectedStatus)
    if (m_host->shownTab() != kTriggerTab)
        return;

    QList<magneticreport::KeyPos> selected;
    if (keyboardView) {
        for (keyboardButCustom *key : keyboardView->dragSelectedKeys())
            selected.append({key->indexX(), key->indexY()});
    }
    if (MainHidInterFace *hid = m_host->shownHid()) {
        if (hid->sendCommand(magneticreport::calibrationSelection(selected).data()) < 0)
            qCDebug(lcDragSelection) << "USB serial port [Write Sensitivity-data] Failed ...";
    }
    m_host->triggerSelectionChanged();
    if (operateType == 1)
        DDataManager::getInstance()->queryDynamicDisplaySensitivityNum(1, indexX, indexY);
}
