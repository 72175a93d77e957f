#pragma once

#include <QObject>

class DCustomKeysPage;
class DDeviceKeyboardLink;
class DLightsConfigPage;
class DPerformancePage;
class DTriggerSettingPage;
class MainHidInterFace;
class QLabel;
class QStackedWidget;
class QWidget;
class keySelectFrame;

// The pages of the settings tabs (key assignment, lighting, performance, trigger settings): each
// made into its place in the stack, the page of a tab shown and loaded, and each given the shown
// profile, the keys, the language and the theme. The page wires their signals.
class SettingsTabs : public QObject
{
    Q_OBJECT

public:
    // The tab numbers of the tab buttons.
    static constexpr int kKeys = 0;
    static constexpr int kLights = 1;
    static constexpr int kPerformance = 2;
    static constexpr int kTrigger = 4;

    struct Places
    {
        QStackedWidget *stack = nullptr;
        QWidget *keys = nullptr;
        QWidget *lights = nullptr;
        QWidget *performance = nullptr;
        QWidget *trigger = nullptr;
        // Names the view mode of the tab shown (hidden; for testing by hand).
        QLabel *modeName = nullptr;
    };

    // Makes the four pages, in tab order, each into the layout of its place.
    explicit SettingsTabs(const Places &places, QObject *parent = nullptr);

    DCustomKeysPage *keys() const { return m_keys; }
    DLightsConfigPage *lights() const { return m_lights; }
    DPerformancePage *performance() const { return m_performance; }
    DTriggerSettingPage *trigger() const { return m_trigger; }

    // Shows the page of `tab` and loads it (the key page on `layer`); another number changes
    // nothing.
    void show(int tab, int layer);
    // The shown keyboard's profile, I/O object and link (none: the link's light modes stay).
    void setProfile(int index, const char *path, MainHidInterFace *hid, DDeviceKeyboardLink *link);
    // The key and lighting pages reach the keys through the view's key layer.
    void setKeyLayer(keySelectFrame *keys);
    void retranslate();
    void applyTheme();

private:
    Places m_places;
    DCustomKeysPage *m_keys;
    DLightsConfigPage *m_lights;
    DPerformancePage *m_performance;
    DTriggerSettingPage *m_trigger;
};
