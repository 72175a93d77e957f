#include "dallkeysitemkey.h"

#include <QStyleOptionButton>
#include <QStylePainter>

DAllKeysItemKey::DAllKeysItemKey() : QPushButton(nullptr)
{
    setMinimumSize(30, 30);
    // A key's label is the legend printed on the key ("Num.+", "0)"): it reads left to right in
    // every language, also where the program's layout runs right to left.
    setLayoutDirection(Qt::LeftToRight);
}

void DAllKeysItemKey::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    // A label such as "7&" must not turn into a mnemonic.
    setText(QString(keyCharacter).replace(QLatin1Char('&'), QLatin1String("&&")));
}

void DAllKeysItemKey::paintEvent(QPaintEvent *)
{
    // The style draws a button's text in the painter's direction, which a painter takes from the
    // application rather than from the widget.
    QStylePainter painter(this);
    painter.setLayoutDirection(Qt::LeftToRight);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
}
