#include "dcustomlightlistitem.h"
#include "ui_dcustomlightlistitem.h"

#include "cquelmoxml.h"
#include "customlightnode.h"
#include "ddatamanager.h"
#include "utf8limit.h"

#include <QDebug>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcLighting, "tidelumen.lighting")
} // namespace

DCustomLightListItem::DCustomLightListItem(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::DCustomLightListItem>())
{
    ui->setupUi(this);
    ui->pushButton_CustomOperate->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    // The profile keeps a scheme's name in a field of fixed size: a longer name is never typed.
    Utf8LimitValidator::limit(ui->lineEdit_CustomItemName,
                              static_cast<int>(sizeof(CustomLightNode::name)) - 1);
    connect(ui->lineEdit_CustomItemName, &QLineEdit::returnPressed, this,
            &DCustomLightListItem::on_pushButton_Save_clicked);
}

DCustomLightListItem::~DCustomLightListItem() = default;

void DCustomLightListItem::setCustomLightInfo(const QString &index, const QString &name,
                                              const QString &usingStatus, int usingFlagIndex)
{
    m_index = index;
    m_name = name;
    m_usingStatus = usingStatus;
    m_usingFlagIndex = usingFlagIndex;
    ui->checkBox->setChecked(usingStatus == QLatin1String("Using"));
    ui->label_CustomItemName->setText(shownName(index, name));
}

QString DCustomLightListItem::shownName(const QString &index, const QString &storedName)
{
    // New profiles store the schemes under English names; a name still equal to its scheme's
    // default is shown in the user's language, a name the user typed stays as typed. The stored
    // name is never rewritten.
    bool ok = false;
    const int scheme = index.toInt(&ok);
    if (!ok)
        return storedName;
    if (scheme == 0 && storedName == QLatin1String("Alphabets"))
        return tr("Alphabets");
    if (scheme == 1 && storedName == QLatin1String("WASD+Arrows"))
        return tr("WASD+Arrows");
    if (scheme >= 2 && storedName == QStringLiteral("Custom %1").arg(scheme + 1))
        return tr("Custom %1").arg(scheme + 1);
    return storedName;
}

void DCustomLightListItem::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->label_CustomItemName->setText(shownName(m_index, m_name));
    QWidget::changeEvent(event);
}

void DCustomLightListItem::applyTheme()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    m_selectedBackground = theme.MacroListItemSelectedColor;
    m_hoverBackground = theme.MacroListItemHoverColor;
    m_normalBackground = theme.DeviceRightBgColor;
    m_textColour = theme.TextDefaultColor;
    m_selectedTextColour = theme.TextCheckedColor;
    m_fontFamily = theme.TextFont;
    ui->lineEdit_CustomItemName->setStyleSheet(
        QStringLiteral(
            "QLineEdit#lineEdit_CustomItemName{color: %1; font: bold 9pt \"%2\"; background-color: %3; "
            "border: 1px solid %4;}"
            "QLineEdit#lineEdit_CustomItemName:hover, QLineEdit#lineEdit_CustomItemName:pressed"
            "{border: 1px solid %5;}")
            .arg(ThemeColors::css(theme.TextDefaultColor), theme.TextFont,
                 ThemeColors::css(theme.DeviceRightBgColor), ThemeColors::css(theme.DeviceBorderColor),
                 ThemeColors::css(theme.TextCheckedColor)));
    setSelected(m_selected);
}

void DCustomLightListItem::setSelected(bool selected)
{
    m_selected = selected;
    // Before the first theme refresh only the built-in look of the form is there.
    if (m_textColour.isEmpty())
        return;
    const QString background = selected ? m_selectedBackground : m_normalBackground;
    const QString hover = selected ? m_selectedBackground : m_hoverBackground;
    ui->frame_5->setStyleSheet(
        QStringLiteral(
            "QFrame#frame_5{border: none; border-bottom: 0px solid rgb(50,50,50); background-color: %1;}"
            "QFrame#frame_5:hover{background-color: %2;}")
            .arg(ThemeColors::css(background), ThemeColors::css(hover)));
    ui->label_CustomItemName->setStyleSheet(
        QStringLiteral("QLabel#label_CustomItemName{color: %1; font: bold 9pt \"%2\";}")
            .arg(ThemeColors::css(selected ? m_selectedTextColour : m_textColour), m_fontFamily));
}

void DCustomLightListItem::setUsingChecked(bool checked)
{
    ui->checkBox->setChecked(checked);
}

void DCustomLightListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit sigCustomLightItemMouseClicked(m_index, m_name);
}

void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    ui->lineEdit_CustomItemName->setText(ui->label_CustomItemName->text());
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
}

void DCustomLightListItem::on_checkBox_clicked()
{
    // A scheme leaves its slot only when another scheme takes the slot over.
    if (!ui->checkBox->isChecked()) {
        ui->checkBox->setChecked(true);
        return;
    }
    emit sigCustomLightUsingStatus(true);
    ui->checkBox->clearFocus();
}

void DCustomLightListItem::on_pushButton_Save_clicked()
{
    const QString text = ui->lineEdit_CustomItemName->text();
    if (text.isEmpty()) {
        emit sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    char path[DDataManager::kPathBufferSize] = {};
    DDataManager::getInstance()->copyProfileXmlPath(path);
    const QByteArray profileIndex = QByteArray::number(DDataManager::getInstance()->profileIndex());
    if (!CQuelmoXML_ModifyProFileCustomLightNodeName(
            path, profileIndex.constData(), m_index.toLatin1().constData(), text.toUtf8().constData())) {
        qCWarning(lcLighting) << "[Custom light] the profile refused the new scheme name";
        emit sigModifyCustomLightItemNameFailed();
        return;
    }
    m_name = text;
    ui->label_CustomItemName->setText(shownName(m_index, text));
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyCustomLightItemNameSuccess();
}

void DCustomLightListItem::on_pushButton_Cancel_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}
