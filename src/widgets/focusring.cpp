#include "focusring.h"

#include "ddatamanager.h"
#include "themecolors.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kGap = 1;   // between the control and the ring
constexpr int kWidth = 3; // the ring's line
constexpr int kReach = kGap + kWidth;

double luminance(QRgb rgb)
{
    const auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(double a, double b)
{
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// The ring itself: a frame of the chosen colour, transparent inside and to the mouse.
class RingFrame : public QWidget
{
public:
    explicit RingFrame(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    QColor colour;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPen pen(colour, kWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
    }
};

// Of the theme's `accent`, the accent made to stand out from the band's middle colour, black and
// white: the one that stands 3:1 or more from the most pixels of `band` as `window` draws them
// (the ring covers backgrounds of several colours); `accent` while it does as well as any.
QColor standOutColour(QWidget *window, const QRect &band, const QColor &accent)
{
    const QImage under = window->grab(band).toImage().scaled(band.size());
    std::vector<double> seen;
    for (int y = 0; y < under.height(); ++y) {
        for (int x = 0; x < under.width(); ++x) {
            if (x >= kWidth && y >= kWidth && x < under.width() - kWidth && y < under.height() - kWidth)
                continue;
            seen.push_back(luminance(under.pixel(x, y)));
        }
    }
    if (seen.empty())
        return accent;
    std::vector<double> sorted = seen;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double middle = sorted[sorted.size() / 2];
    const QColor middleColour =
        QColor::fromRgbF(std::pow(middle, 1 / 2.2), std::pow(middle, 1 / 2.2), std::pow(middle, 1 / 2.2));
    QColor best = accent;
    long bestCount = -1;
    for (const QColor &candidate :
         {accent, ThemeColors::readableOn(accent, middleColour, 3.0), QColor(Qt::black), QColor(Qt::white)}) {
        const double l = luminance(candidate.rgb());
        long count = 0;
        for (double s : seen)
            count += contrast(l, s) >= 3.0 ? 1 : 0;
        if (count > bestCount) {
            bestCount = count;
            best = candidate;
        }
    }
    return best;
}

} // namespace

void FocusRing::watchApplication()
{
    static QPointer<FocusRing> watcher;
    if (watcher || !qApp)
        return;
    watcher = new FocusRing(qApp);
    qApp->installEventFilter(watcher);
}

FocusRing::FocusRing(QObject *parent) : QObject(parent) {}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (watched->isWidgetType() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
            follow(static_cast<QWidget *>(watched));
        break;
    }
    case QEvent::FocusOut:
    case QEvent::Hide:
        if (watched == m_target)
            follow(nullptr);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == m_target)
            place();
        break;
    case QEvent::MouseButtonPress:
        if (m_target)
            follow(nullptr);
        break;
    default:
        break;
    }
    return false;
}

void FocusRing::follow(QWidget *target)
{
    if (target && (target->isWindow() || !target->isVisible()))
        target = nullptr;
    m_target = target;
    if (target)
        place();
    else if (m_ring)
        m_ring->hide();
}

void FocusRing::place()
{
    QWidget *target = m_target;
    QWidget *window = target->window();
    if (m_ring && m_ring->parentWidget() != window)
        delete m_ring.data();
    if (!m_ring)
        m_ring = new RingFrame(window);
    auto *ring = static_cast<RingFrame *>(m_ring.data());
    ring->hide();
    const QRect band = QRect(target->mapTo(window, QPoint(0, 0)), target->size())
                           .adjusted(-kReach, -kReach, kReach, kReach)
                           .intersected(window->rect());
    ring->colour = standOutColour(
        window, band,
        ThemeColors::toColor(DDataManager::getInstance()->getThemeColors().TextCheckedColor).toRgb());
    ring->setGeometry(band);
    ring->raise();
    ring->show();
}
