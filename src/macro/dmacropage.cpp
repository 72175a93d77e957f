#include "dmacropage.h"
#include "ui_dmacropage.h"

#include "cbnotice.h"
#include "cquelmoxml.h"
#include "dcatchkeyandmouseitem.h"
#include "ddatamanager.h"
#include "dmacrolistitem.h"
#include "fixedtext.h"
#include "keycatalogue.h"
#include "macroeditorrules.h"
#include "pickerfolder.h"
#include "screenfit.h"
#include "translucency.h"

#include <QButtonGroup>
#include <QDebug>
#include <QIntValidator>
#include <QLabel>
#include <QLoggingCategory>
#include <QScrollBar>
#include <QTimer>
#include <vector>

namespace {
Q_LOGGING_CATEGORY(lcMacro, "tidelumen.macro")
} // namespace

DMacroPage::DMacroPage(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::DMacroPage>())
{
    ui->setupUi(this);
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Create"));
    ui->pushButton_ClearMacroLst->setToolTip(tr("Clear"));
    ui->pushButton_MoveUp->setToolTip(tr("Up"));
    ui->pushButton_MoveDown->setToolTip(tr("Down"));
    // Picture-only buttons: a screen reader reads their tips' texts as their names.
    for (QAbstractButton *b : {ui->pushButton_Import, ui->pushButton_Add, ui->pushButton_ClearMacroLst,
                               ui->pushButton_MoveUp, ui->pushButton_MoveDown})
        b->setAccessibleName(b->toolTip());
    ui->pushButton_Close->setAccessibleName(tr("Close"));
    ui->pushButton_2->setAccessibleName(tr("Total time"));
    ui->retranslateUi(this);
    ui->label->setText(tr("Start record"));
    // Window lists, task switchers and screen readers name the dialog by its heading.
    setWindowTitle(ui->label_Title->text());

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    translucency::cutToPaintedShape(this);
    setFixedSize(1050, 690);
    // On a screen with less room, the dialog fits and all below its title bar scrolls.
    screenfit::fitToScreen(this, ui->frame_Title, size());
    ui->radioButton_Delay->hide();

    fileDialogDir = pickerfolder::start();
    notice = new CbNotice(this);
    notice->setFontPixelSize(14);

    clearMacroItems();
    clearEventItems();

    // The three delay modes sit in two frames; only this group makes them exclusive.
    delayModeGroup = new QButtonGroup(this);
    delayModeGroup->addButton(ui->radioButton_RecordDelay, 0);
    delayModeGroup->addButton(ui->radioButton_NoDelay, 1);
    delayModeGroup->addButton(ui->radioButton_DefaultDelay, 2);
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);

    pageFont = DDataManager::getInstance()->getFont(0);
    pageFont.setPointSize(13);
    ui->label->setFont(pageFont);

    auto *delayValidator = new QIntValidator(0, kMacroMaxDelay, this);
    ui->lineEdit_EnterDelayNum->setValidator(delayValidator);
    ui->lineEdit_DelayNum->setValidator(delayValidator);
    ui->lineEdit_DefaultDelayNum->setValidator(delayValidator);

    ui->radioButton_RecordDelay->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    ui->frame_Record->installEventFilter(this);
    ui->lineEdit_EnterKey->installEventFilter(this);
    ui->lineEdit_PressKey->installEventFilter(this);
    ui->scrollAreaWidgetContents_2->installEventFilter(this);
    ui->scrollArea_2->viewport()->installEventFilter(this);

    DDataManager *dm = DDataManager::getInstance();
    connect(dm, &DDataManager::sigRecviveStreamEX_MacroKeyboard, this, &DMacroPage::onKeyboardRecviveStream,
            Qt::DirectConnection);
    connect(dm, &DDataManager::sigRecviveStreamEX_MacroMouse, this, &DMacroPage::onMouseRecviveStream,
            Qt::DirectConnection);

    // The maps follow the on-screen keyboard loaded last; before any was shown they come from the
    // default layout's catalogue, so recording never depends on the key-assignment page.
    keyNameMap = dm->keyNameMap();
    vkToHidMap = dm->vkToHidMap();
    if (vkToHidMap.isEmpty() || keyNameMap.isEmpty()) {
        const keycatalogue::KeyMaps maps = keycatalogue::softKeyboardMaps(keycatalogue::kUsLayoutCode);
        vkToHidMap = maps.vkToHid;
        keyNameMap = maps.keyNames;
    }

    applyTheme();
    QTimer::singleShot(200, this, &DMacroPage::onLoadMacroList);
}

DMacroPage::~DMacroPage()
{
    // However the editor goes (its window closed, the program quitting), the hooks it started stop.
    if (hookRunning)
        DDataManager::getInstance()->setMacroRecordHook(false);
}

bool DMacroPage::setMacroXmlPath(const char *path)
{
    if (path && fixedtext::copyWhole(macroXmlPath, sizeof macroXmlPath, path))
        return true;
    qCWarning(lcMacro) << "[Macro editor] the macro store path does not fit; no macro can be shown";
    macroXmlPath[0] = '\0';
    return false;
}

void DMacroPage::onLoadMacroList()
{
    // The first load comes a moment after opening; a recording started before it keeps its macro.
    if (isRecording)
        return;
    loadMacroList();
}

void DMacroPage::clearMacroItems()
{
    macroListLayout = ui->verticalLayout_17;
    // The last item is the spacer that keeps the rows at the top.
    while (macroListLayout->count() > 1) {
        QLayoutItem *item = macroListLayout->takeAt(0);
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

void DMacroPage::clearEventItems()
{
    eventListLayout = ui->verticalLayout_20;
    while (eventListLayout->count() > 1) {
        QLayoutItem *item = eventListLayout->takeAt(0);
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

bool DMacroPage::readMacroList(std::vector<MacroNode> *nodes)
{
    if (CQuelmoXML_SelectMacroAllNodes(macroXmlPath, nodes))
        return true;
    nodes->clear();
    // A damaged store is made anew at once (the window tells where the copy went) rather than
    // block every later action.
    return *macroXmlPath &&
           DDataManager::getInstance()->ensureStoreUsable(macroXmlPath, userstores::Kind::Macro).usable &&
           CQuelmoXML_SelectMacroAllNodes(macroXmlPath, nodes);
}

bool DMacroPage::recoverStore()
{
    // A write refused because the file was damaged has moved it aside.
    if (!*macroXmlPath || DDataManager::getInstance()
                              ->ensureStoreUsable(macroXmlPath, userstores::Kind::Macro)
                              .copies.isEmpty())
        return false;
    loadMacroList();
    if (macroItems.isEmpty())
        showNoEvents();
    return true;
}

void DMacroPage::loadMacroList()
{
    clearMacroItems();
    macroItems.clear();
    currentMacroItem = nullptr;

    std::vector<MacroNode> nodes;
    if (!readMacroList(&nodes))
        qCWarning(lcMacro) << "[Macro editor] cannot read the macro store"
                           << QString::fromLocal8Bit(macroXmlPath);
    if (nodes.empty())
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    // Rows put into a shown list are each shown and laid out on their own; into the hidden list
    // they are shown together when it is shown again.
    QWidget *list = ui->scrollAreaWidgetContents_2;
    const bool hidden = list->isHidden();
    list->hide();
    appendMacroRows(nodes, 0);
    list->setHidden(hidden);
    selectFirstMacro(nodes);
}

void DMacroPage::reloadAfterCreate()
{
    std::vector<MacroNode> nodes;
    // Just written, the file reads; if not, the list shows no macro and the next action says why.
    static_cast<void>(CQuelmoXML_SelectMacroAllNodes(macroXmlPath, &nodes));
    // A macro is created after the last one: when the rows shown are the store's first macros,
    // only the new ones get rows (building all rows again costs seconds with hundreds of macros).
    bool shownArePrefix =
        nodes.size() >= std::size_t(macroItems.size()) && macroListLayout->count() == macroItems.size() + 1;
    for (int i = 0; shownArePrefix && i < macroItems.size(); ++i) {
        shownArePrefix =
            macroItems.at(i)->index() == QString::fromUtf8(nodes[std::size_t(i)].index.c_str()) &&
            macroItems.at(i)->name() == QString::fromUtf8(nodes[std::size_t(i)].name.c_str());
    }
    if (!shownArePrefix) {
        loadMacroList();
        return;
    }
    appendMacroRows(nodes, std::size_t(macroItems.size()));
    // As after a full listing: the first macro is selected and its events shown.
    if (currentMacroItem && !macroItems.isEmpty() && currentMacroItem != macroItems.first())
        currentMacroItem->setSelected(false);
    currentMacroItem = nullptr;
    selectFirstMacro(nodes);
}

void DMacroPage::appendMacroRows(const std::vector<MacroNode> &nodes, std::size_t from)
{
    for (std::size_t i = from; i < nodes.size(); ++i) {
        const MacroNode &node = nodes[i];
        auto *row = new DMacroListItem(ui->scrollAreaWidgetContents_2, DMacroListItem::Build::WhenShown);
        connect(row, &DMacroListItem::sigMacroItemMouseClicked, this, &DMacroPage::onMacroItemMouseClicked);
        connect(row, &DMacroListItem::sigModifyMacroItemNameIsEmpty, this,
                &DMacroPage::onModifyMacroItemNameIsEmpty);
        connect(row, &DMacroListItem::sigModifyMacroItemNameSuccess, this,
                &DMacroPage::onModifyMacroItemNameSuccess);
        connect(row, &DMacroListItem::sigExportMacroChildList, this, &DMacroPage::onExportMacroChildList);
        connect(row, &DMacroListItem::sigDeleteMacro, this, &DMacroPage::onDeleteMacro);
        row->setMacroXmlPath(macroXmlPath);
        row->setMacroInfo(QString::fromUtf8(node.index.c_str()), QString::fromUtf8(node.name.c_str()));
        macroListLayout->insertWidget(macroListLayout->count() - 1, row);
        macroItems.append(row);
    }
    buildRowsInView();
}

void DMacroPage::buildRowsInView()
{
    // Only the rows in view are built: a list of hundreds of macros would otherwise build,
    // style and lay out thousands of widgets nobody sees. The rows are of one height and in the
    // list's order, so the rows in view follow from the scroll position, laid out or not yet.
    const QWidget *contents = ui->scrollAreaWidgetContents_2;
    const int view = ui->scrollArea_2->viewport()->height();
    if (!ui->scrollArea_2->isVisible() || view <= 0) {
        // Not on screen: what it will show is not known yet.
        for (DMacroListItem *row : qAsConst(macroItems))
            row->build();
        return;
    }
    const int step =
        qMax(1, macroItems.isEmpty() ? 1 : macroItems.first()->height() + macroListLayout->spacing());
    const int top = -contents->y() - macroListLayout->contentsMargins().top();
    const int first = qMax(0, top / step);
    const int last = qMin(int(macroItems.size()) - 1, (top + view) / step);
    for (int i = first; i <= last; ++i)
        macroItems.at(i)->build();
}

void DMacroPage::selectFirstMacro(const std::vector<MacroNode> &nodes)
{
    if (nodes.empty() || macroItems.isEmpty())
        return;
    currentMacroItem = macroItems.first();
    currentMacroItem->setSelected(true);
    currentMacroIndex = currentMacroItem->index();
    currentMacroName = currentMacroItem->name();
    onMacroItemMouseClicked(QString::fromUtf8(nodes.front().index.c_str()),
                            QString::fromUtf8(nodes.front().name.c_str()));
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    if (isRecording)
        return;

    DMacroListItem *clicked = nullptr;
    if (selectFirstOnLoad && !macroItems.isEmpty()) {
        clicked = macroItems.first();
        selectFirstOnLoad = false;
    } else {
        clicked = qobject_cast<DMacroListItem *>(sender());
    }
    if (clicked && clicked != currentMacroItem) {
        eventDelay = 0;
        totalDelay = 0;
        for (DMacroListItem *row : qAsConst(macroItems))
            row->setSelected(row == clicked);
        selectedEventPosition = 0;
        currentMacroItem = clicked;
        recordedEvents.clear();
    }

    isEventSelected = false;
    selectedEventItem = nullptr;
    currentMacroIndex = strMacroIndex;
    currentMacroName = strMacroName;
    keyDownCount = 0;
    lastEventTick = 0;
    eventDelay = 0;
    totalDelay = 0;
    clearEventItems();
    eventItems.clear();
    ui->label_TotalTime->setText(QStringLiteral("0 MS"));

    QList<MacroEventRecord> events;
    const bool read =
        CQuelmoXML_SelectAllKeyOrMouseEvent(macroXmlPath, currentMacroIndex.toLatin1().constData(), &events);
    if (!read) {
        qCWarning(lcMacro) << "[Macro editor] cannot read the events of macro" << currentMacroIndex;
        if (recoverStore())
            return;
    }
    if (!read || events.isEmpty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    keyDownCount = macroeditor::downCount(events);
    for (const MacroEventRecord &record : qAsConst(events)) {
        const macroeditor::MacroEvent e = macroeditor::decodeEvent(record);
        eventListLayout->insertWidget(
            eventListLayout->count() - 1,
            createEventItem(e.mark, e.delay, e.type, e.keyCode, e.codeName, e.operateExplain));
        eventDelay = e.delay;
        totalDelay += e.delay;
    }
    ui->label_TotalTime->setText(QStringLiteral("%1 MS").arg(totalDelay));
    ui->scrollArea_3->verticalScrollBar()->setValue(0);
}

DCatchKeyAndMouseItem *DMacroPage::createEventItem(const QString &mark, int delay, const QString &type,
                                                   int keyCode, const QString &codeName,
                                                   const QString &operateExplain)
{
    auto *row = new DCatchKeyAndMouseItem(mark, ui->scrollAreaWidgetContents_3);
    row->setEventInfo(delay, type, keyCode, codeName, operateExplain);
    connect(row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick, this, &DMacroPage::onKeyOrMouseEventClick);
    connect(row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent, this,
            &DMacroPage::onDeleteKeyAndMouseEvent);
    eventItems.append(row);
    return row;
}

void DMacroPage::insertEventItem(QString mark, int delay, QString type, int keyCode, QString codeName,
                                 QString operateExplain, int position)
{
    eventListLayout->insertWidget(position,
                                  createEventItem(mark, delay, type, keyCode, codeName, operateExplain));
}

int DMacroPage::nextEventMark()
{
    QList<MacroEventRecord> events;
    if (!CQuelmoXML_SelectAllKeyOrMouseEvent(macroXmlPath, currentMacroIndex.toLatin1().constData(), &events))
        qCWarning(lcMacro) << "[Macro editor] cannot read the events of macro" << currentMacroIndex;
    return macroeditor::nextMarkAfter(events);
}

void DMacroPage::notifyMacroChanged(int reason)
{
    Q_UNUSED(reason)
    emit sigMacroListHaveChanged(currentMacroIndex, currentMacroName);
}

void DMacroPage::showToast(const QString &text)
{
    notice->showNotice(text, rect().center());
    // The middle of the editor is where an empty event list says "Record is empty" (the list may
    // become empty while the toast is shown, as after Create): the toast goes below that text
    // instead of running through it.
    const QLabel *empty = ui->label_14;
    if (empty->width() <= 0)
        return;
    const QRect said =
        empty->fontMetrics()
            .boundingRect(empty->contentsRect(), int(empty->alignment()) | Qt::TextWordWrap, empty->text())
            .translated(empty->mapTo(this, QPoint(0, 0)));
    if (!notice->geometry().intersects(said))
        return;
    const int gap = notice->height() / 2;
    notice->showNotice(text, QPoint(rect().center().x(), said.bottom() + gap + notice->height() / 2));
}

void DMacroPage::onModifyMacroItemNameIsEmpty()
{
    showToast(tr("Macro name can't be empty"));
}

void DMacroPage::onModifyMacroItemNameSuccess()
{
    showToast(tr("Modify macro name successful"));
}

void DMacroPage::on_pushButton_Close_clicked()
{
    // A running recording is kept as the record button would keep it.
    if (isRecording)
        toggleRecording();
    DDataManager::getInstance()->setMacroRecordHook(false);
    hookRunning = false;
    emit sigMacroPageClose();
    QDialog::reject(); // closes without a second close event, deleting the dialog
}

void DMacroPage::reject()
{
    on_pushButton_Close_clicked();
}

void DMacroPage::closeEvent(QCloseEvent *event)
{
    qCDebug(lcMacro) << "------------------------- *** [DMacroPage] closeEvent *** -------------------------";
    QDialog::closeEvent(event);
}

void DMacroPage::hideEvent(QHideEvent *event)
{
    // Hidden with its main window (to the tray, say): a recording is kept and the hooks stop, so
    // no key stays captured for a window nobody sees.
    if (isRecording)
        toggleRecording();
    if (hookRunning) {
        DDataManager::getInstance()->setMacroRecordHook(false);
        hookRunning = false;
    }
    QDialog::hideEvent(event);
}

void DMacroPage::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const macroeditor::ColumnCaps caps = macroeditor::columnCaps(contentsRect().width());
    ui->frame_Left->setMaximumWidth(caps.left);
    ui->frame_Center->setMaximumWidth(caps.center);
    ui->frame_Right->setMaximumWidth(caps.right);
}

void DMacroPage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(scrollBarStyle);
}
