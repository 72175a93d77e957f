#include "macropagestyle.h"

#include "themecolors.h"

namespace macropagestyle {

QString lineEditRules(const ThemeColors &t, const QString &background)
{
    return QStringLiteral("QLineEdit{color: %1; font: bold 8pt \"%2\"; background-color: %3; "
                          "border: 1px solid %4; border-radius: 4px;}"
                          "QLineEdit:hover{border: 1px solid %5;}"
                          "QLineEdit:pressed{border: 1px solid %5;}")
        .arg(ThemeColors::css(t.TextDefaultColor), t.TextFont, ThemeColors::css(background),
             ThemeColors::css(t.MacroBorderColor), ThemeColors::css(t.TextCheckedColor));
}

QString buttonRules(const ThemeColors &t)
{
    return QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid %1; background-color: %2; "
                          "color: %3;}"
                          "QPushButton:hover{background-color: %2; border: 2px solid %4; "
                          "border-radius: 8px;}"
                          "QPushButton:pressed{color: %4; background-color: %2; "
                          "border: 2px solid %4; border-radius: 8px;}")
        .arg(ThemeColors::css(t.MacroBorderColor), ThemeColors::css(t.MacroRightBgColor),
             ThemeColors::css(t.TextDefaultColor), ThemeColors::css(t.TextCheckedColor));
}

QString panel(const char *selector, const QString &background, const ThemeColors &t)
{
    return QStringLiteral("%1{background-color: %2; border: 2px solid %3; border-radius: 12px;}")
        .arg(QLatin1String(selector), ThemeColors::css(background), ThemeColors::css(t.MacroBorderColor));
}

QString textColour(const char *selector, const QString &colour)
{
    return QStringLiteral("%1{color: %2;}").arg(QLatin1String(selector), ThemeColors::css(colour));
}

} // namespace macropagestyle
