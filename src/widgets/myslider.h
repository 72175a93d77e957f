#pragma once

#include <QSlider>

// A horizontal slider that reacts to the mouse only near its handle and ignores the wheel, so that
// a stray click or scroll never changes a setting.
class MySlider : public QSlider
{
    Q_OBJECT

public:
    explicit MySlider(QWidget *parent = nullptr);

    // How far left and right of the drawn handle a press still takes hold of it.
    void setPressTolerance(int left, int right);

    // The handle as the style draws it; presses are measured against it.
    QRect handleRect() const;

signals:
    // The user settled on a value: at the end of a drag, or at once when a key moved the handle.
    void valueCommitted(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int m_leftTolerance = 10;
    int m_rightTolerance = 5;
};
