#include "translucency.h"

#include "compositing.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <QtMath>

namespace translucency {

namespace {

class PaintedShape : public QObject
{
public:
    explicit PaintedShape(QWidget *window) : QObject(window), m_window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Drawing the window for its shape sends it the resize events still pending: those come
        // back here while the shape is being made.
        if (watched == m_window && !m_busy && m_window->isVisible() &&
            (event->type() == QEvent::Show || event->type() == QEvent::Resize)) {
            m_busy = true;
            update();
            m_busy = false;
        }
        return false;
    }

private:
    void update()
    {
        if (windowsAreComposited()) {
            m_window->clearMask();
            return;
        }
        // Half-covered edge pixels count as painted: the cut keeps the outline's antialiased rim.
        const QImage painted = m_window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const qreal scale = painted.devicePixelRatio();
        QRegion shape;
        for (int y = 0; y < painted.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(painted.constScanLine(y));
            for (int x = 0; x < painted.width();) {
                if (qAlpha(line[x]) < 128) {
                    ++x;
                    continue;
                }
                const int from = x;
                while (x < painted.width() && qAlpha(line[x]) >= 128)
                    ++x;
                shape += QRect(QPoint(qFloor(from / scale), qFloor(y / scale)),
                               QPoint(qCeil(x / scale) - 1, qCeil((y + 1) / scale) - 1));
            }
        }
        m_window->setMask(shape);
    }

    QWidget *m_window;
    bool m_busy = false;
};

} // namespace

void cutToPaintedShape(QWidget *window)
{
    window->installEventFilter(new PaintedShape(window));
}

bool windowsAreComposited()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    return platformCompositing::isCompositingActive();
}

} // namespace translucency
