#include "lightingsurfaces.h"

#include "dcustomkeyspage.h"
#include "dlightsconfigpage.h"
#include "dragshowarea.h"
#include "hiddevicejoinframe.h"
#include "keyboardviewframe.h"
#include "keyselectframe.h"
#include "profilerow.h"
#include "settingstabs.h"
#include "tabswitch.h"

LightingSurfaces::LightingSurfaces(KeyboardViewFrame *viewFrame, ProfileRow *profiles)
    : m_viewFrame(viewFrame), m_profiles(profiles)
{
}

void LightingSurfaces::setTabs(SettingsTabs *tabs, TabSwitch *tabSwitch)
{
    m_tabs = tabs;
    m_tabSwitch = tabSwitch;
}

int LightingSurfaces::shownTab() const
{
    return m_tabSwitch ? m_tabSwitch->current() : -1;
}

void LightingSurfaces::clearKeySelection()
{
    if (hidDeviceJoinFrame *keyboardView = m_viewFrame->view())
        keyboardView->selectKeysInRect(0, 0, 0, 0);
}

void LightingSurfaces::setDragPainting(bool on)
{
    if (dragShowArea *dragArea = m_viewFrame->dragArea())
        dragArea->setActive(on);
}

void LightingSurfaces::setKeysHoverHighlight(bool on)
{
    if (keySelectFrame *keys = m_viewFrame->keyLayer())
        keys->setKeysHoverHighlight(on);
}

QList<keyboardButCustom *> LightingSurfaces::selectedKeys() const
{
    return m_viewFrame->view() ? m_viewFrame->view()->dragSelectedKeys() : QList<keyboardButCustom *>();
}

void LightingSurfaces::setInteractiveLight(bool on)
{
    m_tabs->keys()->setInteractLightHook(on, 0);
}

int LightingSurfaces::chosenCustomScheme() const
{
    return m_tabs->lights()->currentCustomLightIndex();
}

void LightingSurfaces::resendCustomScheme()
{
    m_tabs->lights()->resendCustomLight();
}

void LightingSurfaces::showKeyboardLight(int hidType, int ledType)
{
    m_tabs->lights()->updateLightConfigFromHid(hidType, ledType);
}

void LightingSurfaces::showCustomScheme(int hidType, int ledType, int scheme)
{
    m_tabs->lights()->updateCustomLightFromHid(hidType, ledType, scheme);
}

const char *LightingSurfaces::profilePath() const
{
    return m_profiles->path();
}

int LightingSurfaces::profileIndex() const
{
    return m_profiles->index();
}
