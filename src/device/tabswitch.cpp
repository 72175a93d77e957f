#include "tabswitch.h"

#include "ddatamanager.h"
#include "dragshowarea.h"
#include "dtriggersettingpage.h"
#include "hiddevicejoinframe.h"
#include "keyboardbutcustom.h"
#include "keyboardviewframe.h"
#include "keyselectframe.h"
#include "lighthandover.h"
#include "magneticcalibration.h"
#include "magneticreports.h"
#include "mainhidinterface.h"
#include "settingstabs.h"
#include "tabstops.h"
#include "ui_ddevicepage.h"

#include <QButtonGroup>
#include <QDebug>
#include <QLoggingCategory>

#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcTabs, "tidelumen.device.page")
} // namespace

TabSwitch::TabSwitch(const Parts &parts, std::function<MainHidInterFace *()> shownHid,
                     std::function<int()> layer, QObject *parent)
    : QObject(parent), ui(parts.ui), m_tabs(parts.tabs), m_viewFrame(parts.viewFrame),
      m_lighting(parts.lighting), m_magnetic(parts.magnetic), m_shownHid(std::move(shownHid)),
      m_layer(std::move(layer))
{
    auto *buttons = new QButtonGroup(this);
    buttons->addButton(ui->toolButton_CustomKey, SettingsTabs::kKeys);
    buttons->addButton(ui->toolButton_LightConfig, SettingsTabs::kLights);
    buttons->addButton(ui->toolButton_Performance, SettingsTabs::kPerformance);
    buttons->addButton(ui->toolButton_TriggerSetting, SettingsTabs::kTrigger);
    ui->toolButton_CustomKey->setChecked(true);
    // Tab reaches every page tab, not only the open one.
    keepEveryButtonATabStop(buttons);
    connect(buttons, &QButtonGroup::idClicked, this, &TabSwitch::show);
    connect(ui->pushButton_ChangModeTest, &QPushButton::clicked, this, &TabSwitch::flipTestView);
}

void TabSwitch::show(int tab)
{
    DDataManager *dm = DDataManager::getInstance();
    if (m_current == SettingsTabs::kTrigger && dm->isCalibrationRunning()) {
        ui->toolButton_TriggerSetting->setChecked(true);
        emit sigNotice(QObject::tr("Key calibration in progress, please wait a moment"));
        return;
    }

    MainHidInterFace *hid = m_shownHid();
    if (m_current == SettingsTabs::kTrigger && tab != SettingsTabs::kTrigger && hid) {
        if (hid->sendCommand(magneticreport::leaveTriggerTab().data()) < 0)
            qCDebug(lcTabs) << "USB serial port [Write Sensitivity-data] Failed ...";
    }

    m_lighting->setKeyboardLightType(-1);
    m_current = tab;

    keySelectFrame *keys = m_viewFrame->keyLayer();
    if (keys)
        keys->setKeysCustomLightMode(false);

    m_magnetic->setKey(-1, -1);

    // Before a keyboard view exists there are no layers to arrange.
    hidDeviceJoinFrame *view = m_viewFrame->view();
    if (tab == SettingsTabs::kLights) {
        if (view)
            view->showMode(hidDeviceJoinFrame::ViewMode::Selection);
        if (keys)
            keys->showSideLights(true);
    } else {
        if (view)
            view->showMode(hidDeviceJoinFrame::ViewMode::Keys);
        if (keys) {
            keys->showSideLights(false);
            keys->setKeysHoverHighlight(true);
        }
    }

    if (tab == SettingsTabs::kTrigger) {
        if (view)
            view->showMode(hidDeviceJoinFrame::ViewMode::Selection);
        if (keys)
            keys->showSideLights(false);
        if (dragShowArea *dragArea = m_viewFrame->dragArea())
            dragArea->setActive(true);
        if (keys)
            keys->setKeysHoverHighlight(true);
        for (keyboardButCustom *key : m_viewFrame->keyButtons()) {
            key->setLightColorShown(false);
            key->setLightColor(QColor(0, 0, 0, 0));
        }
    }

    m_tabs->trigger()->resetCalibrationMode();

    m_tabs->show(tab, m_layer());
}

void TabSwitch::showKeyTravelMax(int travelMax)
{
    DDataManager *dm = DDataManager::getInstance();
    if (dm->keyTravelMax() == travelMax)
        return;
    dm->setKeyTravelMax(travelMax);
    // The tab was built without a usable scale (or for another keyboard): build it again. During
    // a calibration the tab stays as it is; the maximum is known long before one can start.
    if (m_current == SettingsTabs::kTrigger && !dm->isCalibrationRunning())
        m_tabs->trigger()->loadInitData();
}

void TabSwitch::flipTestView()
{
    m_lightLayerTestView = !m_lightLayerTestView;
    hidDeviceJoinFrame *view = m_viewFrame->view();
    if (view)
        view->showMode(m_lightLayerTestView ? hidDeviceJoinFrame::ViewMode::Selection
                                            : hidDeviceJoinFrame::ViewMode::Keys);
    ui->label_ChangModeTest->setText(m_lightLayerTestView ? QStringLiteral("Light")
                                                          : QStringLiteral("Keyboard"));
}
