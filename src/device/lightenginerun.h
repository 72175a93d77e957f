#pragma once

#include "lightdealmain.h"

#include <QObject>
#include <QPointer>

class KeyboardViewFrame;
class QWidget;

// The light engine's run for the shown keyboard: started on the keys of its view and the light of
// its profile, stopped, and resting (no preview, no streaming) while the page is off screen: hidden
// to the tray, behind another page, or its window minimised (the window system hides a minimised
// window's widgets spontaneously; without a window manager only the window state tells).
class LightEngineRun : public QObject
{
    Q_OBJECT

public:
    // Watches `page` being shown and hidden and the state of the window it is shown in.
    LightEngineRun(lightDealMain *engine, QWidget *page, QObject *parent = nullptr);

    // Points the engine at the keys of `view` and starts its threads on the profile's light.
    void start(const KeyboardViewFrame &view, int keyCount);
    // Stops the threads when they run.
    void stop();
    // Stops the threads whether they run or not.
    void stopThreads();
    // Nothing may keep pointing at the buttons of a view about to be deleted.
    void forgetKeys();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The page's engine; gone before the page's last hide, sent while the page is destroyed.
    QPointer<lightDealMain> m_engine;
    QWidget *m_page;
    // The top-level window whose minimising is watched.
    QPointer<QWidget> m_window;
};
