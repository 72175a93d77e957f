#include "themecolors.h"

#include <QStringList>

#include <cmath>

namespace {
using Member = QString ThemeColors::*;
constexpr Member kMembers[ThemeColors::kEntryCount] = {
    &ThemeColors::TextDefaultColor,
    &ThemeColors::TextHoverColor,
    &ThemeColors::TextCheckedColor,
    &ThemeColors::AllBgColor,
    &ThemeColors::AllThemeColor,
    &ThemeColors::AllScrollBgColor,
    &ThemeColors::AllScrollBarColorDef,
    &ThemeColors::AllScrollBarColorHover,
    &ThemeColors::MainWidgetBgColor,
    &ThemeColors::MainWidgetBorderColor,
    &ThemeColors::MainWidgetTitleColorStart,
    &ThemeColors::MainWidgetTitleColorStop,
    &ThemeColors::DeviceBorderColor,
    &ThemeColors::DeviceLeftBgColor,
    &ThemeColors::DeviceRightBgColor,
    &ThemeColors::DeviceListAreaDefaultBgColor,
    &ThemeColors::DeviceSoftkeyboardButColor,
    &ThemeColors::DeviceSoftkeyboardButDefaultTextColor,
    &ThemeColors::DeviceSliderHorizontalVerticalColor,
    &ThemeColors::DeviceSliderEllipseColor,
    &ThemeColors::MacroBorderColor,
    &ThemeColors::MacroLeftBgColor,
    &ThemeColors::MacroCenterBgColor,
    &ThemeColors::MacroRightBgColor,
    &ThemeColors::MacroListItemTextColor,
    &ThemeColors::MacroListItemSelectedColor,
    &ThemeColors::MacroListItemHoverColor,
    &ThemeColors::SettingsTitleColorStart,
    &ThemeColors::SettingsTitleColorStop,
    &ThemeColors::SettingsBgColor,
    &ThemeColors::SettingsBorderColor,
    &ThemeColors::SettingsControlBorderColor,
    &ThemeColors::SettingsControlDefaultColor,
    &ThemeColors::SettingsControlHoverBgColor,
    &ThemeColors::SettingsControlSelectedBgColor,
    &ThemeColors::UpgradeBgColor,
    &ThemeColors::UpgradeBorderColor,
    &ThemeColors::UpgradeItemBorderColor,
    &ThemeColors::UpgradeProgressBarTopColor,
    &ThemeColors::UpgradeProgressBarBottomColor,
    &ThemeColors::TextFont,
};

constexpr const char *kNames[ThemeColors::kEntryCount] = {
    "TextDefaultColor",
    "TextHoverColor",
    "TextCheckedColor",
    "AllBgColor",
    "AllThemeColor",
    "AllScrollBgColor",
    "AllScrollBarColorDef",
    "AllScrollBarColorHover",
    "MainWidgetBgColor",
    "MainWidgetBorderColor",
    "MainWidgetTitleColorStart",
    "MainWidgetTitleColorStop",
    "DeviceBorderColor",
    "DeviceLeftBgColor",
    "DeviceRightBgColor",
    "DeviceListAreaDefaultBgColor",
    "DeviceSoftkeyboardButColor",
    "DeviceSoftkeyboardButDefaultTextColor",
    "DeviceSliderHorizontalVerticalColor",
    "DeviceSliderEllipseColor",
    "MacroBorderColor",
    "MacroLeftBgColor",
    "MacroCenterBgColor",
    "MacroRightBgColor",
    "MacroListItemTextColor",
    "MacroListItemSelectedColor",
    "MacroListItemHoverColor",
    "SettingsTitleColorStart",
    "SettingsTitleColorStop",
    "SettingsBgColor",
    "SettingsBorderColor",
    "SettingsControlBorderColor",
    "SettingsControlDefaultColor",
    "SettingsControlHoverBgColor",
    "SettingsControlSelectedBgColor",
    "UpgradeBgColor",
    "UpgradeBorderColor",
    "UpgradeItemBorderColor",
    "UpgradeProgressBarTopColor",
    "UpgradeProgressBarBottomColor",
    "TextFont",
};
} // namespace

const char *ThemeColors::entryName(int index)
{
    return index >= 0 && index < kEntryCount ? kNames[index] : "";
}

QString &ThemeColors::entry(int index)
{
    Q_ASSERT(index >= 0 && index < kEntryCount);
    return this->*kMembers[index];
}

const QString &ThemeColors::entry(int index) const
{
    Q_ASSERT(index >= 0 && index < kEntryCount);
    return this->*kMembers[index];
}

QColor ThemeColors::toColor(const QString &components)
{
    const QStringList parts = components.split(QLatin1Char(','));
    if (parts.size() != 3 && parts.size() != 4)
        return QColor();
    int v[4] = {0, 0, 0, 255};
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        v[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok || v[i] < 0 || v[i] > 255)
            return QColor();
    }
    return QColor(v[0], v[1], v[2], v[3]);
}

QString ThemeColors::css(const QColor &colour)
{
    if (!colour.isValid())
        return QStringLiteral("transparent");
    if (colour.alpha() == 255)
        return QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor &c)
{
    auto channel = [](double s) { return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double ThemeColors::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ThemeColors::readableOn(const QColor &colour, const QColor &background, double ratio)
{
    const QColor hsl = colour.toHsl();
    auto withLightness = [&](int lightness) {
        return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, colour.alpha()).toRgb();
    };
    // The nearest lightness, up or down, that reaches the ratio; when none does, the end of the
    // scale that comes closest.
    for (int step = 0; step <= 255; ++step) {
        for (int lightness : {hsl.lightness() - step, hsl.lightness() + step}) {
            if (lightness >= 0 && lightness <= 255 && contrast(withLightness(lightness), background) >= ratio)
                return withLightness(lightness);
        }
    }
    const QColor dark = withLightness(0), light = withLightness(255);
    return contrast(dark, background) >= contrast(light, background) ? dark : light;
}

QString ThemeColors::cssWeight(QFont::Weight weight)
{
    if (weight == QFont::Bold)
        return QStringLiteral("bold");
    if (weight == QFont::Normal)
        return QStringLiteral("normal");
    return QString::number(int(weight) * 8);
}

QString ThemeColors::cssFont(QFont::Weight weight, int points, const QString &family)
{
    return QStringLiteral("font: %1 %2pt \"%3\";").arg(cssWeight(weight)).arg(points).arg(family);
}

QString ThemeColors::css(const QString &components)
{
    return css(toColor(components));
}

QString ThemeColors::css(const QString &components, int alpha)
{
    QColor colour = toColor(components);
    if (colour.isValid())
        colour.setAlpha(qBound(0, alpha, 255));
    return css(colour);
}

QString ThemeColors::thinScrollBarSheet(const ThemeColors &t)
{
    return QStringLiteral(
               "QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}"
               "QScrollBar::handle:vertical{background: %1; min-height: 20px; border-radius: 2px;}"
               "QScrollBar::handle:vertical:hover{background: %2;}"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: %3; "
               "border-radius: 3px;}"
               // A bar across is rare (a pane too narrow for a word), but never the desktop's.
               "QScrollBar:horizontal{background: transparent; height: 4px; margin: 0px 3px 0px 3px;}"
               "QScrollBar::handle:horizontal{background: %1; min-width: 20px; border-radius: 2px;}"
               "QScrollBar::handle:horizontal:hover{background: %2;}"
               "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal{width: 0px;}"
               "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal{background: %3; "
               "border-radius: 3px;}")
        .arg(css(t.AllScrollBarColorDef), css(t.AllScrollBarColorHover), css(t.AllScrollBgColor));
}

QString ThemeColors::radioSheet(const ThemeColors &t)
{
    return QStringLiteral("QRadioButton{ color: %1; font: bold 10pt \"%3\"; }"
                          "QRadioButton:unchecked{ color: %1; font: bold 10pt \"%3\"; }"
                          "QRadioButton:checked{ color: %2; font: bold 10pt \"%3\"; }"
                          "QRadioButton::indicator:checked{ background-color: %2; border-radius: 6px;"
                          " border: 2px solid white; }")
        .arg(css(t.TextDefaultColor), css(t.TextCheckedColor), t.TextFont);
}

QString ThemeColors::comboListSheet(const ThemeColors &t)
{
    // The row under the pointer and the chosen one in the checked-text colour, moved until it reads
    // on the highlight.
    QColor ground = toColor(t.MacroListItemHoverColor);
    ground.setAlpha(255);
    const QColor highlighted = readableOn(toColor(t.TextCheckedColor), ground, 4.5);
    return QStringLiteral(
               "QComboBox QAbstractItemView{ outline: 0px; background-color: %1; color: %2; "
               "selection-background-color: %3; selection-color: %4; }"
               "QComboBox QAbstractItemView::item{ height: 40px; padding-left: 10px; }"
               "QComboBox QAbstractItemView::item:selected, QComboBox QAbstractItemView::item:hover{ "
               "background-color: %3; color: %4; }")
               .arg(css(t.DeviceRightBgColor, 255), css(t.TextDefaultColor), css(ground), css(highlighted)) +
           // A long list scrolls: its bar is the thin one, kept to the list (the sheet may be a page's).
           thinScrollBarSheet(t).replace(QLatin1String("QScrollBar"), QLatin1String("QComboBox QScrollBar"));
}

namespace musicPalettes {
const std::array<QColor, 11> hueOrderColors = {
    QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0), QColor(128, 255, 0),
    QColor(0, 255, 0), QColor(0, 255, 128), QColor(0, 255, 255), QColor(0, 128, 255),
    QColor(0, 0, 255), QColor(128, 0, 255), QColor(255, 0, 255),
};
const std::array<QColor, 11> rgbFirstColors = {
    QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 255),   QColor(255, 0, 255),
    QColor(255, 128, 0), QColor(255, 255, 0), QColor(128, 255, 0), QColor(0, 255, 128),
    QColor(0, 255, 255), QColor(0, 128, 255), QColor(128, 0, 255),
};
} // namespace musicPalettes
