#include "magneticcalibration.h"

#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "dragshowarea.h"
#include "dtriggersettingpage.h"
#include "hiddevicejoinframe.h"
#include "keyboardbutcustom.h"
#include "keyselectframe.h"
#include "magneticreports.h"
#include "mainhidinterface.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QWidget>

#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcCalibration, "tidelumen.device.calibration")

// The texts belong to the device page's catalogue context, where they have always been.
QString translated(const char *text)
{
    return QCoreApplication::translate("DDevicePage", text);
}

bool queueReport(MainHidInterFace *hid, const HidReport &report)
{
    if (hid->sendCommand(report.data()) >= 0)
        return true;
    qCDebug(lcCalibration) << "USB serial port [Write Sensitivity-data] Failed ...";
    return false;
}

keySelectFrame *keysOf(const MagneticCalibration::Targets &t)
{
    return t.view ? t.view->keyLayer() : nullptr;
}

} // namespace

MagneticCalibration::MagneticCalibration(std::function<Targets()> targets, DTriggerSettingPage *trigger,
                                         QWidget *progressTip, QObject *parent)
    : QObject(parent), m_targets(std::move(targets)), m_trigger(trigger), m_progressTip(progressTip)
{
}

keyboardButCustom *MagneticCalibration::keyAt(keySelectFrame *keys, int row, int column)
{
    if (!keys || row < 0 || row >= kKeyRows || column < 0 || column >= kKeyColumns)
        return nullptr;
    return keys->keyButtonMatrix()[row][column];
}

void MagneticCalibration::noticeOutcome(bool queued)
{
    emit sigNotice(translated(queued ? "Operate successful" : "Operate failed"));
}

void MagneticCalibration::applyActuation(int selMode, int strengthL, int strengthR, int quickTriggerL,
                                         int quickTriggerR)
{
    const Targets t = m_targets();
    if (!t.hid)
        return;
    QList<magneticreport::KeyPos> keys;
    if (t.view) {
        for (const keyboardButCustom *k : t.view->dragSelectedKeys()) {
            if (k)
                keys.append({k->indexX(), k->indexY()});
        }
    }
    if (keys.isEmpty()) {
        emit sigNotice(translated("Please select one Key first"));
        return;
    }
    noticeOutcome(queueReport(t.hid, magneticreport::applyActuation(selMode, keys, strengthL, strengthR,
                                                                    quickTriggerL, quickTriggerR)));
}

void MagneticCalibration::restoreDefaultSensitivity()
{
    const Targets t = m_targets();
    if (!t.hid)
        return;
    queueReport(t.hid, magneticreport::restoreDefaultSensitivity());
    if (m_trigger)
        m_trigger->loadInitData();
}

void MagneticCalibration::queryKeyTrigger(int indexX, int indexY)
{
    // Through the link, which keeps one question in flight and drops answers for earlier clicks.
    const Targets t = m_targets();
    if (t.link)
        t.link->queryKeyTrigger(indexX, indexY);
    else if (t.hid)
        queueReport(t.hid, magneticreport::queryKeyTrigger(indexX, indexY));
}

void MagneticCalibration::setAntiShake(int value)
{
    const Targets t = m_targets();
    if (!t.hid)
        return;
    const bool queued =
        magneticreport::fitsByte(value) && queueReport(t.hid, magneticreport::setAntiShake(value));
    if (queued)
        DDataManager::getInstance()->setKeyAntiShakeNum(value);
    noticeOutcome(queued);
}

void MagneticCalibration::setReportRate(int value)
{
    const Targets t = m_targets();
    if (!t.hid)
        return;
    const bool queued =
        magneticreport::fitsByte(value) && queueReport(t.hid, magneticreport::setReportRate(value));
    if (queued)
        DDataManager::getInstance()->setRateOfReturnNum(value);
    noticeOutcome(queued);
}

// The keyboard view as it is outside calibration: the selection overlay on top, key lights shown,
// no calibration colours left on the keys.
void MagneticCalibration::restoreView(const Targets &t)
{
    if (t.view)
        t.view->showMode(hidDeviceJoinFrame::ViewMode::Selection);
    if (t.drag)
        t.drag->setActive(true);
    keySelectFrame *keys = keysOf(t);
    if (!keys)
        return;
    keys->showSideLights(false);
    keys->setKeysHoverHighlight(true);
    for (keyboardButCustom *k : keys->keyButtons()) {
        k->setLightColorShown(false);
        k->setLightColor(QColor(0, 0, 0, 0));
    }
}

void MagneticCalibration::setCalibrationMode(int selMode)
{
    const Targets t = m_targets();
    const bool entering = selMode != 0;
    DDataManager::getInstance()->setCalibrationRunning(entering);
    keySelectFrame *keys = keysOf(t);
    if (keys)
        keys->setKeysCustomLightMode(entering);
    setKey(-1, -1);
    if (entering) {
        if (t.view)
            t.view->showMode(hidDeviceJoinFrame::ViewMode::LitKeys);
        if (keys) {
            keys->showSideLights(false);
            keys->setKeysHoverHighlight(true);
        }
    } else {
        restoreView(t);
    }
    if (t.hid)
        queueReport(t.hid, magneticreport::calibrationSelection({}));
    // A key held when the mode changed would otherwise stay drawn as pressed.
    if (m_trigger) {
        m_trigger->resetDynamicDisplaySensitivityNum();
        m_trigger->update();
    }
}

void MagneticCalibration::pickKey(int x, int y)
{
    setKey(x, y);
    const Targets t = m_targets();
    if (t.hid)
        queueReport(t.hid, magneticreport::calibrationSelection({{x, y}}));
    // The travel shown belonged to the key picked before.
    if (m_trigger) {
        m_trigger->resetDynamicDisplaySensitivityNum();
        m_trigger->update();
    }
}

void MagneticCalibration::calibrateKey()
{
    if (!DDataManager::getInstance()->isCalibrationRunning()) {
        emit sigNotice(translated("Please switch to key calibration mode first"));
        return;
    }
    if (m_key.x() == -1 || m_key.y() == -1) {
        emit sigNotice(translated("Please select one Key first"));
        return;
    }
    const Targets t = m_targets();
    if (!t.hid)
        return;
    noticeOutcome(queueReport(t.hid, magneticreport::calibrateKey(m_key.x(), m_key.y())));
}

void MagneticCalibration::keyCalibrated(int status)
{
    emit sigNotice(translated(magneticreport::singleKeyStatusTip(status)));
}

void MagneticCalibration::setAllKeysMode(int selMode)
{
    const Targets t = m_targets();
    const bool starting = selMode != 0;
    if (starting) {
        if (m_progressTip)
            m_progressTip->show();
        emit sigNotice(translated(magneticreport::singleKeyStatusTip(1)));
    } else if (m_progressTip) {
        m_progressTip->hide();
    }
    DDataManager::getInstance()->setCalibrationRunning(starting);
    keySelectFrame *keys = keysOf(t);
    if (keys)
        keys->setKeysCustomLightMode(starting);
    setKey(-1, -1);
    if (starting) {
        if (t.view)
            t.view->showMode(hidDeviceJoinFrame::ViewMode::Keys);
        if (keys) {
            keys->showSideLights(false);
            keys->setKeysHoverHighlight(false);
        }
    } else {
        restoreView(t);
    }
    if (t.hid)
        queueReport(t.hid, magneticreport::calibrateAllKeys(starting));
    if (m_trigger)
        m_trigger->resetDynamicDisplaySensitivityNum();
}

void MagneticCalibration::allKeysStatus(int status)
{
    const Targets t = m_targets();
    const magneticreport::AllKeysOutcome outcome = magneticreport::allKeysOutcome(status);
    if (outcome.markKeys) {
        m_calibratedKeys.clear();
        const QMap<int, int> bitmap = t.link ? t.link->calibratedKeys() : QMap<int, int>();
        for (const magneticreport::KeyPos &p : magneticreport::keysOfBitmap(bitmap)) {
            if (keyboardButCustom *k = keyAt(keysOf(t), p.first, p.second)) {
                m_calibratedKeys.append(QPoint(p.first, p.second));
                k->setSelected(true, true);
            }
        }
    }
    if (!outcome.finished)
        return;

    // Every final status ends the run, so the trigger tab is never left in calibration mode.
    DDataManager::getInstance()->setCalibrationRunning(false);
    if (m_progressTip)
        m_progressTip->hide();
    if (m_trigger)
        m_trigger->endAllKeysCalibration();
    qCDebug(lcCalibration).noquote() << outcome.logLine;
    for (const QPoint &p : qAsConst(m_calibratedKeys)) {
        if (keyboardButCustom *k = keyAt(keysOf(t), p.x(), p.y()))
            k->setSelected(false, true);
    }
    m_calibratedKeys.clear();
    emit sigNotice(translated(outcome.tip));
}
