#pragma once

#include <QList>
#include <QMap>
#include <QObject>

class QLabel;
class QWidget;
class dragShowArea;
class hidDeviceJoinFrame;
class keySelectFrame;
class keyboardButCustom;
struct hidStructInfoAll;

// The shown keyboard's view in the page's frame: built for a keyboard in a scrolling area (so a
// large keyboard zoomed in scrolls instead of being cut off), the drag area over it, its zoom and
// the grid of its key buttons. The view owns its keys; whoever needs one asks through here.
class KeyboardViewFrame : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;

    // `frame` receives the scrolling area; `zoomLabel` shows the zoom factor.
    KeyboardViewFrame(QWidget *frame, QLabel *zoomLabel, QObject *parent = nullptr);

    // Deletes the view this frame built (a view installed from outside belongs to whoever installed
    // it) and builds one for `record`, shown with its keys.
    void build(const hidStructInfoAll &record);
    // Makes `view` and `drag` the ones on show, at zoom 1.
    void install(hidDeviceJoinFrame *view, dragShowArea *drag);

    hidDeviceJoinFrame *view() const { return m_view; }
    dragShowArea *dragArea() const { return m_drag; }
    // The keys of the view on show; none before a view exists.
    keySelectFrame *keyLayer() const;
    QList<keyboardButCustom *> keyButtons() const;
    QMap<int, keyboardButCustom *> keyButtonMap() const;
    // The key buttons by row and column, as the light engine paints them; empty where the view's
    // keys do not fill the grid.
    void copyKeyGrid(keyboardButCustom *(&grid)[kRows][kColumns]) const;

    // One step of 0.1 between 1.0 and 2.0.
    void zoomIn();
    void zoomOut();

signals:
    // A view was installed (built here or from outside).
    void sigInstalled();
    // The view's keys were built: its key layer holds them now.
    void sigKeysBuilt();

private:
    void showZoom();

    QWidget *m_frame;
    QLabel *m_zoomLabel;
    // The view and drag area are children of this container; none for a view installed from outside.
    QWidget *m_container = nullptr;
    hidDeviceJoinFrame *m_view = nullptr;
    dragShowArea *m_drag = nullptr;
    float m_zoom = 1.0f;
    keyboardButCustom *m_keyGrid[kRows][kColumns] = {};
};
