#include "devicepagestyle.h"

#include "themecolors.h"
#include "ui_ddevicepage.h"

namespace devicepagestyle {

QString linkFrame(const ThemeColors &c)
{
    return QStringLiteral("QFrame#frame_Url{ border: none; border-top: 3px solid %1; "
                          "background-color: %2; }")
        .arg(ThemeColors::css(c.DeviceBorderColor), ThemeColors::css(c.DeviceLeftBgColor));
}

QString listScrollBar(const ThemeColors &c)
{
    return QStringLiteral(
               "QScrollBar:vertical{ background:transparent; width:4px; margin: 3px 0px 3px 0px; } "
               "QScrollBar::handle:vertical{ background:%2; min-height: 20px; border-radius: 2px; } "
               "QScrollBar::handle:vertical:hover{ background:%3; } "
               "QScrollBar::add-line:vertical{ height: 0px; subcontrol-position: bottom; subcontrol-origin: "
               "margin; } "
               "QScrollBar::sub-line:vertical{ height: 0px; subcontrol-position: top; subcontrol-origin: "
               "margin; } "
               "QScrollBar::add-page:vertical, QScrollBar:sub-page:vertical { background:%1; "
               "border-radius:3px; }")
        .arg(ThemeColors::css(c.AllScrollBgColor), ThemeColors::css(c.AllScrollBarColorDef),
             ThemeColors::css(c.AllScrollBarColorHover));
}

QString profileList(const ThemeColors &c)
{
    return QStringLiteral(
               "QComboBox { background-color: %1; padding-left:5px ; border: 1px solid %2; "
               "font: bold 10pt \"%5\"; color: %3; border-radius: 4px; } "
               "QComboBox:hover { border: 1px solid %4; } "
               "QComboBox::down-arrow { border-image: url(:/images/publicIco/comboxDef.png); width: "
               "10px; height: 10px; } "
               "QComboBox::down-arrow:hover { border-image: url(:/images/publicIco/comboxDef.png); } "
               "QComboBox::down-arrow:on { border-image: url(:/images/publicIco/comboxSel.png); "
               "selection-background-color: rgb(255, 35, 76); } "
               "QComboBox::drop-down { width:20px; padding-right:3px; background:transparent; "
               "position: relative; "
               "top: 0px; right: 0px; } ")
               .arg(ThemeColors::css(c.DeviceRightBgColor), ThemeColors::css(c.DeviceBorderColor),
                    ThemeColors::css(c.TextDefaultColor), ThemeColors::css(c.TextCheckedColor), c.TextFont) +
           ThemeColors::comboListSheet(c);
}

QString profileName(const ThemeColors &c)
{
    return QStringLiteral("QLineEdit { color: %2; font: bold 10pt \"%4\"; background-color: %1; "
                          "border: 1px solid %5; border-radius: 4px; } "
                          "QLineEdit:hover{ border: 1px solid %3; } "
                          "QLineEdit:pressed { border: 1px solid %3; }")
        .arg(ThemeColors::css(c.DeviceRightBgColor), ThemeColors::css(c.TextDefaultColor),
             ThemeColors::css(c.TextCheckedColor), c.TextFont, ThemeColors::css(c.DeviceBorderColor));
}

QString resetButton(const ThemeColors &c)
{
    // An explicit text-align has the style sheet lay out icon and text itself, mirrored right to
    // left; the default drawing keeps the text against the left border there.
    return QStringLiteral(
               "QPushButton { border-radius: 8px; border: 2px solid %1; background-color: %2; "
               "color: %3; text-align: center; } "
               "QPushButton:hover { background-color: %4; border: 2px solid %6; border-radius: 8px; } "
               "QPushButton:pressed { color: %6; background-color: %5; border: 2px solid %6; "
               "border-radius: 8px; }")
        .arg(ThemeColors::css(c.DeviceBorderColor), ThemeColors::css(c.DeviceRightBgColor),
             ThemeColors::css(c.TextDefaultColor), ThemeColors::css(c.DeviceRightBgColor),
             ThemeColors::css(c.DeviceRightBgColor), ThemeColors::css(c.TextCheckedColor));
}

void applyTo(Ui::DDevicePage &ui, const ThemeColors &c, const QFont &bold, const QFont &normal)
{
    ui.frame->setStyleSheet(
        QStringLiteral("QFrame#frame{ background-color: %1;}").arg(ThemeColors::css(c.DeviceLeftBgColor)));
    ui.label->setStyleSheet(
        QStringLiteral("QLabel#label{color: %1;}").arg(ThemeColors::css(c.TextDefaultColor)));
    ui.frame_Url->setStyleSheet(linkFrame(c));
    ui.label_Url->setStyleSheet(
        QStringLiteral("QLabel#label_Url{color: %1;}").arg(ThemeColors::css(c.TextCheckedColor)));
    ui.widget_DeviceCards->setStyleSheet(QStringLiteral("QWidget#widget_DeviceCards{ background-color: %1; }")
                                             .arg(ThemeColors::css(c.DeviceLeftBgColor)));
    ui.frame_Right->setStyleSheet(QStringLiteral("QFrame#frame_Right{ background-color: %1; }")
                                      .arg(ThemeColors::css(c.DeviceRightBgColor)));
    ui.comboBox_profileList->setStyleSheet(profileList(c));
    ui.lineEdit_profileName->setStyleSheet(profileName(c));
    ui.label_Tip->setStyleSheet(
        QStringLiteral("QLabel#label_Tip{ color: %1;}").arg(ThemeColors::css(c.TextCheckedColor)));
    ui.label_TipModels->setStyleSheet(
        QStringLiteral("QLabel#label_TipModels{ color: %1;}").arg(ThemeColors::css(c.TextDefaultColor)));
    QFont tipFont = bold;
    tipFont.setPointSize(20);
    ui.label_Tip->setFont(tipFont);
    ui.label_Mode->setStyleSheet(
        QStringLiteral("QLabel#label_Mode{ color: %1;}").arg(ThemeColors::css(c.TextCheckedColor)));
    QFont modeFont = normal;
    modeFont.setPointSize(13);
    ui.label_Mode->setFont(modeFont);
    ui.widget_RightBottom->setStyleSheet(
        QStringLiteral("QWidget#widget_RightBottom { border: none; border-top: 3px solid %1; }")
            .arg(ThemeColors::css(c.DeviceBorderColor)));
    QFont titleFont = normal;
    titleFont.setPointSize(12);
    ui.label->setFont(titleFont);
    ui.pushButton_Reset->setStyleSheet(resetButton(c));
    QFont resetFont = normal;
    resetFont.setPointSize(11);
    ui.pushButton_Reset->setFont(resetFont);
}

} // namespace devicepagestyle
