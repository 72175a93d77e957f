#include "batterystatus.h"

#include "batteryitem.h"
#include "devicestatusrules.h"

#include <QLabel>
#include <QTimer>

BatteryStatus::BatteryStatus(const Widgets &widgets, QObject *parent)
    : QObject(parent), m_ui(widgets), m_timer(new QTimer(this))
{
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &BatteryStatus::step);
}

void BatteryStatus::report(int charging, int electricity, int keyboardMode, int is24GValid,
                           const QString &serial, const QString &shownSerial, const QString &shownModel)
{
    if (!devicestatus::acceptStatusReport(keyboardMode, is24GValid, serial, shownSerial))
        return;
    const devicestatus::BatteryView v =
        devicestatus::batteryView(charging, electricity, keyboardMode, m_timer->isActive());
    const bool battery = devicestatus::hasBattery(shownModel);
    m_ui.gauge->setVisible(battery);
    m_ui.charging->setVisible(battery && v.chargingMark);
    m_ui.gauge->setPercentTextVisible(v.percentVisible);
    if (v.animate) {
        if (v.restartCounter) {
            m_step = 0;
            m_timer->start();
        }
    } else {
        m_timer->stop();
        m_ui.gauge->setBatteryLevel(v.level);
    }
    m_ui.mode->setText(v.modeText);
}

void BatteryStatus::step()
{
    m_ui.gauge->setBatteryLevel(m_step);
    m_step = devicestatus::nextBatteryCounter(m_step);
}

bool BatteryStatus::isAnimating() const
{
    return m_timer->isActive();
}
