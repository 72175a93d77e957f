#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
struct ThemeColors;

// The one place where every control that draws a picture, an indicator or a handle takes the
// theme's colours, whichever page made it: buttons showing one-colour pictures (set as icons or by a
// style sheet, drawn for a dark background), check-box and radio indicators, slider handles and
// their tracks, the checked button of a choice, the arrow and the rows of every drop-down list. Each is
// themed when it is shown and again when the theme changes, after the pages have applied theirs.
class ThemedControls : public QObject
{
    Q_OBJECT

public:
    // The program's one instance, watching every widget that is shown.
    static ThemedControls *install();
    // Every widget of every window again, in the current theme.
    static void retheme();
    // A slider handle's colour: the theme's, moved until it stands out from the track by 3:1.
    static QColor handleColour(const ThemeColors &theme);
    static QColor trackColour(const ThemeColors &theme);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ThemedControls(QObject *parent);
    void themeTree(QWidget *root);
    void themePending();

    QList<QPointer<QWidget>> m_pending;
    bool m_scheduled = false;
};
