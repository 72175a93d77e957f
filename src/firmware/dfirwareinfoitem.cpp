#include "dfirwareinfoitem.h"

#include "ddatamanager.h"
#include "ui_dfirwareinfoitem.h"

DFirwareInfoItem::DFirwareInfoItem(QWidget *parent) : QWidget(parent), ui(new Ui::DFirwareInfoItem)
{
    ui->setupUi(this);
    // The rows lie on the information dialog's themed background and take the theme's colours.
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    const QString label = QStringLiteral("color: %1; %2")
                              .arg(ThemeColors::css(c.TextDefaultColor),
                                   ThemeColors::cssFont(QFont::Bold, 12, QStringLiteral("微软雅黑")));
    ui->label_HidInfo->setStyleSheet(label);
    ui->label_DataTimeInfo->setStyleSheet(label);
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border: none; border-bottom: 1px solid %1;}")
                                 .arg(ThemeColors::css(c.UpgradeItemBorderColor)));
}

DFirwareInfoItem::~DFirwareInfoItem() = default;

void DFirwareInfoItem::setInfo(QString identity, QString version)
{
    const int dash = identity.indexOf(QLatin1Char('-'));
    ui->label_HidInfo->setText(identity.mid(dash + 1));
    ui->label_DataTimeInfo->setText(version);
}
