#include "dtooltipexplain.h"

#include "ddatamanager.h"
#include "themecolors.h"

#include <QLabel>
#include <QVBoxLayout>

DToolTipExplain::DToolTipExplain(QWidget *parent) : QWidget(parent)
{
    m_label = new QLabel(QStringLiteral("ABC66666666666"), this);
    m_label->setObjectName(QStringLiteral("label_TipText"));
    m_label->setMinimumHeight(40);
    m_label->setStyleSheet(QStringLiteral("border: 0px solid rgb(46, 47, 80); color: rgb(245, 245, 245); "
                                          "font: bold 12pt \"Microsoft YaHei\";"));
    // A long tip takes a second line rather than running past the bubble.
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_label);
}

void DToolTipExplain::setTipText(const QString &text)
{
    // Near-white reads on the dark themes' bubble; on a light theme's it is darkened as far as needed.
    const QColor bubble = ThemeColors::toColor(DDataManager::getInstance()->getThemeColors().AllBgColor);
    m_label->setStyleSheet(
        QStringLiteral("border: none; color: %1; font: bold 12pt \"Microsoft YaHei\";")
            .arg(ThemeColors::css(ThemeColors::readableOn(QColor(245, 245, 245), bubble, 4.5))));
    m_label->setText(text);
}
