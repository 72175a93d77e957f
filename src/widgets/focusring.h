#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Shows which control has the keyboard: once the user moves the focus with Tab or Shift+Tab, a ring
// (a child of the control's window named "focusRing") is drawn around the control that took it, in
// whichever of the theme's highlight colour, black or white stands out most from what lies under
// the ring; the theme's colour wherever it reaches 3:1. A click moves the focus without a ring, as
// the pages already show what was clicked. One watcher serves every window of the program.
class FocusRing : public QObject
{
    Q_OBJECT

public:
    // Starts following the keyboard focus in the whole application; later calls do nothing.
    static void watchApplication();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusRing(QObject *parent);

    void follow(QWidget *target);
    void place();

    QPointer<QWidget> m_target;
    QPointer<QWidget> m_ring; // goes with the window it is drawn in
};
