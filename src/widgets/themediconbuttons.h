#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QObject>

class QAbstractButton;
class QWidget;
struct ThemeColors;

// Buttons that show a picture only (the title bar's window buttons, the tab row, the key types, a
// dialog's close cross) drawn in the theme's colours: their pictures are one-colour shapes, painted
// once for a dark background, so a light theme would make them vanish. The shape is filled with
// `normal`, and with `hover` while the pointer is over the button or it is held down. A checked
// button of a choice stands on a ground of its own (`checkedGround`, the shape in `checkedShape`):
// a colour alone could not set it apart from the others by 3:1 while both stay readable.
class ThemedIconButtons : public QObject
{
    Q_OBJECT

public:
    struct Look
    {
        QColor normal;
        QColor hover;
        QColor checkedGround; // invalid: a checked button is drawn as a hovered one
        QColor checkedShape;
    };

    explicit ThemedIconButtons(QObject *parent = nullptr);

    // `picture`: the resource holding the shape, e.g. ":/images/mainpage/minWindowDef.png"; the
    // button keeps it in its "picture" property. The button's own sheet is replaced.
    void apply(QAbstractButton *button, const QString &picture, const QColor &normal, const QColor &hover);
    // In the theme's text colour, highlighted in its checked-text colour; a checkable button checked
    // on the checked-text colour's ground.
    void apply(QAbstractButton *button, const QString &picture, const ThemeColors &theme);
    // `shape` drawn in `look`; the button's own sheet is replaced.
    void apply(QAbstractButton *button, const QImage &shape, const Look &look);
    // Whether the button shows one of the pictures apply() made for it (and not one its page set
    // since).
    static bool showsOwnPicture(const QAbstractButton *button);
    // `shape` at `size`, filled with `colour`.
    static QIcon shapeIn(const QImage &shape, const QSize &size, const QColor &colour);
    // The theme's look for a picture button.
    static Look themeLook(const QAbstractButton *button, const ThemeColors &theme);
    // The ground and the text colour of a checked button of a choice in `theme`.
    static QColor checkedGround(const ThemeColors &theme);
    static QColor onCheckedGround(const ThemeColors &theme);
    // The one that serves `owner`'s buttons, made on first use.
    static ThemedIconButtons *of(QWidget *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void showState(QAbstractButton *button, bool highlighted);
};
