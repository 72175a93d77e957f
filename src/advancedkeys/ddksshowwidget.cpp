#include "ddksshowwidget.h"

#include "ddatamanager.h"
#include "themecolors.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QtDebug>

namespace {
Q_LOGGING_CATEGORY(lcAdvancedKeys, "tidelumen.advancedkeys")

constexpr int kIconSize = 16;
constexpr int kHalf = kIconSize / 2;
const char *const kDivider = "---------------------------------------------------------";

QString rowText(const dks::Row &row)
{
    return QStringLiteral(" [0]:%1 [1]:%2 [2]:%3 [3]:%4").arg(row[0]).arg(row[1]).arg(row[2]).arg(row[3]);
}

// The grid to assistive tools: the crossing under the keyboard cursor is a check box, checked while
// an action (single or part of a hold) is set there.
class AccessibleDksGrid : public QAccessibleWidget
{
public:
    explicit AccessibleDksGrid(QWidget *w) : QAccessibleWidget(w, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<const DDksShowWidget *>(widget())->cursorHasAction();
        return s;
    }
};

QAccessibleInterface *dksGridFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("DDksShowWidget") && object && object->isWidgetType())
        return new AccessibleDksGrid(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

DDksShowWidget::DDksShowWidget(QWidget *parent) : QWidget(parent)
{
    // The grid lies on the dialog's right-hand ground: its lines, empty points, set points and hold
    // bars all stand out from that ground by 3:1 in every theme.
    const ThemeColors t = DDataManager::getInstance()->getThemeColors();
    m_groundColor = ThemeColors::toColor(t.MacroRightBgColor);
    m_groundColor.setAlpha(255);
    m_lineColor = ThemeColors::readableOn(QColor(138, 138, 160), m_groundColor, 3.0);
    m_barColor = ThemeColors::readableOn(ThemeColors::toColor(t.TextCheckedColor), m_groundColor, 3.0);
    m_barColor.setAlpha(255);
    // The cross on a set point: black or white, whichever stands out more from the bar colour.
    m_markColor = ThemeColors::contrast(m_barColor, Qt::black) >= ThemeColors::contrast(m_barColor, Qt::white)
                      ? QColor(Qt::black)
                      : QColor(Qt::white);
    setMouseTracking(true);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(dksGridFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    setFocusPolicy(Qt::StrongFocus);
}

void DDksShowWidget::setDrawAreaSize(int width, int height)
{
    m_areaWidth = width;
    m_areaHeight = height;
    m_cellWidth = width / dks::kPoints;
    m_cellHeight = height / dks::kKeys;
    for (int i = 0; i < dks::kKeys; ++i)
        m_rowY[i] = 15 + i * m_cellHeight;
    for (int j = 0; j < dks::kPoints; ++j)
        m_columnX[j] = 20 + j * m_cellWidth;
    for (int k = 0; k < dks::kPoints - 1; ++k)
        m_midX[k] = 20 + k * m_cellWidth + m_cellWidth / 2;
    m_threshold = dks::threshold(m_cellWidth);
    update();
}

void DDksShowWidget::setSeniorKeyInfoStu(SeniorKeyInfoStu record)
{
    m_record = record;
    m_recordLoaded = true;
    rebuildWorkingCopy();
    update();
}

QPoint DDksShowWidget::crossingCenter(int row, int column) const
{
    return QPoint(m_columnX[column], m_rowY[row]);
}

void DDksShowWidget::rebuildWorkingCopy()
{
    for (int row = 0; row < dks::kKeys; ++row)
        for (int column = 0; column < dks::kPoints; ++column)
            m_cells[column][row] = m_record.grid[row * dks::kPoints + column];
}

dks::Row DDksShowWidget::gridRow(int row) const
{
    dks::Row r;
    for (int column = 0; column < dks::kPoints; ++column)
        r[column] = m_cells[column][row];
    return r;
}

void DDksShowWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    emit sigDksPageMouseMovePointXY(pos.x(), pos.y());
    if (m_pressed && m_onHandle)
        dragStretch(pos);
    else
        trackHover(pos);
}

void DDksShowWidget::trackHover(const QPoint &pos)
{
    const int x = pos.x();
    const int y = pos.y();
    m_hover = false;
    for (int column = 0; column < dks::kPoints && !m_hover; ++column) {
        for (int row = 0; row < dks::kKeys; ++row) {
            const int cx = m_columnX[column];
            const int cy = m_rowY[row];
            if (cx - 8 < x && x < cx + 8 && cy - 8 < y && y < cy + 8) {
                m_hoverPoint = QPoint(cx, cy);
                m_hoverColumn = column;
                m_hoverRow = row;
                m_mousePressPosX = cx;
                m_mousePressPosY = cy;
                m_hover = true;
                break;
            }
        }
    }

    m_onHandle = false;
    if (m_hover && m_cells[m_hoverColumn][m_hoverRow] == 1 && m_hoverColumn < dks::kPoints - 1 &&
        m_hoverPoint.x() + 4 < x && x < m_hoverPoint.x() + 8 && m_hoverPoint.y() - 8 < y &&
        y < m_hoverPoint.y() + 8) {
        m_columnsRight = dks::kPoints - 1 - m_hoverColumn;
        m_dragPoint.setX(x);
        m_onHandle = true;
        setCursor(Qt::SizeHorCursor);
        update();
        return;
    }
    setCursor(Qt::ArrowCursor);
    update();
}

void DDksShowWidget::dragStretch(const QPoint &pos)
{
    m_dragPoint = pos;
    m_pastMidpoint = false;
    if (pos.x() > m_mousePressPosX) {
        for (int mid : m_midX)
            m_pastMidpoint = m_pastMidpoint || pos.x() > mid;
    }
    if (!m_stretchStarted) {
        m_stretchStarted = true;
        m_pending = false;
        m_editedRow = m_hoverRow;
        const dks::Row row = gridRow(m_editedRow);
        m_stretch.begin(row, m_hoverColumn);
        qCDebug(lcAdvancedKeys).noquote() << kDivider;
        m_maxSegments = dks::maxSegments(row, m_hoverColumn);
    }
    advanceStretch();
    update();
}

// The stretch follows the pointer here rather than in paintEvent, so every band the bar passes
// is applied whatever the window system chooses to repaint.
void DDksShowWidget::advanceStretch()
{
    const int a = m_mousePressPosX;
    int b = m_dragPoint.x();
    m_stretchShown = b >= a;
    if (b < a) {
        qCDebug(lcAdvancedKeys).noquote() << kDivider << "m_mousePressPosX:" << a;
        // Left of the start nothing is drawn, but the bar did shrink back to its start on the way.
        b = a;
    }
    if (m_columnsRight <= 0)
        return;
    if (b - a > m_columnsRight * m_cellWidth - 6) {
        b = 3 * m_cellWidth + 14;
        m_dragPoint.setX(b);
    }
    const int w = std::min(b - a + 6, m_maxSegments * m_cellWidth);
    m_solidWidth = w;
    const int p = m_stretch.previousWidth;
    if (w == p)
        return;
    if (w > p && w > 10)
        qCDebug(lcAdvancedKeys).noquote()
            << "--------------------------- [Move] Left->Right -------------------------------";
    else if (w < p && w > 10)
        qCDebug(lcAdvancedKeys).noquote()
            << "--------------------------- [Move] Right->Left -------------------------------";
    dks::advance(m_stretch, w, m_cellWidth);
    m_pending = m_pending || m_stretch.pending;
    qCDebug(lcAdvancedKeys).noquote()
        << kDivider + QStringLiteral(" m_OneHorizontalKeysTypeTemp") + rowText(m_OneHorizontalKeysTypeTemp);
}

void DDksShowWidget::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_stretchStarted = false;

    if (m_hover && !m_onHandle) {
        int &code = m_cells[m_hoverColumn][m_hoverRow];
        if (!dks::isHold(code)) {
            code = code == 1 ? 0 : 1;
            m_record.grid[m_hoverRow * dks::kPoints + m_hoverColumn] = code;
            emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
            update();
            return;
        }
    }

    const int x = event->pos().x();
    const int y = event->pos().y();
    int row = -1;
    int column = -1;
    for (int i = 0; i < dks::kKeys && row < 0; ++i) {
        if (m_rowY[i] - 9 < y && y < m_rowY[i] + 9)
            row = i;
    }
    for (int j = 0; j < dks::kPoints && column < 0; ++j) {
        if (m_columnX[j] - 8 < x && x < m_columnX[j] + m_cellWidth - 8)
            column = j;
    }
    if (row < 0 || column < 0 || !dks::isHold(m_cells[column][row])) {
        update();
        return;
    }
    m_editedRow = row;
    qCDebug(lcAdvancedKeys).noquote()
        << kDivider + QStringLiteral(" ************* [Change Before] Line") + rowText(gridRow(row));
    m_OneHorizontalKeysTypeTemp = dks::removeBar(gridRow(row), column);
    m_pending = true;
    qCDebug(lcAdvancedKeys).noquote() << kDivider + QStringLiteral(" ************* [Change After] Line") +
                                             rowText(m_OneHorizontalKeysTypeTemp);
    update();
}

bool DDksShowWidget::cursorHasAction() const
{
    return m_cells[m_cursorColumn][m_cursorRow] != 0;
}

void DDksShowWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        m_cursorColumn = std::max(m_cursorColumn - 1, 0);
        break;
    case Qt::Key_Right:
        m_cursorColumn = std::min(m_cursorColumn + 1, dks::kPoints - 1);
        break;
    case Qt::Key_Up:
        m_cursorRow = std::max(m_cursorRow - 1, 0);
        break;
    case Qt::Key_Down:
        m_cursorRow = std::min(m_cursorRow + 1, dks::kKeys - 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        toggleAtCursor();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    QAccessibleStateChangeEvent changed(this, [] {
        QAccessible::State s;
        s.checked = true;
        return s;
    }());
    QAccessible::updateAccessibility(&changed);
    update();
}

// Space on a crossing does what a click on it does: a single action comes or goes, a hold that
// holds the crossing is removed.
void DDksShowWidget::toggleAtCursor()
{
    const int row = m_cursorRow;
    const int column = m_cursorColumn;
    int &code = m_cells[column][row];
    if (dks::isHold(code)) {
        const dks::Row changed = dks::removeBar(gridRow(row), column);
        for (int c = 0; c < dks::kPoints; ++c)
            m_record.grid[row * dks::kPoints + c] = changed[c];
        rebuildWorkingCopy();
    } else {
        code = code == 1 ? 0 : 1;
        m_record.grid[row * dks::kPoints + column] = code;
    }
    emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
}

void DDksShowWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void DDksShowWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void DDksShowWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_hover = false;
    m_onHandle = false;
    m_hoverPoint = QPoint();
    m_mousePressPosX = m_mousePressPosY = 0;
    m_dragPoint = QPoint();
    m_pressed = false;
    m_pastMidpoint = false;
    m_stretchShown = false;
    m_columnsRight = 0;
    m_maxSegments = 0;
    setCursor(Qt::ArrowCursor);

    if (m_pending) {
        m_pending = false;
        for (int column = 0; column < dks::kPoints; ++column)
            m_record.grid[m_editedRow * dks::kPoints + column] = m_OneHorizontalKeysTypeTemp[column];
        rebuildWorkingCopy();
        m_OneHorizontalKeysTypeTemp.fill(0);
        emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    }
    update();
}

void DDksShowWidget::paintBar(QPainter &painter, int x, int y, int width) const
{
    painter.drawRoundedRect(QRect(x - kHalf, y - kHalf, width, kIconSize), 8, 8);
}

void DDksShowWidget::paintPoint(QPainter &painter, int x, int y, bool set) const
{
    painter.save();
    const QRectF circle(x - kHalf + 1.5, y - kHalf + 1.5, kIconSize - 3, kIconSize - 3);
    const QColor cross = set ? m_markColor : m_lineColor;
    if (set) {
        // Filled in the bar colour and ringed in the cross's colour, so it shows on a hold bar too.
        painter.setPen(QPen(m_markColor, 1.5));
        painter.setBrush(m_barColor);
    } else {
        painter.setPen(QPen(m_lineColor, 1.5));
        painter.setBrush(m_groundColor);
    }
    painter.drawEllipse(circle);
    painter.setPen(QPen(cross, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(x - 3.5, y), QPointF(x + 3.5, y));
    painter.drawLine(QPointF(x, y - 3.5), QPointF(x, y + 3.5));
    painter.restore();
}

void DDksShowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    painter.setPen(QPen(m_lineColor, 2));
    for (int y : m_rowY)
        painter.drawLine(0, y, m_areaWidth - 50, y);
    for (int x : m_columnX)
        painter.drawLine(x, 0, x, m_areaHeight);

    for (int x : m_columnX)
        for (int y : m_rowY)
            paintPoint(painter, x, y, false);
    if (m_hover)
        paintPoint(painter, m_hoverPoint.x(), m_hoverPoint.y(), true);

    if (m_pressed && m_onHandle && m_stretchShown && m_columnsRight > 0) {
        painter.save();
        painter.setPen(Qt::NoPen);
        const int a = m_mousePressPosX;
        const int b = m_dragPoint.x();
        if (m_pastMidpoint) {
            int n = (b - a) / m_cellWidth;
            if ((b - a) % m_cellWidth > m_cellWidth / 2)
                ++n;
            int width = n * m_cellWidth;
            if (b - a + 6 > m_maxSegments * m_cellWidth)
                width = m_maxSegments * m_cellWidth;
            QColor preview = m_barColor;
            preview.setAlpha(160);
            painter.setBrush(preview);
            paintBar(painter, a, m_mousePressPosY, width);
        }
        painter.setBrush(m_barColor);
        paintBar(painter, a, m_mousePressPosY, m_solidWidth);
        painter.restore();
    }

    if (m_recordLoaded) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_barColor);
        for (int row = 0; row < dks::kKeys; ++row) {
            for (int column = 0; column < dks::kPoints; ++column) {
                const int code = m_cells[column][row];
                if (code == 0)
                    paintPoint(painter, m_columnX[column], m_rowY[row], false);
            }
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_barColor);
            for (const dks::Bar &bar : dks::rowBars(gridRow(row)))
                paintBar(painter, m_columnX[bar.column], m_rowY[row], bar.segments * m_cellWidth);
            for (int column = 0; column < dks::kPoints; ++column) {
                const int code = m_cells[column][row];
                if (code == 1 || dks::isHold(code))
                    paintPoint(painter, m_columnX[column], m_rowY[row], true);
            }
        }
    }

    if (m_hover)
        paintPoint(painter, m_hoverPoint.x(), m_hoverPoint.y(), true);

    // The keyboard cursor: a ring around its crossing while the grid has the focus.
    if (hasFocus()) {
        painter.setPen(QPen(m_lineColor, 1.5, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        const QPoint c = crossingCenter(m_cursorRow, m_cursorColumn);
        painter.drawEllipse(QPointF(c), kHalf + 4, kHalf + 4);
    }
}
