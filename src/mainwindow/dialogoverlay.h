#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// The dialogs open over the main window: the dimming overlay under them, hidden however the last
// one ends, and the notices the program opens by itself, shown one after another.
class DialogOverlay : public QObject
{
    Q_OBJECT

public:
    // `window` is the window the dialogs open over; it outlives this.
    explicit DialogOverlay(QWidget *window);

    // Opens a dialog window-modal, centred over the window, over a dimming overlay that is hidden
    // however the dialog ends (its close signal, finished, or destruction).
    void showDialogOverOverlay(QWidget *dialog);
    // Follows `dialog` until it ends, for the overlay.
    void trackDialog(QWidget *dialog);
    // Hides the overlay unless a dialog other than `closing` is still open over the window.
    void releaseOverlayFor(const QObject *closing);
    // Notices the program opens by itself (a damaged settings or store file, the firmware offer)
    // open one after another, each over the window once the one before it has gone, so that none
    // lies unread under another. `open` shows the dialog.
    void showInTurn(QWidget *dialog, std::function<void(QWidget *)> open);
    // The overlay follows the window's size.
    void fitToWindow();
    // Dialogs open over the window take a new theme too.
    void applyThemeToDialogs();
    const QList<QPointer<QWidget>> &openDialogs() const { return m_openDialogs; }

private:
    void releaseOverlay();
    void showNextInTurn();

    QWidget *m_window;
    // The dimming overlay, made at the first opening and reused.
    QPointer<QWidget> m_overlay;
    QList<QPointer<QWidget>> m_openDialogs;
    struct InTurn
    {
        QPointer<QWidget> dialog;
        std::function<void(QWidget *)> open;
    };
    QList<InTurn> m_inTurn;
    QPointer<QWidget> m_shownInTurn;
};
