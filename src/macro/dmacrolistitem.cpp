#include "dmacrolistitem.h"
#include "ui_dmacrolistitem.h"

#include "arrowwidget.h"
#include "cquelmoxml.h"
#include "ddatamanager.h"
#include "fixedtext.h"
#include "macromenutoolwidget.h"
#include "themediconbuttons.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QStyle>
#include <cstring>

namespace {
Q_LOGGING_CATEGORY(lcMacro, "tidelumen.macro")
} // namespace

DMacroListItem::DMacroListItem(QWidget *parent, Build when) : QWidget(parent)
{
    setFixedHeight(46);
    if (when == Build::Now)
        build();
}

void DMacroListItem::build()
{
    if (ui)
        return;
    // The row's whole look is one style sheet on the row, set before the form builds its widgets:
    // a sheet on each widget would be parsed and applied again for each row of a long list (and
    // again when the form puts a page into its stacked widget), and a widget measured under the
    // style sheet keeps the rules it was measured with until it is restyled.
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(QStringLiteral("QFrame#frame_5{border: none; border-bottom: 1px solid %1;}"
                                 "QFrame#frame_5:hover{background-color: %2;}"
                                 "QFrame#frame_5[selected=\"true\"]{background-color: %3;}"
                                 "QFrame#frame{border: none;}"
                                 "QLabel#label_MacroName{color: %4; font: bold 10pt \"%5\";}")
                      .arg(ThemeColors::css(theme.MacroBorderColor),
                           ThemeColors::css(theme.MacroListItemHoverColor),
                           ThemeColors::css(theme.MacroListItemSelectedColor),
                           ThemeColors::css(theme.MacroListItemTextColor), theme.TextFont));

    // The form sizes the row; a row already placed by the list keeps its place.
    const bool placed = isVisible();
    const QRect place = geometry();
    ui = std::make_unique<Ui::DMacroListItem>();
    ui->setupUi(this);
    setFixedHeight(46);
    if (placed)
        setGeometry(place);
    ui->label_BindingStatus->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    // The button shows a picture only: a screen reader reads this name.
    ui->pushButton_MacroOperate->setAccessibleName(tr("Macro menu"));
    // The dots in the theme's text colour, highlighted in its marked-text colour: the picture
    // file's fixed grey reads under 3:1 on the light themes' rows.
    ThemedIconButtons::of(this)->apply(ui->pushButton_MacroOperate,
                                       QStringLiteral(":/images/publicIco/dianDef.png"), theme);
    ui->label_MacroName->setText(macroName);
    // A long name is cut at the operate button rather than widening the list beyond its view,
    // which has no horizontal scroll bar: every row's button (export, delete) would be out of reach.
    ui->label_MacroName->setSizePolicy(QSizePolicy::Ignored,
                                       ui->label_MacroName->sizePolicy().verticalPolicy());
    if (m_selected)
        ui->frame_5->setProperty("selected", true);
    // Widgets added to a row already on screen would only show after the next turn of the event
    // loop (a frame of empty row).
    if (placed)
        ui->frame_5->show();
}

DMacroListItem::~DMacroListItem() = default;

bool DMacroListItem::setMacroXmlPath(const char *path)
{
    if (path && fixedtext::copyWhole(macroXmlPath, sizeof macroXmlPath, path))
        return true;
    qCWarning(lcMacro) << "[Macro row] the macro store path does not fit; renaming is unavailable";
    macroXmlPath[0] = '\0';
    return false;
}

void DMacroListItem::setMacroInfo(QString index, QString name)
{
    macroIndex = std::move(index);
    macroName = std::move(name);
    if (ui)
        ui->label_MacroName->setText(macroName);
}

void DMacroListItem::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    if (!ui)
        return; // build() gives the frame its state
    // The selected fill is a rule on the frame's property; the frame alone is restyled.
    QFrame *frame = ui->frame_5;
    frame->setProperty("selected", selected);
    frame->style()->unpolish(frame);
    frame->style()->polish(frame);
    frame->update();
}

void DMacroListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit sigMacroItemMouseClicked(macroIndex, macroName);
}

void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    onMacroModifyNanme();
}

void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    // One pop-up per row, built on first use and shown again afterwards.
    if (!operateMenu) {
        auto *menu = new macroMenuToolWidget(this);
        menu->setWindowOpacity(1);
        connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, &DMacroListItem::onCloseMenuWidow);
        connect(menu, &macroMenuToolWidget::sigMacroExport, this, &DMacroListItem::onMacroExport);
        connect(menu, &macroMenuToolWidget::sigMacroDelete, this, &DMacroListItem::onMacroDelete);
        connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, this, &DMacroListItem::onMacroModifyNanme);
        operateMenu = new ArrowWidget(0, this);
        operateMenu->setWidgetSize(160, 130);
        operateMenu->setArrowStartX(73);
        operateMenu->setCenterWidget(menu);
    }
    const QPushButton *button = ui->pushButton_MacroOperate;
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    operateMenu->placeAt(anchor - QPoint(80, 20));
    operateMenu->show();
    operateMenu->activateWindow();
}

void DMacroListItem::onCloseMenuWidow()
{
    if (operateMenu)
        operateMenu->hide();
}

void DMacroListItem::onMacroExport()
{
    emit sigExportMacroChildList(macroIndex, macroName);
}

void DMacroListItem::onMacroDelete()
{
    emit sigDeleteMacro(macroIndex, macroName);
}

void DMacroListItem::buildRenamePage()
{
    // As the form editor lays them out; -1 keeps the style's margin or spacing.
    const auto box = [](QWidget *owner, int spacing, QMargins margins) {
        auto *layout = new QHBoxLayout(owner);
        if (spacing >= 0)
            layout->setSpacing(spacing);
        layout->setContentsMargins(margins);
        return layout;
    };
    const auto frame = [](const char *name) {
        auto *f = new QFrame;
        f->setObjectName(QLatin1String(name));
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Raised);
        f->setStyleSheet(QStringLiteral("QFrame#%1{border: none;}").arg(QLatin1String(name)));
        return f;
    };
    const auto iconButton = [](const char *name, const char *image) {
        auto *b = new QPushButton;
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(20, 20);
        b->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/macro/%1Def.png);}\n"
                                        "QPushButton:hover{border-image: url(:/images/macro/%1Sel.png);}\n"
                                        "QPushButton:pressed{border-image: url(:/images/macro/%1Sel.png);}")
                             .arg(QLatin1String(image)));
        return b;
    };
    renamePage = new QWidget;
    renamePage->setObjectName(QStringLiteral("page_ModifyName"));
    QHBoxLayout *pageLayout = box(renamePage, 9, QMargins(0, 3, 0, 3));

    QFrame *field = frame("frame_3");
    nameEdit = new QLineEdit;
    nameEdit->setObjectName(QStringLiteral("lineEdit_MacroName"));
    nameEdit->setMinimumSize(0, 22);
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    nameEdit->setStyleSheet(
        QStringLiteral("QLineEdit#lineEdit_MacroName{color: %1; font: bold 12pt \"%2\"; "
                       "background-color: %3; border: 0px solid %4;}"
                       "QLineEdit#lineEdit_MacroName:hover, QLineEdit#lineEdit_MacroName:pressed"
                       "{border: 0px solid %5;}")
            .arg(ThemeColors::css(theme.TextDefaultColor), theme.TextFont,
                 ThemeColors::css(theme.MacroListItemSelectedColor, 0),
                 ThemeColors::css(theme.MacroBorderColor), ThemeColors::css(theme.TextCheckedColor)));
    box(field, -1, QMargins(10, 0, -1, 0))->addWidget(nameEdit);
    pageLayout->addWidget(field);

    QFrame *buttons = frame("frame_4");
    QHBoxLayout *buttonLayout = box(buttons, 10, QMargins(-1, 0, 6, 0));
    QPushButton *save = iconButton("pushButton_Save", "sure");
    QPushButton *cancel = iconButton("pushButton_Cancel", "cancel");
    buttonLayout->addWidget(save);
    buttonLayout->addWidget(cancel);
    pageLayout->addWidget(buttons);
    connect(save, &QPushButton::clicked, this, &DMacroListItem::saveName);
    connect(cancel, &QPushButton::clicked, this, &DMacroListItem::cancelRename);
    ui->stackedWidget->addWidget(renamePage);
}

void DMacroListItem::onMacroModifyNanme()
{
    build();
    if (!renamePage)
        buildRenamePage();
    nameEdit->setText(macroName);
    ui->stackedWidget->setCurrentWidget(renamePage);
}

void DMacroListItem::saveName()
{
    const QString text = nameEdit->text();
    if (text.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    if (!CQuelmoXML_ModifyMacroNodeName(macroXmlPath, macroIndex.toLatin1().constData(),
                                        text.toUtf8().constData()))
        return;
    macroName = text;
    ui->label_MacroName->setText(text);
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyMacroItemNameSuccess();
}

void DMacroListItem::cancelRename()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}
