#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>

class DDeviceKeyboardLink;
class DTriggerSettingPage;
class MainHidInterFace;
class QWidget;
class dragShowArea;
class hidDeviceJoinFrame;
class keyboardButCustom;
class keySelectFrame;

// The magnetic-switch settings and the key calibration of the shown keyboard: the trigger tab's
// requests go to the keyboard as reports, and the keyboard's calibration results come back to the
// keyboard view and the trigger tab. The device page owns one and forwards its slots to it.
class MagneticCalibration : public QObject
{
    Q_OBJECT

public:
    // What the flow works on at the moment of a call; the shown keyboard changes under it.
    struct Targets
    {
        MainHidInterFace *hid = nullptr;
        DDeviceKeyboardLink *link = nullptr;
        hidDeviceJoinFrame *view = nullptr;
        dragShowArea *drag = nullptr;
    };

    // progressTip is shown while all keys are calibrated.
    MagneticCalibration(std::function<Targets()> targets, DTriggerSettingPage *trigger, QWidget *progressTip,
                        QObject *parent = nullptr);

    // The key picked for single-key calibration; (-1, -1) while none is.
    QPoint key() const { return m_key; }
    void setKey(int x, int y) { m_key = QPoint(x, y); }

    void applyActuation(int selMode, int strengthL, int strengthR, int quickTriggerL, int quickTriggerR);
    void restoreDefaultSensitivity();
    void queryKeyTrigger(int indexX, int indexY);
    void setAntiShake(int value);
    void setReportRate(int value);
    void setCalibrationMode(int selMode);
    void pickKey(int x, int y);
    void calibrateKey();
    void keyCalibrated(int status);
    void setAllKeysMode(int selMode);
    void allKeysStatus(int status);

signals:
    // A short message for the user about a request or a result.
    void sigNotice(const QString &text);

private:
    void noticeOutcome(bool queued);
    void restoreView(const Targets &t);
    static keyboardButCustom *keyAt(keySelectFrame *keys, int row, int column);

    std::function<Targets()> m_targets;
    QPointer<DTriggerSettingPage> m_trigger;
    QPointer<QWidget> m_progressTip;
    QPoint m_key{-1, -1};
    QList<QPoint> m_calibratedKeys;
};
