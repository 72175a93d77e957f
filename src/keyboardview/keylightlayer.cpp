#include "keylightlayer.h"

#include "keyboardimageframeitem.h"
#include "keyselectframe.h"

#include <QPaintEvent>
#include <QPainter>

keyLightLayer::keyLightLayer(keySelectFrame *keys, keyboardImageFrameItem *picture, QWidget *parent)
    : QWidget(parent), m_keys(keys), m_picture(picture)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide(); // until the key layer hands its lights over
}

void keyLightLayer::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QPixmap picture = m_picture ? m_picture->composedPicture() : QPixmap();
    if (m_keys) {
        m_keys->paintLights(p, event->region(), picture);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    for (const QRect &r : event->region())
        p.drawPixmap(r.topLeft(), picture, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
}

void keyLightLayer::hideEvent(QHideEvent *event)
{
    // Whatever shows instead (the keys under it, another page) paints over the pixels it kept.
    if (m_keys)
        m_keys->forgetKeptBackground();
    QWidget::hideEvent(event);
}
