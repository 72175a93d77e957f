#pragma once

#include <QObject>
#include <QString>

#include <functional>

class KeyboardViewFrame;
class LightHandover;
class MagneticCalibration;
class MainHidInterFace;
class SettingsTabs;

namespace Ui {
class DDevicePage;
}

// The settings tab switch: the tab buttons, the tab shown, and what the keyboard view shows for it
// (the light layer with the side lights on the lighting tab, the selection with the drag area and
// no key colours on the trigger tab, the keys elsewhere). A key calibration under way holds the
// trigger tab; leaving that tab tells the keyboard. The hidden test button flips the view between
// the keys and the light layer.
class TabSwitch : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        Ui::DDevicePage *ui;
        SettingsTabs *tabs;
        KeyboardViewFrame *viewFrame;
        LightHandover *lighting;
        MagneticCalibration *magnetic;
    };
    // `shownHid` gives the shown keyboard's interface (or none), `layer` the profile layer shown.
    TabSwitch(const Parts &parts, std::function<MainHidInterFace *()> shownHid, std::function<int()> layer,
              QObject *parent = nullptr);

    // The tab shown, -1 before the first.
    int current() const { return m_current; }
    // Shows the tab (SettingsTabs' numbers), unless a key calibration holds the trigger tab.
    void show(int tab);
    // Makes `travelMax` the shown keyboard's key travel; a trigger tab on screen is rebuilt for a
    // changed value, since its scale and marker follow from it.
    void showKeyTravelMax(int travelMax);

signals:
    void sigNotice(QString text);

private:
    void flipTestView();

    Ui::DDevicePage *ui;
    SettingsTabs *m_tabs;
    KeyboardViewFrame *m_viewFrame;
    LightHandover *m_lighting;
    MagneticCalibration *m_magnetic;
    std::function<MainHidInterFace *()> m_shownHid;
    std::function<int()> m_layer;
    int m_current = -1;
    bool m_lightLayerTestView = false;
};
