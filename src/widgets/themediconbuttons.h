#pragma once

#include <QColor>
#include <QObject>

class QAbstractButton;
class QWidget;
struct ThemeColors;

// Buttons that show a picture only (the title bar's window buttons, the tab row, the key types, a
// dialog's close cross) drawn in the theme's colours: their pictures are one-colour shapes, painted
// once for a dark background, so a light theme would make them vanish. The shape is filled with
// `normal`, and with `hover` while the pointer is over the button, it is held down or it is checked.
class ThemedIconButtons : public QObject
{
    Q_OBJECT

public:
    explicit ThemedIconButtons(QObject *parent = nullptr);

    // `picture`: the resource holding the shape, e.g. ":/images/mainpage/minWindowDef.png"; the
    // button keeps it in its "picture" property. The button's own sheet is replaced.
    void apply(QAbstractButton *button, const QString &picture, const QColor &normal, const QColor &hover);
    // In the theme's text colour, highlighted in its checked-text colour.
    void apply(QAbstractButton *button, const QString &picture, const ThemeColors &theme);
    // The one that serves `owner`'s buttons, made on first use.
    static ThemedIconButtons *of(QWidget *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void showState(QAbstractButton *button, bool highlighted);
};
