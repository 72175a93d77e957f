#include "softkeyboardbutcustom.h"

#include "keycatalogue.h"
#include "themecolors.h"

#include <QFontMetrics>

namespace {

const char *const kCaptionFamily = "Microsoft YaHei";
constexpr int kCaptionPoints = 7;
// Below this a caption is no longer readable; a text that needs less is cut rather than shrunk.
constexpr int kSmallestCaptionPoints = 5;

QString textStyle(const QString &colour, const QString &border, int points)
{
    return QStringLiteral("color:%1; %2 border-bottom: %3; border-radius:3px;")
        .arg(colour, ThemeColors::cssFont(QFont::Bold, points, QLatin1String(kCaptionFamily)), border);
}

} // namespace

SoftKeyboardButCustom::SoftKeyboardButCustom(QWidget *parent)
    : QToolButton(parent), m_textColour(QStringLiteral("#c3c3c3")),
      m_selectedColour(QStringLiteral("#FF3135")), m_keyStyle(QStringLiteral("background-color:#4b4b4b;"))
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::NoFocus);
    updateLooks();
}

int SoftKeyboardButCustom::captionPoints(const QString &text, int width)
{
    QFont font{QString::fromLatin1(kCaptionFamily)};
    font.setWeight(QFont::Bold);
    for (int points = kCaptionPoints; points > kSmallestCaptionPoints; --points) {
        font.setPointSize(points);
        if (QFontMetrics(font).boundingRect(QRect(0, 0, 100000, 100000), Qt::TextExpandTabs, text).width() <=
            width)
            return points;
    }
    return kSmallestCaptionPoints;
}

QString SoftKeyboardButCustom::specialKeyName(int keyDec)
{
    return keycatalogue::specialKeyName(keyDec);
}

QString SoftKeyboardButCustom::displayText(int keyDec, const QString &keyCharacter)
{
    const QString special = specialKeyName(keyDec);
    if (!special.isNull())
        return special;
    switch (keyDec) {
    case 226:
    case 230:
        return QStringLiteral("Alt");
    case 36:
        return QStringLiteral("7&&");
    default:
        return keyCharacter;
    }
}

void SoftKeyboardButCustom::setKeyDecAndCharacter(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    setText(displayText(keyDec, keyCharacter));
    updateLooks();
}

void SoftKeyboardButCustom::setButtonSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
    updateLooks();
}

void SoftKeyboardButCustom::setState(int state)
{
    if (state == 0) {
        m_selected = false;
        showNormalLook();
    } else if (state == 1) {
        m_selected = true;
        showSelectedLook();
    }
}

void SoftKeyboardButCustom::setThemeColors(const QString &textColour, const QString &selectedColour,
                                           const QString &keyColour)
{
    m_textColour = ThemeColors::css(textColour);
    m_selectedColour = ThemeColors::css(selectedColour);
    m_keyStyle = QStringLiteral("background-color:%1;").arg(ThemeColors::css(keyColour));
    updateLooks();
}

// The caption is bold 7 pt; a key too narrow for its caption at that size (the 30 px keys of the
// navigation block) takes the largest size at which it fits.
void SoftKeyboardButCustom::updateLooks()
{
    // The drawn text: "&&" shows one ampersand.
    QString shown = text();
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    // A pixel of air on either side.
    const int points = m_width > 0 ? captionPoints(shown, m_width - 2) : kCaptionPoints;
    m_normalTextStyle = textStyle(m_textColour, QStringLiteral("0px solid #7F8386"), points);
    m_selectedTextStyle =
        textStyle(m_selectedColour, QStringLiteral("1px solid ") + m_selectedColour, points);
    if (m_selected)
        showSelectedLook();
    else
        showNormalLook();
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    showSelectedLook();
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    if (m_restoreOnLeave)
        showNormalLook();
    QToolButton::leaveEvent(event);
}

void SoftKeyboardButCustom::showNormalLook()
{
    setLook(m_normalTextStyle + m_keyStyle);
}

void SoftKeyboardButCustom::showSelectedLook()
{
    setLook(m_selectedTextStyle + m_keyStyle);
}

// A style sheet set again re-polishes the button even when it is the same text; the on-screen
// keyboards have a hundred keys each, themed at construction and again with the window.
void SoftKeyboardButCustom::setLook(const QString &sheet)
{
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}
