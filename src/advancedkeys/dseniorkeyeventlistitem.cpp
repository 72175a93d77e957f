#include "dseniorkeyeventlistitem.h"

#include "ddatamanager.h"
#include "seniorkeyrecord.h"
#include "ui_dseniorkeyeventlistitem.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>

DSeniorKeyEventListItem::DSeniorKeyEventListItem(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::DSeniorKeyEventListItem>())
{
    ui->setupUi(this);
    // The button shows a picture only: a screen reader reads this name.
    ui->pushButton_DeleteEvent->setAccessibleName(tr("Delete"));
    setFixedHeight(45);
    // The row takes the list's width and fits its keys into it (see fitKeyLabels), rather than
    // the keys' widths making the list wider than its pane.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    ui->frame_Center->setStyleSheet(QStringLiteral("QLabel{color:%1;font-weight:bold;font-size:8pt;"
                                                   "font-family:\"%2\";border:1px solid %1;"
                                                   "border-radius:6px;}")
                                        .arg(ThemeColors::css(c.TextDefaultColor), c.TextFont));
    // The kind and number in the theme's text colour, wherever the row is shown.
    ui->frame_Left->setStyleSheet(
        QStringLiteral("QLabel{color:%1;}").arg(ThemeColors::css(c.TextDefaultColor)));
    ui->label_SeniorKey01->ensurePolished();
    m_keyFont = ui->label_SeniorKey01->font();
}

DSeniorKeyEventListItem::~DSeniorKeyEventListItem() = default;

void DSeniorKeyEventListItem::setSeniorKeyInfoStu(SeniorKeyInfoStu record)
{
    m_record = record;
    QLabel *const keys[4] = {ui->label_SeniorKey01, ui->label_SeniorKey02, ui->label_SeniorKey03,
                             ui->label_SeniorKey04};
    const QString texts[4] = {seniorkey::fieldText(record.K1), seniorkey::fieldText(record.K2),
                              seniorkey::fieldText(record.K3), seniorkey::fieldText(record.K4)};
    for (QLabel *label : keys)
        label->show();

    int shown = 0;
    switch (record.type) {
    case SeniorKeyDKS:
        shown = 4;
        break;
    case SeniorKeyMT:
        shown = 2;
        break;
    case SeniorKeyTGL:
        shown = 1;
        break;
    default:
        ui->label_Type->clear();
        return;
    }
    ui->label_Type->setText(seniorkey::fieldText(record.name));
    m_shownKeys = shown;
    for (int i = 0; i < 4; ++i) {
        if (i >= shown) {
            keys[i]->hide();
            m_keyTexts[i].clear();
            continue;
        }
        const bool unboundToggle = record.type == SeniorKeyTGL && record.tglFlag != 1;
        m_keyTexts[i] = unboundToggle ? QString() : seniorkey::boundKeyText(texts[i], m_keyNameMap);
    }
    fitKeyLabels();
}

void DSeniorKeyEventListItem::fitKeyLabels()
{
    QLabel *const keys[4] = {ui->label_SeniorKey01, ui->label_SeniorKey02, ui->label_SeniorKey03,
                             ui->label_SeniorKey04};
    if (m_shownKeys == 0)
        return;
    const int kMinWidth = 60;
    const int kNarrowestWidth = 30; // still a key's frame to click on
    const int kPadding = 8;         // the border and a little air on either side of the text
    const qreal kSmallestPoint = 6;
    const QMargins margins = ui->horizontalLayout_4->contentsMargins();
    const int room = width() - ui->frame_Left->width() - ui->frame_Right->width() - margins.left() -
                     margins.right() - 2 * ui->horizontalLayout_2->contentsMargins().left() -
                     ui->horizontalLayout_4->spacing() * (m_shownKeys - 1);

    // Each key as wide as its text; where the row has not room for all of them, the short keys
    // (an empty DKS step) give up their spare width first, then long combinations go onto further
    // lines within an equal share of the row, and then all are set smaller.
    const int share = room / m_shownKeys - kPadding;
    const int keyHeight = height() - 2 * ui->horizontalLayout_2->contentsMargins().top() - 2;
    QFont font = m_keyFont;
    int widths[4] = {};
    QString lines[4];
    int minWidth = kMinWidth;
    bool wrap = false;
    for (;;) {
        int total = 0;
        bool tooTall = false;
        const QFontMetrics metrics(font);
        for (int i = 0; i < m_shownKeys; ++i) {
            lines[i] = wrap ? seniorkey::bindingLines(m_keyTexts[i], metrics, share) : m_keyTexts[i];
            const QSize need = metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, lines[i]).size();
            widths[i] = std::max(minWidth, need.width() + kPadding);
            tooTall = tooTall || need.height() > keyHeight;
            total += widths[i];
        }
        if ((total <= room && !tooTall) || font.pointSizeF() <= kSmallestPoint)
            break;
        if (minWidth > kNarrowestWidth)
            minWidth = kNarrowestWidth;
        else if (!wrap)
            wrap = true;
        else
            font.setPointSizeF(std::max(kSmallestPoint, font.pointSizeF() - 0.5));
    }
    // The row's style sheet sets the size for every key; a smaller one goes on the key itself.
    const QString sheet = font.pointSizeF() < m_keyFont.pointSizeF()
                              ? QStringLiteral("font-size:%1pt;").arg(font.pointSizeF())
                              : QString();
    for (int i = 0; i < m_shownKeys; ++i) {
        if (keys[i]->styleSheet() != sheet)
            keys[i]->setStyleSheet(sheet);
        keys[i]->setFixedWidth(widths[i]);
        keys[i]->setText(lines[i]);
    }
}

void DSeniorKeyEventListItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitKeyLabels();
}

void DSeniorKeyEventListItem::setSelectedStyle(bool selected)
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    const QString separators = QStringLiteral("#frame_Left{border:none;border-right:1px solid %1;}"
                                              "#frame_Right{border:none;border-left:1px solid %1;}")
                                   .arg(ThemeColors::css(c.MacroBorderColor));
    if (selected) {
        ui->frame_BgABC01->setStyleSheet(
            QStringLiteral("#frame_BgABC01{background-color:%1;border-radius:6px;border:none;}")
                .arg(ThemeColors::css(c.MacroListItemSelectedColor)) +
            separators);
    } else {
        ui->frame_BgABC01->setStyleSheet(
            QStringLiteral("#frame_BgABC01{background-color:%1;border-radius:6px;border:none;}"
                           "#frame_BgABC01:hover{background-color:%2;}")
                .arg(ThemeColors::css(c.DeviceListAreaDefaultBgColor, 128),
                     ThemeColors::css(c.MacroListItemHoverColor)) +
            separators);
    }
}

void DSeniorKeyEventListItem::on_pushButton_DeleteEvent_clicked()
{
    emit sigDeleteSeniorKeyEventItem(m_record.type, m_record.index);
}

void DSeniorKeyEventListItem::mousePressEvent(QMouseEvent *event)
{
    emit sigSeniorKeyEventItemClick(m_record.index);
    // A key box stands for its slot: the user who clicks it means to bind that slot next.
    QLabel *const keys[4] = {ui->label_SeniorKey01, ui->label_SeniorKey02, ui->label_SeniorKey03,
                             ui->label_SeniorKey04};
    for (int i = 0; i < m_shownKeys; ++i) {
        const QRect box(keys[i]->mapTo(this, QPoint(0, 0)), keys[i]->size());
        if (keys[i]->isVisible() && box.contains(event->pos())) {
            emit sigSeniorKeyEventItemSlotClick(m_record.index, i + 1);
            break;
        }
    }
    event->accept();
}
