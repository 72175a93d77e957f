#include "settingstabs.h"

#include "dcustomkeyspage.h"
#include "ddevicekeyboardlink.h"
#include "dlightsconfigpage.h"
#include "dperformancepage.h"
#include "dtriggersettingpage.h"

#include <QLabel>
#include <QLayout>
#include <QStackedWidget>

SettingsTabs::SettingsTabs(const Places &places, QObject *parent)
    : QObject(parent), m_places(places), m_keys(new DCustomKeysPage(places.keys)),
      m_lights(new DLightsConfigPage(places.lights)), m_performance(new DPerformancePage(places.performance)),
      m_trigger(new DTriggerSettingPage(places.trigger))
{
    places.keys->layout()->addWidget(m_keys);
    places.lights->layout()->addWidget(m_lights);
    places.performance->layout()->addWidget(m_performance);
    places.trigger->layout()->addWidget(m_trigger);
}

void SettingsTabs::show(int tab, int layer)
{
    switch (tab) {
    case kKeys:
        m_places.stack->setCurrentWidget(m_places.keys);
        m_keys->resetPage(layer);
        m_places.modeName->setText(QStringLiteral("Keyboard"));
        break;
    case kLights:
        m_places.stack->setCurrentWidget(m_places.lights);
        m_lights->showKeyboardLightPage();
        m_places.modeName->setText(QStringLiteral("Light"));
        break;
    case kPerformance:
        m_places.stack->setCurrentWidget(m_places.performance);
        m_performance->loadPerformanceSettings();
        m_places.modeName->setText(QStringLiteral("Keyboard"));
        break;
    case kTrigger:
        m_places.stack->setCurrentWidget(m_places.trigger);
        m_trigger->loadInitData();
        m_places.modeName->setText(QStringLiteral("Trigger"));
        break;
    default:
        break;
    }
}

void SettingsTabs::setProfile(int index, const char *path, MainHidInterFace *hid, DDeviceKeyboardLink *link)
{
    m_keys->setProfileIndex(index);
    m_keys->setProfileXmlPath(path);
    m_lights->setProfileIndex(index);
    m_lights->setProfileXmlPath(path);
    m_lights->setHidInterface(hid);
    if (link)
        m_lights->setSupportedLightModes(link->keyboardLightModes(), link->sideLightModes());
    m_performance->setProfileIndex(index);
    m_performance->setProfileXmlPath(path);
}

void SettingsTabs::setKeyLayer(keySelectFrame *keys)
{
    m_keys->setKeyLayer(keys);
    m_lights->setKeyLayer(keys);
}

void SettingsTabs::retranslate()
{
    m_keys->retranslate();
    m_lights->retranslate();
    m_performance->retranslate();
    m_trigger->retranslate();
}

void SettingsTabs::applyTheme()
{
    m_performance->applyTheme();
    m_lights->applyTheme();
    m_keys->applyTheme();
    m_trigger->applyTheme();
}
