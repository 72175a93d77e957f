#include "dcustomeventtipexplain.h"
#include "ddatamanager.h"
#include "themecolors.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const char kFontFamily[] = "Microsoft YaHei";

QLabel *makeLabel(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setFixedSize(DCustomEventTipExplain::kLabelWidth, DCustomEventTipExplain::kLabelHeight);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A text colour for the tip's bubble, which takes the theme's background: near white reads on the
// dark themes' bubbles and is darkened as far as needed on the light ones.
QString sheet(const QColor &colour, int points)
{
    const QColor bubble = ThemeColors::toColor(DDataManager::getInstance()->getThemeColors().AllBgColor);
    return QStringLiteral("color: %1; %2")
        .arg(ThemeColors::css(ThemeColors::readableOn(colour, bubble, 4.5)),
             ThemeColors::cssFont(QFont::Bold, points, QLatin1String(kFontFamily)));
}

const QColor kText(245, 245, 245);
const QColor kWarning(255, 143, 31);
} // namespace

QFont DCustomEventTipExplain::detailFont()
{
    return QFont(QLatin1String(kFontFamily), 12, QFont::Bold);
}

DCustomEventTipExplain::DCustomEventTipExplain(QWidget *parent) : QWidget(parent)
{
    m_titleLabel = makeLabel(QStringLiteral("A"), QStringLiteral("label_Title"), this);
    m_titleLabel->setStyleSheet(sheet(kText, 14));
    m_subtitleLabel = makeLabel(tr("Default"), QStringLiteral("label_SubTitle"), this);
    m_subtitleLabel->setStyleSheet(sheet(kText, 12));
    m_detailLabel = makeLabel(QStringLiteral("ABC666666CFK"), QStringLiteral("label_Detail"), this);
    m_detailLabel->setStyleSheet(sheet(kText, 12));
    // The three rows fill the bubble's inside (90 px of its 120) one under the other.
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_titleLabel);
    box->addWidget(m_subtitleLabel);
    box->addWidget(m_detailLabel);
}

void DCustomEventTipExplain::setEventInfo(const QString &title, const QString &subtitle,
                                          const QString &detail, bool remappable)
{
    const bool fnKey =
        title == QLatin1String("fn") || title == QLatin1String("Fn") || title == QLatin1String("FN");
    const QString style = sheet((fnKey || !remappable) ? kWarning : kText, 12);
    m_titleLabel->setStyleSheet(style);
    m_detailLabel->setStyleSheet(style);
    m_subtitleLabel->setStyleSheet(sheet(kText, 12));
    m_titleLabel->setText(title);
    m_subtitleLabel->setText(subtitle);

    // Measured in the bold font the detail is drawn in.
    const QFontMetrics metrics(detailFont());
    QString shown = detail;
    m_detailElided = metrics.horizontalAdvance(detail) >= kDetailElideWidth;
    if (m_detailElided)
        shown = metrics.elidedText(detail, Qt::ElideRight, kDetailElideWidth);
    m_detailLabel->setText(shown);
}
