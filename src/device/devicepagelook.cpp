#include "devicepagelook.h"

#include "cbnotice.h"
#include "ddatamanager.h"
#include "devicecardlist.h"
#include "devicepagestyle.h"
#include "dragshowarea.h"
#include "keyboardbutcustom.h"
#include "keyboardviewframe.h"
#include "modelcatalogue.h"
#include "modelinfo.h"
#include "settingskeys.h"
#include "tabtips.h"
#include "textmovewidget.h"
#include "themediconbuttons.h"
#include "ui_ddevicepage.h"

#include <QDesktopServices>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

namespace {

const QString kLinkFont = QStringLiteral("Microsoft YaHei");

// Theme colours are "r,g,b" texts; a page colour takes the first three fields and its own alpha.
QColor themeColor(const QString &text, int alpha)
{
    const QStringList parts = text.split(QLatin1Char(','));
    auto field = [&parts](int i) { return i < parts.size() ? parts.at(i).trimmed().toInt() : 0; };
    return QColor(field(0), field(1), field(2), alpha);
}

QString linkText(const QString &link, const QString &colour)
{
    // One pass over the template, so a link holding "%" sequences cannot be read as a placeholder.
    return QStringLiteral("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span>"
                          "<a href=\"Company|%1|\"><span style=\"font-size:10pt; text-decoration:underline; "
                          "color:%2;\">%1</span>")
        .arg(link, ThemeColors::css(colour), kLinkFont);
}

} // namespace

DevicePageLook::DevicePageLook(const Parts &parts, QObject *parent)
    : QObject(parent), ui(parts.ui), m_page(parts.page), m_notice(parts.notice), m_cards(parts.cards),
      m_viewFrame(parts.viewFrame)
{
    ui->label->setText(QObject::tr("Device List"));
    ui->label_Tip->setText(QObject::tr("Device not connected"));
    ui->label_TipModels->setText(supportedModelsText(m_plugInSeen));
    ui->pushButton_Reset->setText(QObject::tr("Reset"));

    const std::unique_ptr<QSettings> defaults = settingskeys::builtIn();
    m_companyLink = settingskeys::value(*defaults, settingskeys::Key::CompanyLink).toString();

    ui->label_Url->setAlignment(Qt::AlignCenter);
    ui->label_Url->setText(linkText(m_companyLink, QStringLiteral("255,143,31")));
    ui->frame_Url->setVisible(
        !m_companyLink.isEmpty() &&
        settingskeys::value(*defaults, settingskeys::Key::MainPageCompanyLinkShown).toBool());
    connect(
        ui->label_Url, &QLabel::linkActivated, this,
        [this] { QDesktopServices::openUrl(QUrl(m_companyLink)); }, Qt::DirectConnection);
}

void DevicePageLook::setTabTips(TabTips *tips)
{
    m_tabTips = tips;
    nameIconButtons();
}

void DevicePageLook::nameIconButtons()
{
    // These buttons show pictures only: a screen reader reads their names, the tips' texts where
    // they have tips.
    if (m_tabTips) {
        for (const auto &tip : m_tabTips->tabTips())
            tip.first->setAccessibleName(tip.second);
    }
    ui->pushButton_MoreSmall->setAccessibleName(QObject::tr("Zoom out"));
    ui->pushButton_MoreBig->setAccessibleName(QObject::tr("Zoom in"));
    ui->pushButton_ProfileOperate->setAccessibleName(QObject::tr("Profile menu"));
}

void DevicePageLook::setPlugInSeen(bool seen)
{
    m_plugInSeen = seen;
    ui->label_TipModels->setText(supportedModelsText(m_plugInSeen));
}

QString DevicePageLook::supportedModelsText(bool plugInSeen)
{
    QStringList names;
    for (const ModelInfo &model : ModelCatalogue::instance().models()) {
        const QString name = model.productName.isEmpty() ? model.key : model.productName;
        if (!names.contains(name))
            names << name;
    }
    return QObject::tr("Supported keyboards: %1.").arg(names.join(QStringLiteral(", "))) + QLatin1Char('\n') +
           (plugInSeen
                ? QObject::tr("A supported keyboard is found by itself as soon as it is plugged in.")
                : QObject::tr("Keyboards plugged in now are not seen: the system's device manager (udev) "
                              "is not running. Plug the keyboard in, then start Tidelumen again."));
}

void DevicePageLook::retranslate()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    ui->label_Url->setAlignment(Qt::AlignCenter);
    ui->label_Url->setText(linkText(m_companyLink, c.TextCheckedColor));
    ui->label->setText(QObject::tr("Device List"));
    ui->label_Tip->setText(QObject::tr("Device not connected"));
    ui->label_TipModels->setText(supportedModelsText(m_plugInSeen));
    ui->pushButton_Reset->setText(QObject::tr("Reset"));
    ui->widget_MoveTip->setText(QObject::tr("All keys calibration in progress ..."));
    nameIconButtons();
}

void DevicePageLook::applyKeyColours()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    const QColor theme = themeColor(c.TextCheckedColor, 255);
    for (keyboardButCustom *key : m_viewFrame->keyButtons()) {
        key->applyThemeColours(QColor(220, 40, 45, 255), theme);
        key->setLightColorShown(true);
    }
}

void DevicePageLook::applyTheme()
{
    DDataManager *dm = DDataManager::getInstance();
    const QFont bold = dm->getFont(0);
    const QFont normal = dm->getFont(1);
    const ThemeColors c = dm->getThemeColors();

    ui->label_Url->setAlignment(Qt::AlignCenter);
    ui->label_Url->setText(linkText(m_companyLink, c.TextCheckedColor));

    m_notice->setBackgroundColor(themeColor(c.AllBgColor, 200));
    m_notice->setTextColor(themeColor(c.TextCheckedColor, 255));
    QFont noticeFont;
    noticeFont.setFamily(c.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setNoticeFont(noticeFont);

    if (dragShowArea *dragArea = m_viewFrame->dragArea()) {
        const QColor drag = themeColor(dm->getThemeColors().TextCheckedColor, 255);
        dragArea->setColor(drag.red(), drag.green(), drag.blue());
    }

    // The tab row's pictures in the theme's text colour (the drawn grey vanishes on a light theme).
    const std::pair<QToolButton *, const char *> tabPictures[] = {
        {ui->toolButton_CustomKey, "customMadeDef"},    {ui->toolButton_TriggerSetting, "triggerSettingDef"},
        {ui->toolButton_SeniorKey, "SeniorKeyDef"},     {ui->toolButton_LightConfig, "ledDef"},
        {ui->toolButton_Performance, "performanceDef"}, {ui->toolButton_MacroDialog, "macroDef"}};
    for (const auto &[button, picture] : tabPictures)
        ThemedIconButtons::of(m_page)->apply(
            button, QStringLiteral(":/images/%1.png").arg(QLatin1String(picture)), c);

    ui->widget_MoveTip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    ui->widget_MoveTip->setBackground(QColor(0, 0, 0, 1));
    ui->widget_MoveTip->setForeground(themeColor(c.TextCheckedColor, 255));
    ui->widget_MoveTip->setText(QObject::tr("All keys calibration in progress ..."));
    ui->widget_MoveTip->hide();

    devicepagestyle::applyTo(*ui, c, bold, normal);
    m_cards->applyTheme();

    QTimer::singleShot(200, this, [this, sheet = devicepagestyle::listScrollBar(c)] {
        ui->widget_DeviceList->setStyleSheet(sheet);
    });
}
