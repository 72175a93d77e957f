#include "myslider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <algorithm>

MySlider::MySlider(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { emit valueCommitted(value()); });
}

void MySlider::setPressTolerance(int left, int right)
{
    m_leftTolerance = left;
    m_rightTolerance = right;
}

QRect MySlider::handleRect() const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
}

void MySlider::mousePressEvent(QMouseEvent *event)
{
    const QRect handle = handleRect();
    const int x = event->x();
    if (x < handle.left() - m_leftTolerance || x > handle.right() + m_rightTolerance)
        return;
    // A press within the tolerance takes hold of the handle, as one on it does; the standard
    // handling would page towards it instead.
    const QPoint onHandle(std::clamp(x, handle.left(), handle.right()), handle.center().y());
    QMouseEvent press(event->type(), QPointF(onHandle), event->windowPos(), event->screenPos(),
                      event->button(), event->buttons(), event->modifiers(), event->source());
    const int keep = value();
    QSlider::mousePressEvent(&press);
    event->setAccepted(press.isAccepted());
    // Other buttons may set the value where they press; a press alone never changes it.
    setValue(keep);
}

void MySlider::keyPressEvent(QKeyEvent *event)
{
    const int before = value();
    QSlider::keyPressEvent(event);
    if (value() != before && !isSliderDown())
        emit valueCommitted(value());
}

void MySlider::wheelEvent(QWheelEvent *event)
{
    event->accept();
}
