#include "dmacropage.h"
#include "ui_dmacropage.h"

#include "cbnotice.h"
#include "ddatamanager.h"
#include "fixedtext.h"
#include "macroeditorrules.h"
#include "macroevents.h"
#include "macrolist.h"
#include "macropagestyle.h"
#include "macrorecorder.h"
#include "screenfit.h"
#include "themediconbuttons.h"
#include "translucency.h"

#include <QButtonGroup>
#include <QDebug>
#include <QIntValidator>
#include <QLabel>
#include <QLoggingCategory>
#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(lcMacro, "tidelumen.macro")
} // namespace

using namespace macropagestyle;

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

    notice = new CbNotice(this);
    notice->setFontPixelSize(14);

    const auto recover = [this] { return recoverStore(); };
    MacroEvents::Widgets eventWidgets;
    eventWidgets.stack = ui->stackedWidget_2;
    eventWidgets.listPage = ui->page_catchList;
    eventWidgets.emptyPage = ui->page_isEmpty;
    eventWidgets.scrollArea = ui->scrollArea_3;
    eventWidgets.rowParent = ui->scrollAreaWidgetContents_3;
    eventWidgets.layout = ui->verticalLayout_20;
    eventWidgets.total = ui->label_TotalTime;
    eventWidgets.insertKind = ui->stackedWidget;
    eventWidgets.insertKeyPage = ui->page_Key;
    eventWidgets.insertMousePage = ui->page_Mouse;
    eventWidgets.insertKey = ui->radioButton_Key;
    eventWidgets.insertMouse = ui->radioButton_Mouse;
    eventWidgets.insertLeft = ui->radioButton_MouseLeft;
    eventWidgets.insertCenter = ui->radioButton_MouseCenter;
    eventWidgets.insertRight = ui->radioButton_MouseRight;
    eventWidgets.insertAfter = ui->radioButton_InsertAfter;
    eventWidgets.property = ui->stackedWidget_Property;
    eventWidgets.propertyKeyPage = ui->page_1;
    eventWidgets.propertyMousePage = ui->page_2;
    eventWidgets.propertyKey = ui->radioButton_KeyboardEvent;
    eventWidgets.propertyMouse = ui->radioButton_MouseEvent;
    eventWidgets.propertyLeft = ui->radioButton_1left;
    eventWidgets.propertyCenter = ui->radioButton_2center;
    eventWidgets.propertyRight = ui->radioButton_3right;
    eventWidgets.propertyKeyName = ui->lineEdit_PressKey;
    eventWidgets.propertyDelay = ui->lineEdit_DelayNum;
    events = std::make_unique<MacroEvents>(
        eventWidgets, macroXmlPath, [this] { return recorder->capturedKey(); }, recover);
    list = std::make_unique<MacroList>(
        MacroList::Widgets{ui->scrollArea_2, ui->scrollAreaWidgetContents_2, ui->verticalLayout_17},
        macroXmlPath, events.get(), [this] { return recording(); }, recover, this);
    // The lists start empty; the store's macros come with the first load.
    list->clearRows();
    events->clearRows();

    // The three delay modes sit in two frames; only this group makes them exclusive.
    auto *delayModeGroup = new QButtonGroup(this);
    delayModeGroup->addButton(ui->radioButton_RecordDelay, macroeditor::RecordedDelay);
    delayModeGroup->addButton(ui->radioButton_NoDelay, macroeditor::NoDelay);
    delayModeGroup->addButton(ui->radioButton_DefaultDelay, macroeditor::DefaultDelay);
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

    MacroRecorder::Widgets recordWidgets;
    recordWidgets.recordButton = ui->frame_Record;
    recordWidgets.recordIcon = ui->frame_RecordIco;
    recordWidgets.recordLabel = ui->label;
    recordWidgets.insertKey = ui->lineEdit_EnterKey;
    recordWidgets.propertyKey = ui->lineEdit_PressKey;
    recordWidgets.delayMode = delayModeGroup;
    recordWidgets.defaultDelay = ui->lineEdit_DefaultDelayNum;
    recordWidgets.editing = {ui->frame_Right, ui->frame_Center, ui->frame_29, ui->frame_34};
    recorder =
        std::make_unique<MacroRecorder>(recordWidgets, macroXmlPath, events.get(), list.get(), recover, this);

    connect(events.get(), &MacroEvents::sigNotice, this, &DMacroPage::showToast);
    connect(list.get(), &MacroList::sigNotice, this, &DMacroPage::showToast);
    connect(recorder.get(), &MacroRecorder::sigNotice, this, &DMacroPage::showToast);
    connect(events.get(), &MacroEvents::sigChanged, this, [this] { notifyMacroChanged(0); });
    connect(recorder.get(), &MacroRecorder::sigChanged, this, [this] { notifyMacroChanged(0); });

    connect(ui->pushButton_Add, &QPushButton::clicked, list.get(), &MacroList::create);
    connect(ui->pushButton_Import, &QPushButton::clicked, list.get(), &MacroList::importChosenFile);
    connect(ui->pushButton_InsertMacro, &QPushButton::clicked, events.get(), &MacroEvents::insert);
    connect(ui->pushButton_ModifyMacro, &QPushButton::clicked, events.get(), &MacroEvents::modify);
    connect(ui->pushButton_ClearMacroLst, &QPushButton::clicked, events.get(), &MacroEvents::clear);
    connect(ui->pushButton_MoveUp, &QPushButton::clicked, events.get(), &MacroEvents::moveUp);
    connect(ui->pushButton_MoveDown, &QPushButton::clicked, events.get(), &MacroEvents::moveDown);
    connect(ui->radioButton_Key, &QRadioButton::clicked, events.get(), &MacroEvents::chooseInsertKey);
    connect(ui->radioButton_Mouse, &QRadioButton::clicked, events.get(), &MacroEvents::chooseInsertMouse);
    connect(ui->radioButton_KeyboardEvent, &QRadioButton::clicked, events.get(),
            &MacroEvents::chooseKeyProperty);
    connect(ui->radioButton_MouseEvent, &QRadioButton::clicked, events.get(),
            &MacroEvents::chooseMouseProperty);

    applyTheme();
    // The first load comes a moment after opening; a recording started before it keeps its macro.
    QTimer::singleShot(200, this, [this] {
        if (!recording())
            loadMacroList();
    });
}

DMacroPage::~DMacroPage() = default;

bool DMacroPage::setMacroXmlPath(const char *path)
{
    if (path && fixedtext::copyWhole(macroXmlPath, sizeof macroXmlPath, path))
        return true;
    qCWarning(lcMacro) << "[Macro editor] the macro store path does not fit; no macro can be shown";
    macroXmlPath[0] = '\0';
    return false;
}

void DMacroPage::loadMacroList()
{
    list->load();
}

int DMacroPage::nextEventMark()
{
    return events->nextMark();
}

void DMacroPage::notifyMacroChanged(int reason)
{
    Q_UNUSED(reason)
    emit sigMacroListHaveChanged(events->index(), events->name());
}

void DMacroPage::toggleRecording()
{
    recorder->toggle();
}

bool DMacroPage::recording() const
{
    return recorder->recording();
}

QString DMacroPage::exportMacroTo(const QString &folder, const QString &index, const QString &name)
{
    return list->exportTo(folder, index, name);
}

bool DMacroPage::importMacroFrom(const QString &filePath)
{
    return list->importFrom(filePath);
}

void DMacroPage::setMacroUseQuery(std::function<bool(const QString &)> query)
{
    list->setUseQuery(std::move(query));
}

QString DMacroPage::currentIndex() const
{
    return events->index();
}

QString DMacroPage::currentName() const
{
    return events->name();
}

int DMacroPage::pressCount() const
{
    return events->pressCount();
}

int DMacroPage::totalDelayMs() const
{
    return events->totalDelay();
}

bool DMacroPage::recoverStore()
{
    // A write refused because the file was damaged has moved it aside.
    if (!*macroXmlPath || DDataManager::getInstance()
                              ->ensureStoreUsable(macroXmlPath, userstores::Kind::Macro)
                              .copies.isEmpty())
        return false;
    list->load();
    if (list->isEmpty())
        events->showNone();
    return true;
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

void DMacroPage::on_pushButton_Close_clicked()
{
    // A running recording is kept as the record button would keep it; the hooks stop.
    recorder->stop(true);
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
    if (recorder)
        recorder->stop(false);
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

void DMacroPage::applyTheme()
{
    const ThemeColors t = DDataManager::getInstance()->getThemeColors();
    ThemedIconButtons::of(this)->apply(ui->pushButton_Close,
                                       QStringLiteral(":/images/mainpage/closeWindowDef.png"), t);
    notice->setBackgroundColor(macroeditor::themeColor(t.AllBgColor, 200));
    notice->setTextColor(macroeditor::themeColor(t.TextCheckedColor, 255));
    QFont toastFont;
    toastFont.setFamily(t.TextFont);
    toastFont.setPixelSize(14);
    notice->setNoticeFont(toastFont);

    // The list areas take the colour of the panel they sit on: a near-transparent fill would
    // replace the panel with the window's transparent background (black without a compositor).
    const QString clear = t.MacroLeftBgColor;
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{border: 1px solid %1; background-color: %2; border-radius: 12px;}")
            .arg(ThemeColors::css(t.TextCheckedColor), ThemeColors::css(t.SettingsTitleColorStart)));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color: %1; border: none; border-bottom: 3px solid %2; "
                       "border-top-left-radius: 12px; border-top-right-radius: 12px;}")
            .arg(ThemeColors::css(t.SettingsTitleColorStart), ThemeColors::css(t.MacroBorderColor)) +
        textColour("QLabel#label_Title", t.TextCheckedColor));
    ui->frame_29->setStyleSheet(
        QStringLiteral("QFrame#frame_29{background-color: %1;}").arg(ThemeColors::css(t.MacroLeftBgColor)));
    ui->scrollArea_2->setStyleSheet(
        QStringLiteral("QScrollArea#scrollArea_2{background-color: %1;}").arg(ThemeColors::css(clear)));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color: %1;}")
            .arg(ThemeColors::css(clear)));
    ui->frame_3->setStyleSheet(QStringLiteral("QFrame#frame_3{border: 2px solid %1; border-radius: 12px;}")
                                   .arg(ThemeColors::css(t.MacroBorderColor)));
    ui->label_MacroGroup->setStyleSheet(textColour("QLabel#label_MacroGroup", t.TextCheckedColor));
    scrollBarStyle = ThemeColors::thinScrollBarSheet(t);
    ui->frame_34->setStyleSheet(panel("QFrame#frame_34", t.MacroLeftBgColor, t));
    ui->frame_24->setStyleSheet(
        QStringLiteral("QFrame#frame_24{background-color: %1;}").arg(ThemeColors::css(t.MacroLeftBgColor)) +
        textColour("QLabel#label_10", t.TextCheckedColor) + ThemeColors::radioSheet(t) +
        QStringLiteral("QLabel#label_11{color: %1; font: bold 11pt \"%2\";}")
            .arg(ThemeColors::css(t.TextDefaultColor), t.TextFont) +
        lineEditRules(t, t.MacroLeftBgColor));
    ui->label->setStyleSheet(textColour("QLabel#label", t.TextDefaultColor));
    ui->frame_Record->setStyleSheet(
        QStringLiteral("QFrame#frame_Record{border-radius: 8px; border: 2px solid %1;}"
                       "QFrame#frame_Record:hover{border: 2px solid %2;}")
            .arg(ThemeColors::css(t.MacroBorderColor), ThemeColors::css(t.TextCheckedColor)));
    ui->frame_Center->setStyleSheet(QStringLiteral("QFrame#frame_Center{background-color: %1;}")
                                        .arg(ThemeColors::css(t.MacroCenterBgColor)));
    ui->scrollArea_3->setStyleSheet(
        QStringLiteral("QScrollArea#scrollArea_3{background-color: %1;}").arg(ThemeColors::css(clear)));
    ui->scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_3{background-color: %1;}")
            .arg(ThemeColors::css(clear)));
    ui->widget_5->setStyleSheet(scrollBarStyle);
    ui->label_12->setStyleSheet(textColour("QLabel#label_12", t.TextCheckedColor));
    ui->label_14->setStyleSheet(textColour("QLabel#label_14", t.TextCheckedColor));
    ui->label_TotalTime->setStyleSheet(
        QStringLiteral("QLabel#label_TotalTime{color: %1; font: bold 11pt \"%2\";}")
            .arg(ThemeColors::css(t.TextDefaultColor), t.TextFont));
    ui->frame_5->setStyleSheet(panel("QFrame#frame_5", t.MacroLeftBgColor, t));
    ui->frame_Right->setStyleSheet(QStringLiteral("QFrame#frame_Right{background-color: %1;}")
                                       .arg(ThemeColors::css(t.MacroCenterBgColor)));
    ui->label_InsertMacro->setStyleSheet(textColour("QLabel#label_InsertMacro", t.TextCheckedColor));
    ui->frame_8->setStyleSheet(panel("QFrame#frame_8", t.MacroLeftBgColor, t));
    const QString rightPanel = textColour("QLabel", t.TextDefaultColor) + ThemeColors::radioSheet(t) +
                               lineEditRules(t, t.MacroRightBgColor);
    ui->frame_6->setStyleSheet(
        QStringLiteral("QFrame#frame_6{background-color: %1;}").arg(ThemeColors::css(t.MacroRightBgColor)) +
        rightPanel);
    ui->pushButton_InsertMacro->setStyleSheet(buttonRules(t));
    ui->pushButton_ModifyMacro->setStyleSheet(buttonRules(t));
    ui->label_Property->setStyleSheet(textColour("QLabel#label_Property", t.TextCheckedColor));
    ui->lineEdit_EnterKey->setStyleSheet(lineEditRules(t, t.MacroRightBgColor));
    ui->lineEdit_PressKey->setStyleSheet(lineEditRules(t, t.MacroRightBgColor));
    ui->frame_13->setStyleSheet(panel("QFrame#frame_13", t.MacroLeftBgColor, t));
    ui->frame_9->setStyleSheet(
        QStringLiteral("QFrame#frame_9{background-color: %1;}").arg(ThemeColors::css(t.MacroRightBgColor)) +
        rightPanel);
    // The Press Key caption sits on a property page that is not shown when the panel's sheet is
    // set, and it kept the default black text: it carries its colour itself.
    ui->label_3->setStyleSheet(textColour("QLabel#label_3", t.TextDefaultColor));

    const DDataManager *data = DDataManager::getInstance();
    const auto sized = [](QFont font, int points) {
        font.setPointSize(points);
        return font;
    };
    const QFont bold = data->getFont(0);
    for (QWidget *w :
         {static_cast<QWidget *>(ui->label_Title), static_cast<QWidget *>(ui->label_MacroGroup),
          static_cast<QWidget *>(ui->label_10), static_cast<QWidget *>(ui->label_12),
          static_cast<QWidget *>(ui->label_InsertMacro), static_cast<QWidget *>(ui->label_Property)})
        w->setFont(sized(bold, 12));
    pageFont = sized(bold, 11);
    ui->pushButton_InsertMacro->setFont(pageFont);
    ui->pushButton_ModifyMacro->setFont(pageFont);
    ui->label->setFont(sized(bold, 13));
    ui->label_14->setFont(sized(bold, 18));
    const QFont normal = sized(data->getFont(1), 10);
    for (QLabel *label :
         {ui->label_5, ui->label_6, ui->label_7, ui->label_2, ui->label_4, ui->label_3, ui->label_13})
        label->setFont(normal);

    QTimer::singleShot(200, this, &DMacroPage::onScrollSheetSet);
}
