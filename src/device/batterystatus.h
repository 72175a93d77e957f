#pragma once

#include <QObject>
#include <QString>

class BatteryItem;
class QLabel;
class QTimer;

// The shown keyboard's battery in the status bar: the gauge, the charging mark and the link's
// name, with the gauge filling over and over while the keyboard charges.
class BatteryStatus : public QObject
{
    Q_OBJECT

public:
    // The status bar's widgets (they belong to the window's form).
    struct Widgets
    {
        BatteryItem *gauge = nullptr;
        QLabel *charging = nullptr;
        QLabel *mode = nullptr;
    };

    explicit BatteryStatus(const Widgets &widgets, QObject *parent = nullptr);

    // A keyboard's status report. Shown only when it comes from the shown keyboard (serial
    // `shownSerial`, model `shownModel`) and its receiver reaches it.
    void report(int charging, int electricity, int keyboardMode, int is24GValid, const QString &serial,
                const QString &shownSerial, const QString &shownModel);
    // One step of the charging animation.
    void step();
    bool isAnimating() const;

private:
    Widgets m_ui;
    QTimer *m_timer;
    int m_step = 0;
};
