#include "dsensitivityshowwidget.h"

#include "themecolors.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

QString travelText(int count)
{
    return QString::number(count / 10.0, 'f', 1) + QStringLiteral("mm");
}

// The scale as a slider to assistive tools: its value is the marker's travel count.
class AccessibleTravelScale : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessibleTravelScale(QWidget *w) : QAccessibleWidget(w, QAccessible::Slider) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            const int count = scale()->markerCount();
            return count > 0 ? travelText(count) : QString();
        }
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return scale()->markerCount(); }
    void setCurrentValue(const QVariant &value) override
    {
        scale()->stepMarker(value.toInt() - scale()->markerCount());
    }
    QVariant maximumValue() const override { return std::max(scale()->segmentCount() - 1, 0); }
    QVariant minimumValue() const override { return scale()->segmentCount() > 1 ? 1 : 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    DSensitivityShowWidget *scale() const { return static_cast<DSensitivityShowWidget *>(widget()); }
};

QAccessibleInterface *travelScaleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("DSensitivityShowWidget") && object && object->isWidgetType())
        return new AccessibleTravelScale(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

DSensitivityShowWidget::DSensitivityShowWidget(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(travelScaleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    setObjectName(QStringLiteral("DSensitivityShowWidget"));
    setFocusPolicy(Qt::StrongFocus);
    setColors(m_segmentColor, m_liveBaseColor, m_labelColor, m_columnColor);
}

void DSensitivityShowWidget::setWidgetSize(int width, int height)
{
    m_width = width;
    m_height = height;
}

void DSensitivityShowWidget::setSegmentCount(int n)
{
    m_segmentCount = std::max(n, 0);
    m_ticks.clear();
    m_markerCount = 0;
    if (m_segmentCount == 0) {
        m_segmentHeight = m_pitch = 0;
        return;
    }
    m_segmentHeight = m_height / m_segmentCount - m_gap;
    m_pitch = m_segmentHeight + m_gap;
    for (int k = 1; k < m_segmentCount; ++k)
        m_ticks.append(m_pitch * k + 5);
}

void DSensitivityShowWidget::setBarWidth(int width)
{
    m_barWidth = width;
}

void DSensitivityShowWidget::setColors(const QColor &segment, const QColor &liveBase, const QColor &label,
                                       const QColor &column)
{
    m_segmentColor = segment;
    m_liveBaseColor = liveBase;
    m_labelColor = label;
    m_columnColor = column;
    const int base[3] = {liveBase.red(), liveBase.green(), liveBase.blue()};
    for (int i = 0; i < 3; ++i) {
        const int half = base[i] / 2;
        m_liveSteps[i] = (m_segmentCount > 0 && half > m_segmentCount) ? half / m_segmentCount : 0;
    }
    update();
}

void DSensitivityShowWidget::setCenterMarker(int count)
{
    placeOnCount(count);
}

void DSensitivityShowWidget::placeOnCount(int count)
{
    if (count < 1 || count > m_ticks.size())
        return;
    m_markerY = m_ticks.at(count - 1);
    if (count != m_markerCount) {
        m_markerCount = count;
        emit sigCurrentStrengthNumBack(1, count);
        QAccessibleValueChangeEvent changed(this, count);
        QAccessible::updateAccessibility(&changed);
    }
    update();
}

void DSensitivityShowWidget::stepMarker(int counts)
{
    if (m_ticks.isEmpty())
        return;
    const int from = m_markerCount > 0 ? m_markerCount : (m_ticks.size() + 1) / 2;
    placeOnCount(std::clamp(from + counts, 1, int(m_ticks.size())));
}

void DSensitivityShowWidget::keyPressEvent(QKeyEvent *event)
{
    // Down and Right go deeper into the travel, as the marker moves down the scale.
    const int page = std::max(int(m_ticks.size()) / 10, 1);
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        stepMarker(1);
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        stepMarker(-1);
        break;
    case Qt::Key_PageDown:
        stepMarker(page);
        break;
    case Qt::Key_PageUp:
        stepMarker(-page);
        break;
    case Qt::Key_Home:
        stepMarker(-int(m_ticks.size()));
        break;
    case Qt::Key_End:
        stepMarker(int(m_ticks.size()));
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

QColor DSensitivityShowWidget::segmentColorAt(int i) const
{
    const int filled = m_liveTravelShown ? std::min(m_liveTravel, m_segmentCount - 1) : 0;
    return i < filled ? liveFillColor(i) : m_segmentColor;
}

QColor DSensitivityShowWidget::markerEdgeColor() const
{
    // The marker's tick lies between segments count-1 and count (0 at the top).
    QList<QColor> grounds;
    if (m_markerCount >= 1) {
        grounds << segmentColorAt(m_markerCount - 1);
        if (m_markerCount < m_segmentCount - 1)
            grounds << segmentColorAt(m_markerCount);
    }
    auto least = [&](const QColor &c) {
        double out = 21;
        for (const QColor &g : qAsConst(grounds))
            out = std::min(out, ThemeColors::contrast(c, g));
        return out;
    };
    const QColor black(0, 0, 0), white(255, 255, 255);
    return least(black) >= least(white) ? black : white;
}

QColor DSensitivityShowWidget::markerCoreColor() const
{
    // The theme's accent, unless it would melt into the outline; then the outline's opposite.
    const QColor edge = markerEdgeColor();
    if (ThemeColors::contrast(m_liveBaseColor, edge) >= 3.0)
        return m_liveBaseColor;
    return edge.lightness() > 127 ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

QRect DSensitivityShowWidget::markerRect() const
{
    if (m_markerCount < 1)
        return QRect();
    return QRect(m_width / 2 - 8, m_markerY - 8, 17, 17);
}

void DSensitivityShowWidget::setLiveTravel(int segments)
{
    m_liveTravel = std::max(segments, 0);
    update();
}

void DSensitivityShowWidget::setLiveTravelShown(bool shown)
{
    m_liveTravelShown = shown;
    update();
}

QColor DSensitivityShowWidget::liveFillColor(int i) const
{
    return QColor(std::max(m_liveBaseColor.red() - i * m_liveSteps[0], 0),
                  std::max(m_liveBaseColor.green() - i * m_liveSteps[1], 0),
                  std::max(m_liveBaseColor.blue() - i * m_liveSteps[2], 0));
}

QPair<int, int> DSensitivityShowWidget::snapToTick(int y) const
{
    const int last = m_ticks.size() - 1;
    if (y <= m_ticks.first())
        return {1, m_ticks.first()};
    if (y >= m_ticks.at(last))
        return {last + 1, m_ticks.at(last)};
    int i = 1;
    while (m_ticks.at(i) <= y)
        ++i;
    const int down = m_ticks.at(i) - y;
    const int up = y - m_ticks.at(i - 1);
    if (down > up)
        return {i, m_ticks.at(i - 1)};
    return {i + 1, m_ticks.at(i)};
}

void DSensitivityShowWidget::moveMarkerTo(int y)
{
    if (m_ticks.isEmpty())
        return;
    placeOnCount(snapToTick(y).first);
}

void DSensitivityShowWidget::mousePressEvent(QMouseEvent *event)
{
    m_dragging = true;
    moveMarkerTo(event->pos().y());
}

void DSensitivityShowWidget::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_dragging = false;
}

void DSensitivityShowWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        moveMarkerTo(event->pos().y());
}

void DSensitivityShowWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The column stays centred in the space the layout really gives.
    m_width = width();
}

void DSensitivityShowWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const int x0 = m_width / 2 - m_barWidth / 2;
    const QRect contents = contentsRect();
    p.fillRect(QRect(x0, contents.top(), m_barWidth, contents.height()), m_columnColor);

    if (m_segmentCount > 0 && m_segmentHeight > 0) {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < m_segmentCount - 1; ++i) {
            p.setBrush(m_segmentColor);
            p.drawRoundedRect(QRect(x0, 5 + i * m_pitch, m_barWidth, m_segmentHeight), 3, 3);
        }
        if (m_liveTravelShown) {
            // A report deeper than the scale fills the scale.
            const int filled = std::min(m_liveTravel, m_segmentCount - 1);
            for (int i = 0; i < filled; ++i) {
                p.setBrush(liveFillColor(i));
                p.drawRoundedRect(QRect(x0, 5 + i * m_pitch, m_barWidth, m_segmentHeight), 3, 3);
            }
        }
    }

    if (m_markerCount < 1)
        return;
    // The trigger point: a line across the column and a round handle on it, outlined in whichever
    // of black and white stands out from the segments around it, so it shows on the plain and on
    // the filled track in every theme.
    const QColor edge = markerEdgeColor();
    const QRect handle = markerRect();
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    p.drawRect(QRect(x0, m_markerY - 1, m_barWidth, 3));
    p.drawEllipse(handle);
    p.setBrush(markerCoreColor());
    p.drawEllipse(handle.adjusted(3, 3, -3, -3));
    if (hasFocus()) {
        p.setPen(QPen(edge, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(x0 - 3, handle.top() - 3, m_barWidth + 6, handle.height() + 6));
    }
    p.setPen(QPen(m_labelColor, 1));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(9);
    p.setFont(font);
    p.drawText(QPoint(m_width / 2 + 23, m_markerY + 4), travelText(m_markerCount));
}
