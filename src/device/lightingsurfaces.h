#pragma once

#include "lighthandover.h"

class KeyboardViewFrame;
class ProfileRow;
class SettingsTabs;
class TabSwitch;

// What the light hand-over works on, as the device page shows it: the keyboard view (its drag
// selection, drag painting, keys lit under the pointer), the key-assignment and lighting tabs, the
// tab shown and the shown profile.
class LightingSurfaces : public LightHandover::Host
{
public:
    LightingSurfaces(KeyboardViewFrame *viewFrame, ProfileRow *profiles);
    // The tabs and their switch, once made.
    void setTabs(SettingsTabs *tabs, TabSwitch *tabSwitch);

    int shownTab() const override;
    void clearKeySelection() override;
    void setDragPainting(bool on) override;
    void setKeysHoverHighlight(bool on) override;
    QList<keyboardButCustom *> selectedKeys() const override;
    void setInteractiveLight(bool on) override;
    int chosenCustomScheme() const override;
    void resendCustomScheme() override;
    void showKeyboardLight(int hidType, int ledType) override;
    void showCustomScheme(int hidType, int ledType, int scheme) override;
    const char *profilePath() const override;
    int profileIndex() const override;

private:
    KeyboardViewFrame *m_viewFrame;
    ProfileRow *m_profiles;
    SettingsTabs *m_tabs = nullptr;
    TabSwitch *m_tabSwitch = nullptr;
};
