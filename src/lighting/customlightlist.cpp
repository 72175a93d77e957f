#include "customlightlist.h"

#include "cquelmoxml.h"
#include "customlightnode.h"
#include "customlightreport.h"
#include "dcustomlightlistitem.h"
#include "ddatamanager.h"
#include "fixedtext.h"
#include "keyboardbutcustom.h"
#include "listrows.h"
#include "mainhidinterface.h"
#include "storetransaction.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <chrono>

namespace {
Q_LOGGING_CATEGORY(lcLighting, "tidelumen.lighting")

const QString kUsing = QStringLiteral("Using");
const QString kUnUsing = QStringLiteral("UnUsing");

template <std::size_t N> QString utf8Field(const char (&field)[N])
{
    const std::string_view text = fixedtext::view(field);
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace

CustomLightList::CustomLightList(Host *host, QBoxLayout *list, QWidget *rowParent, QObject *parent)
    : QObject(parent), m_host(host), m_list(list), m_rowParent(rowParent)
{
}

bool CustomLightList::isKeyboardSlot(int slot)
{
    return slot == 0 || slot == 1;
}

int CustomLightList::currentCustomLightIndex() const
{
    if (!m_selectedCustomLightItem)
        return -1;
    bool ok = false;
    const int index = m_selectedCustomLightItem->customLightIndex().toInt(&ok);
    return ok ? index : -1;
}

void CustomLightList::loadCustomLightList()
{
    QBoxLayout *list = m_list;
    listrows::clear(list);
    m_customLightItems.clear();
    m_selectedCustomLightItem = nullptr;

    QList<CustomLightNode> nodes;
    // Unreadable, no scheme is listed: the window named the file, and edits are refused with why.
    static_cast<void>(CQuelmoXML_SelectProFileCustomLightAllNodes(
        m_host->schemeProfilePath(), m_host->schemeProfileIndex().constData(), &nodes));
    for (const CustomLightNode &node : qAsConst(nodes)) {
        auto *row = new DCustomLightListItem(m_rowParent);
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
                &CustomLightList::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
                &CustomLightList::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
                &CustomLightList::onModifyCustomLightItemNameSuccess);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameFailed, this,
                &CustomLightList::onModifyCustomLightItemNameFailed);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this,
                &CustomLightList::onCustomLightUsingStatus);
        const QString status = utf8Field(node.usingStatus);
        row->setCustomLightInfo(utf8Field(node.index), utf8Field(node.name), status, node.usingFlagIndex);
        list->insertWidget(list->count() - 1, row);
        row->applyTheme();
        m_customLightItems.append(row);
        const bool current =
            !m_selectedCustomLightItem && status == kUsing && node.usingFlagIndex == m_customSlot;
        if (current) {
            m_selectedCustomLightItem = row;
            m_customSlot = node.usingFlagIndex;
        }
        row->setSelected(current);
    }
    if (DCustomLightListItem *row = m_selectedCustomLightItem)
        emit sigSchemeChanged(row->usingFlagIndex(), row->customLightIndex(), row->customLightName());
}

void CustomLightList::selectCustomLightItem(DCustomLightListItem *item)
{
    for (DCustomLightListItem *row : qAsConst(m_customLightItems))
        row->setSelected(row == item);
    m_selectedCustomLightItem = item;
}

void CustomLightList::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row || !m_customLightItems.contains(row))
        return;
    m_customSlot = row->usingFlagIndex();
    if (row == m_selectedCustomLightItem)
        return;
    selectCustomLightItem(row);
    emit sigSchemeChanged(row->usingFlagIndex(), strCustomLightIndex, strCustomLightName);
}

void CustomLightList::onCustomLightUsingStatus(bool isUsing)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row || !m_customLightItems.contains(row))
        return;
    selectCustomLightItem(row);
    if (!isUsing)
        return;

    QList<DCustomLightListItem *> inUse;
    DCustomLightListItem *holders[2] = {nullptr, nullptr};
    for (DCustomLightListItem *r : qAsConst(m_customLightItems)) {
        if (r == row || r->usingStatus() != kUsing)
            continue;
        inUse.append(r);
        if (isKeyboardSlot(r->usingFlagIndex()))
            holders[r->usingFlagIndex()] = r;
    }
    if (m_customSlot == -1)
        m_customSlot = 0;
    // The keyboard has two slots, each held by one scheme; a profile that breaks this is left as it
    // is rather than made worse.
    if (inUse.size() != 2 || !isKeyboardSlot(m_customSlot) || !holders[m_customSlot]) {
        refuseCustomLightSlot(row, QCoreApplication::translate(
                                       "DLightsConfigPage", "Two custom lights must be in use to swap one"));
        return;
    }
    const int slot = m_customSlot;
    DCustomLightListItem *released = holders[slot];
    const char *path = m_host->schemeProfilePath();
    const QByteArray profile = m_host->schemeProfileIndex();
    // Both schemes change in one write, so the profile never holds one slot twice or none.
    StoreTransaction transaction;
    bool stored = CQuelmoXML_ModifyProFileCustomLightNodeUsingStatus(
        path, profile.constData(), released->customLightIndex().toUtf8().constData(),
        kUnUsing.toUtf8().constData(), -1);
    stored = stored && CQuelmoXML_ModifyProFileCustomLightNodeUsingStatus(
                           path, profile.constData(), row->customLightIndex().toUtf8().constData(),
                           kUsing.toUtf8().constData(), slot);
    if (!stored || !transaction.commit()) {
        const QString why = DDataManager::storeRefusal(path);
        refuseCustomLightSlot(
            row, why.isEmpty()
                     ? QCoreApplication::translate("DLightsConfigPage", "The custom light could not be saved")
                     : why);
        return;
    }
    released->setUsingChecked(false);
    released->setUsingFlagIndex(-1);
    released->setUsingStatus(kUnUsing);
    row->setUsingChecked(true);
    row->setUsingFlagIndex(slot);
    row->setUsingStatus(kUsing);
    emit sigSchemeChanged(slot, row->customLightIndex(), QStringLiteral("CustomLight"));
    sendCustomLightColors(slot);
}

void CustomLightList::refuseCustomLightSlot(DCustomLightListItem *item, const QString &why)
{
    item->setUsingChecked(false);
    emit sigNotice(why);
}

void CustomLightList::onModifyCustomLightItemNameIsEmpty()
{
    emit sigNotice(QCoreApplication::translate("DLightsConfigPage", "Custom light name can't be empty"));
}

void CustomLightList::onModifyCustomLightItemNameSuccess()
{
    emit sigNotice(QCoreApplication::translate("DLightsConfigPage", "Modify custom light name successful"));
}

void CustomLightList::onModifyCustomLightItemNameFailed()
{
    const QString why = DDataManager::storeRefusal(m_host->schemeProfilePath());
    emit sigNotice(why.isEmpty()
                       ? QCoreApplication::translate("DLightsConfigPage", "Modify custom light name failed")
                       : why);
}

void CustomLightList::resendCustomLight()
{
    if (m_customSlot == -1)
        return;
    sendCustomLightColors(m_customSlot);
}

void CustomLightList::sendCustomLightColors(int slot)
{
    // The scheme's own colours, not the shown ones: those are dimmed by the computer's brightness
    // (and the keyboard dims again).
    customlightreport::KeyColours colours;
    const QList<keyboardButCustom *> keys = m_host->schemeKeys();
    for (int k = 0; k < customlightreport::kKeys; ++k) {
        const keyboardButCustom *key = k < keys.size() ? keys.at(k) : nullptr;
        colours[k] = key && key->customLightColor().isValid() ? key->customLightColor() : QColor(0, 0, 0);
    }
    const QVector<QByteArray> packets = customlightreport::packetColours(colours);
    for (int p = 0; p < packets.size(); ++p)
        sendCustomLightPacket(slot, p, packets.at(p));
    // The keyboard takes the colours before the light setting that shows them: the setting is
    // queued 5 ms after the last colour packet, on a timer. A later send in the meantime takes the
    // setting over, and a setting is never sent to a keyboard other than the colours'.
    const quint64 turn = ++m_customConfigTurn;
    const QPointer<MainHidInterFace> hid = m_host->schemeLink();
    QTimer::singleShot(std::chrono::milliseconds(5), this, [this, turn, hid] {
        if (turn != m_customConfigTurn || !hid || hid != m_host->schemeLink())
            return;
        const HidReport config = customlightreport::lightConfig(m_host->schemeLightRecord());
        if (hid->sendCommand(config.data()) < 0)
            qCDebug(lcLighting) << "USB serial port [Write Led] Failed ...";
    });
}

void CustomLightList::sendCustomLightPacket(int slot, int packet, const QByteArray &rgb)
{
    const HidReport r = customlightreport::colourPacket(slot, packet, rgb);
    MainHidInterFace *hid = m_host->schemeLink();
    if (!hid || hid->sendCommand(r.data()) < 0)
        qCDebug(lcLighting) << "USB serial port [Write custom-Led] Failed ...";
}
