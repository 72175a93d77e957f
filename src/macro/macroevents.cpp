#include "macroevents.h"

#include "cquelmoxml.h"
#include "dcatchkeyandmouseitem.h"
#include "fixedtext.h"
#include "listrows.h"
#include "macroeditorrules.h"
#include "macrofile.h"
#include "macrostoreedits.h"

#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
Q_LOGGING_CATEGORY(lcMacro, "tidelumen.macro")
} // namespace

MacroEvents::MacroEvents(const Widgets &widgets, const char *storePath,
                         std::function<CapturedKey()> capturedKey, std::function<bool()> recoverStore,
                         QObject *parent)
    : QObject(parent), m_ui(widgets), m_storePath(storePath), m_capturedKey(std::move(capturedKey)),
      m_recoverStore(std::move(recoverStore))
{
}

MacroEventRecord MacroEvents::record(const QString &mark, const QString &delay, const QString &type,
                                     int keyCode, const QString &codeName, const QString &operateExplain)
{
    MacroEventRecord r{};
    fixedtext::copy(r.mark, mark.toLatin1());
    fixedtext::copy(r.delay, delay.toLatin1());
    fixedtext::copy(r.type, type.toLatin1());
    fixedtext::copy(r.keyCode, QByteArray::number(keyCode));
    fixedtext::copy(r.codeName, codeName.toUtf8());
    fixedtext::copy(r.operateExplain, operateExplain.toLatin1());
    return r;
}

void MacroEvents::clearRows()
{
    listrows::clear(m_ui.layout);
}

void MacroEvents::show(const QString &index, const QString &name, bool switched)
{
    if (switched)
        m_selectedPosition = 0;
    m_selected = false;
    m_selectedRow = nullptr;
    m_index = index;
    m_name = name;
    m_pressCount = 0;
    m_totalDelay = 0;
    clearRows();
    m_rows.clear();
    m_ui.total->setText(QStringLiteral("0 MS"));

    QList<MacroEventRecord> events;
    const bool read =
        CQuelmoXML_SelectAllKeyOrMouseEvent(m_storePath, m_index.toLatin1().constData(), &events);
    if (!read) {
        qCWarning(lcMacro) << "[Macro editor] cannot read the events of macro" << m_index;
        if (m_recoverStore())
            return;
    }
    if (!read || events.isEmpty()) {
        showEmptyPage();
        return;
    }
    showListPage();
    m_pressCount = macroeditor::downCount(events);
    for (const MacroEventRecord &stored : qAsConst(events)) {
        const macroeditor::MacroEvent e = macroeditor::decodeEvent(stored);
        m_ui.layout->insertWidget(m_ui.layout->count() - 1, createRow(e.mark, e.delay, e.type, e.keyCode,
                                                                      e.codeName, e.operateExplain));
        m_totalDelay += e.delay;
    }
    showTotal();
    m_ui.scrollArea->verticalScrollBar()->setValue(0);
}

void MacroEvents::showNone()
{
    clearRows();
    m_rows.clear();
    m_selected = false;
    m_selectedRow = nullptr;
    m_totalDelay = 0;
    showTotal();
    showEmptyPage();
    clearProperty();
}

void MacroEvents::showNoMacro()
{
    m_index.clear();
    m_name.clear();
    showNone();
    emit sigChanged();
    m_pressCount = 0;
}

void MacroEvents::showListPage()
{
    m_ui.stack->setCurrentWidget(m_ui.listPage);
}

void MacroEvents::showEmptyPage()
{
    m_ui.stack->setCurrentWidget(m_ui.emptyPage);
}

void MacroEvents::showTotal()
{
    m_ui.total->setText(QStringLiteral("%1 MS").arg(m_totalDelay));
}

int MacroEvents::rowCount() const
{
    return m_ui.layout->count() - 1;
}

int MacroEvents::nextMark() const
{
    QList<MacroEventRecord> events;
    if (!CQuelmoXML_SelectAllKeyOrMouseEvent(m_storePath, m_index.toLatin1().constData(), &events))
        qCWarning(lcMacro) << "[Macro editor] cannot read the events of macro" << m_index;
    return macroeditor::nextMarkAfter(events);
}

DCatchKeyAndMouseItem *MacroEvents::createRow(const QString &mark, int delay, const QString &type,
                                              int keyCode, const QString &codeName,
                                              const QString &operateExplain)
{
    auto *row = new DCatchKeyAndMouseItem(mark, m_ui.rowParent);
    row->setEventInfo(delay, type, keyCode, codeName, operateExplain);
    connect(row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick, this,
            [this, row](QString rowDelay, QString rowType, QString rowCode, QString rowName, QString) {
                rowClicked(row, rowDelay, rowType, rowCode, rowName);
            });
    connect(row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent, this, [this, row] { deleteRow(row); });
    m_rows.append(row);
    return row;
}

void MacroEvents::insertRow(const QString &mark, int delay, const QString &type, int keyCode,
                            const QString &codeName, const QString &operateExplain, int position)
{
    m_ui.layout->insertWidget(position, createRow(mark, delay, type, keyCode, codeName, operateExplain));
}

void MacroEvents::appendRecorded(const QString &mark, int delay, const QString &type, int keyCode,
                                 const QString &codeName, const QString &operateExplain)
{
    m_totalDelay += delay;
    showTotal();
    insertRow(mark, delay, type, keyCode, codeName, operateExplain, m_ui.layout->count() - 1);
    QScrollBar *bar = m_ui.scrollArea->verticalScrollBar();
    bar->setValue(bar->maximum() + 40);
}

DCatchKeyAndMouseItem *MacroEvents::rowAt(int position) const
{
    if (position < 0 || position >= m_ui.layout->count())
        return nullptr;
    QLayoutItem *item = m_ui.layout->itemAt(position);
    return item ? qobject_cast<DCatchKeyAndMouseItem *>(item->widget()) : nullptr;
}

DCatchKeyAndMouseItem *MacroEvents::partnerOf(const DCatchKeyAndMouseItem *row) const
{
    for (DCatchKeyAndMouseItem *other : m_rows)
        if (other != row && other->mark() == row->mark() && other->operateExplain() != row->operateExplain())
            return other;
    return nullptr;
}

QList<MacroEventRecord> MacroEvents::shownEvents() const
{
    QList<MacroEventRecord> events;
    for (int i = 0; i < rowCount(); ++i)
        if (const DCatchKeyAndMouseItem *row = rowAt(i))
            events.append(record(row->mark(), row->delay(), row->type(), row->keyCode().toInt(),
                                 row->codeName(), row->operateExplain()));
    return events;
}

bool MacroEvents::replaceStoredEvents(const QList<MacroEventRecord> &events)
{
    return CQuelmoXML_ReplaceMacroEvents(m_storePath, m_index.toLatin1().constData(), events);
}

void MacroEvents::rowClicked(DCatchKeyAndMouseItem *row, const QString &delay, const QString &type,
                             const QString &keyCode, const QString &codeName)
{
    // The row's own side is read from the row.
    m_ui.propertyKeyName->clear();
    selectRow(row);
    m_ui.propertyDelay->setText(delay);
    if (type == QLatin1String("key")) {
        m_ui.property->setCurrentWidget(m_ui.propertyKeyPage);
        m_ui.propertyKey->setChecked(true);
    } else if (type == QLatin1String("mouse")) {
        m_ui.property->setCurrentWidget(m_ui.propertyMousePage);
        m_ui.propertyMouse->setChecked(true);
    }
    if (!type.contains(QLatin1String("mouse"))) {
        m_ui.propertyKeyName->setMaxLength(std::max(1, static_cast<int>(codeName.size())));
        m_ui.propertyKeyName->setText(codeName);
    } else if (keyCode == QLatin1String("513") || keyCode == QLatin1String("514")) {
        m_ui.propertyLeft->setChecked(true);
    } else if (keyCode == QLatin1String("519") || keyCode == QLatin1String("520")) {
        m_ui.propertyCenter->setChecked(true);
    } else if (keyCode == QLatin1String("516") || keyCode == QLatin1String("517")) {
        m_ui.propertyRight->setChecked(true);
    }
}

void MacroEvents::selectRow(DCatchKeyAndMouseItem *row)
{
    m_selectedRow = row;
    const bool down = row->operateExplain().contains(QLatin1String("down"));
    m_selectedSide = down ? 0 : 1;
    m_selectedMark = row->mark();
    m_selectedPosition = m_ui.layout->indexOf(row);
    m_selected = true;
    for (DCatchKeyAndMouseItem *other : qAsConst(m_rows))
        other->setHighlight(other->mark() == row->mark() && other->operateExplain() != row->operateExplain());
    row->setHighlight(true);
    for (DCatchKeyAndMouseItem *other : qAsConst(m_rows))
        if (other->mark() == row->mark() && other->operateExplain() == row->operateExplain())
            other->setAccentHighlight(true);
}

void MacroEvents::chooseInsertKey()
{
    m_ui.insertKind->setCurrentWidget(m_ui.insertKeyPage);
}

void MacroEvents::chooseInsertMouse()
{
    m_ui.insertKind->setCurrentWidget(m_ui.insertMousePage);
}

void MacroEvents::chooseKeyProperty()
{
    m_ui.propertyKeyName->clear();
    m_ui.property->setCurrentWidget(m_ui.propertyKeyPage);
}

void MacroEvents::chooseMouseProperty()
{
    m_ui.propertyLeft->setChecked(true);
    m_ui.property->setCurrentWidget(m_ui.propertyMousePage);
}

void MacroEvents::insert()
{
    if (!m_selected) {
        emit sigNotice(tr("Please select a specific location first"));
        return;
    }
    const bool key = m_ui.insertKey->isChecked();
    const CapturedKey captured = m_capturedKey();
    if (captured.name.isEmpty() && key) {
        emit sigNotice(tr("Please enter a key"));
        return;
    }
    // A pair adds two rows; the list never grows past its cap.
    if (rowCount() + 2 > macroeditor::kMaxEventRows) {
        emit sigNotice(tr("The record of events has reached the limit"));
        return;
    }
    const macrofile::MouseButton *button = nullptr;
    if (!key) {
        if (!m_ui.insertMouse->isChecked())
            return; // the hidden delay kind inserts nothing
        if (m_ui.insertLeft->isChecked())
            button = macrofile::mouseButtonOf(513);
        else if (m_ui.insertCenter->isChecked())
            button = macrofile::mouseButtonOf(519);
        else if (m_ui.insertRight->isChecked())
            button = macrofile::mouseButtonOf(516);
        if (!button)
            return;
    }

    const QString mark = QString::number(nextMark());
    const int p = m_selectedPosition + (m_ui.insertAfter->isChecked() ? 1 : 0);
    const QString type = key ? QStringLiteral("key") : QStringLiteral("mouse");
    const QString name = key ? captured.name : QString::fromLatin1(button->name);
    insertRow(mark, 0, type, key ? captured.code : button->downMessage, name, QStringLiteral("down"), p);
    insertRow(mark, 0, type, key ? captured.code : button->upMessage, name, QStringLiteral("up"), p + 1);
    DCatchKeyAndMouseItem *down = rowAt(p);
    if (!replaceStoredEvents(shownEvents())) {
        // The store keeps the macro as it was, and so does the list.
        for (DCatchKeyAndMouseItem *added : {rowAt(p + 1), down})
            removeRow(added);
        emit sigNotice(tr("Insert failed"));
        m_recoverStore();
        return;
    }
    showListPage();
    // The new press becomes the selected event, so a move right after acts on it in the list and
    // in the store alike.
    selectRow(down);
    emit sigNotice(tr("Insert successful"));
    emit sigChanged();
    ++m_pressCount;
}

void MacroEvents::modify()
{
    if (!m_selected) {
        emit sigNotice(tr("Please select a specific location first"));
        return;
    }
    DCatchKeyAndMouseItem *row = m_selectedRow;
    if (!row)
        return;
    const QString text = m_ui.propertyKeyName->text();
    const bool key = m_ui.propertyKey->isChecked();
    if (text.isEmpty() && key) {
        emit sigNotice(tr("Please enter a key"));
        return;
    }
    int code = row->keyCode().toInt();
    QString name = row->codeName();
    if (text != row->codeName()) {
        code = m_capturedKey().code;
        name = text;
    }
    const macrofile::MouseButton *button = nullptr;
    if (!key) {
        const int pick = m_ui.propertyCenter->isChecked() ? 519 : m_ui.propertyRight->isChecked() ? 516 : 513;
        button = macrofile::mouseButtonOf(pick);
        name = QString::fromLatin1(button->name);
        code = m_selectedSide == 0 ? button->downMessage : button->upMessage;
    }
    if (key && code < 0) {
        emit sigNotice(tr("Please enter a key"));
        return;
    }
    const QString type = key ? QStringLiteral("key") : QStringLiteral("mouse");
    // The field admits 0..65535; an empty field stores 0.
    const int delay = m_ui.propertyDelay->text().toInt();
    const QString delayText = QString::number(delay);
    const QByteArray index = m_index.toLatin1();
    const QByteArray mark = m_selectedMark.toLatin1();

    DCatchKeyAndMouseItem *partner = partnerOf(row);
    const int partnerSide = m_selectedSide == 0 ? 1 : 0;
    int partnerCode = code;
    if (button)
        partnerCode = partnerSide == 0 ? button->downMessage : button->upMessage;

    const MacroEventRecord partnerRecord = partner ? record(partner->mark(), partner->delay(), type,
                                                            partnerCode, name, partner->operateExplain())
                                                   : MacroEventRecord{};
    if (!macrostoreedits::updateEventPair(
            m_storePath, index, mark, m_selectedSide,
            record(row->mark(), delayText, type, code, name, row->operateExplain()),
            partner ? &partnerRecord : nullptr)) {
        emit sigNotice(tr("Modify failed"));
        if (!m_recoverStore())
            reshow(); // show what the store holds
        return;
    }
    m_totalDelay = m_totalDelay - row->delay().toInt() + delay;
    showTotal();
    row->setEventInfo(delay, type, code, name, row->operateExplain());
    if (partner)
        partner->setEventInfo(partner->delay().toInt(), type, partnerCode, name, partner->operateExplain());
    emit sigNotice(tr("Modify successful"));
    emit sigChanged();
}

void MacroEvents::removeRow(DCatchKeyAndMouseItem *row)
{
    if (!row)
        return;
    m_rows.removeAll(row);
    m_ui.layout->removeWidget(row);
    row->hide();
    row->deleteLater();
    if (row == m_selectedRow)
        m_selectedRow = nullptr;
}

void MacroEvents::deleteRow(DCatchKeyAndMouseItem *row)
{
    const QString mark = row->mark();
    if (!CQuelmoXML_DeleteEventItem(m_storePath, m_index.toLatin1().constData(),
                                    mark.toLatin1().constData())) {
        emit sigNotice(tr("Delete failed"));
        m_recoverStore();
        return;
    }
    // The store removed every event of the mark; so does the list.
    int downs = 0;
    const QList<DCatchKeyAndMouseItem *> rows = m_rows;
    for (DCatchKeyAndMouseItem *r : rows) {
        if (r->mark() != mark)
            continue;
        m_totalDelay -= r->delay().toInt();
        downs += r->operateExplain() == QLatin1String("down") ? 1 : 0;
        removeRow(r);
    }
    showTotal();
    if (rowCount() == 0)
        showEmptyPage();
    emit sigChanged();
    m_selected = false;
    clearProperty();
    m_pressCount = std::max(0, m_pressCount - downs);
}

void MacroEvents::clear()
{
    if (m_name.isEmpty() && m_index.isEmpty()) {
        emit sigNotice(tr("Please select a macro first"));
        return;
    }
    // One write empties the macro where it stands, under its index and name.
    if (!replaceStoredEvents({})) {
        emit sigNotice(tr("Clear record macro failed"));
        m_recoverStore();
        return;
    }
    showNone();
    emit sigNotice(tr("Clear record macro successful"));
    emit sigChanged();
    m_pressCount = 0;
}

void MacroEvents::clearProperty()
{
    // With no event selected the panel shows none, rather than one that is gone.
    m_ui.propertyKeyName->clear();
    m_ui.propertyDelay->clear();
    m_ui.propertyKey->setChecked(true);
    m_ui.property->setCurrentWidget(m_ui.propertyKeyPage);
}

void MacroEvents::moveSelected(int step)
{
    if (!m_selected) {
        emit sigNotice(tr("Please select a specific location first"));
        return;
    }
    const int p = m_selectedPosition;
    const int q = p + step;
    DCatchKeyAndMouseItem *cur = rowAt(p);
    DCatchKeyAndMouseItem *other = rowAt(q);
    if (!cur || !other || q < 0 || q >= rowCount())
        return;
    // An event never passes its own partner.
    if (other->mark() == cur->mark() && other->operateExplain() != cur->operateExplain())
        return;
    const int side = cur->operateExplain() == QLatin1String("down") ? 0 : 1;
    // The store and the list move the same event: the one at the selected position.
    if (!CQuelmoXML_MacroEventItemUpOrDownOperate(m_storePath, m_index.toLatin1().constData(),
                                                  cur->mark().toLatin1().constData(),
                                                  step < 0 ? MoveEarlier : MoveLater, side)) {
        m_recoverStore();
        return;
    }
    m_ui.layout->removeWidget(cur);
    m_ui.layout->insertWidget(q, cur);
    m_selectedPosition = q;
    emit sigChanged();
}
