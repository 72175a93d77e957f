#include "cbnotice.h"

#include "screenfit.h"

#include "themecolors.h"

#include "translucency.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>

namespace {
constexpr int kTextMargin = 18; // between the text and the box's sides
} // namespace

CbNotice::CbNotice(QWidget *parent) : QWidget(parent)
{
    if (parent) {
        // Centre in the parent's own coordinates, where the toast lives.
        m_defaultCenter = QPoint(parent->width() / 2, parent->height() * 2 / 3);
    } else {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect g = screen->geometry();
            m_defaultCenter = QPoint(g.x() + g.width() / 2, g.y() + g.height() * 2 / 3);
        }
        setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    QFont f = font();
    f.setFamily(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(20);
    setFont(f);
    setGraphicsEffect(m_opacityEffect);
    m_opacityEffect->setOpacity(1);
    m_animation = new QPropertyAnimation(m_opacityEffect, "opacity", this);
    m_animation->setEasingCurve(QEasingCurve::Linear);

    connect(m_animation, &QPropertyAnimation::finished, this, &CbNotice::onHideAnimotionFinish);
    hide();
}

void CbNotice::reShowNotice()
{
    showNotice(m_text, QPoint());
}

void CbNotice::showNotice(const QString &text)
{
    showNotice(text, QPoint());
}

void CbNotice::showNotice(const QString &text, const QPoint &center)
{
    hide();
    m_text = text;
    int width = fontMetrics().horizontalAdvance(m_text) + 2 * kTextMargin;
    int height = m_boxHeight;
    // A line longer than the page is wrapped within it: the end of a message is often its reason.
    const int room = isWindow() ? 0 : parentWidget()->width() - 2 * kTextMargin;
    if (room > 4 * kTextMargin && width > room) {
        width = room;
        const QRect need = fontMetrics().boundingRect(QRect(0, 0, width - 2 * kTextMargin, 1 << 20),
                                                      Qt::AlignCenter | Qt::TextWordWrap, m_text);
        height = qMax(m_boxHeight, need.height() + m_boxHeight / 2);
    }
    setFixedSize(width, height);
    const QPoint c = center.isNull() ? m_defaultCenter : center;
    QPoint corner(c.x() - width / 2, c.y() - height / 2);
    if (isWindow()) {
        screenfit::placePopup(this, corner);
    } else {
        const QSize page = parentWidget()->size();
        corner.setX(qBound(0, corner.x(), qMax(0, page.width() - width)));
        corner.setY(qBound(0, corner.y(), qMax(0, page.height() - height)));
        move(corner);
    }
    startShow();
}

void CbNotice::startShow()
{
    m_animation->stop();
    // A free-standing toast is a translucent window; without a compositor its corners would
    // show as black, so the window is cut to the rounded box.
    if (isWindow()) {
        if (translucency::windowsAreComposited())
            clearMask();
        else
            setMask(QRegion(boxPath().toFillPolygon().toPolygon()));
    }
    // A toast tells and never takes the keyboard: it often comes of the keyboard's doing (a
    // download ended, a keyboard not answering) while the user types in a dialog, and activating
    // the page's window would hand the keys to the window that dialog blocks.
    show();
    raise();
    m_opacityEffect->setOpacity(1);
    // The effect clamps the opacity to 1, so the part of the run above 1 is the opaque phase.
    m_animation->setStartValue(m_fadeTime / 1000.0 + m_opaqueTime / 1000.0);
    m_animation->setDuration(m_opaqueTime + m_fadeTime);
    m_animation->setEndValue(m_fadeTime > 0 ? 0.0 : 1.0);
    m_animation->start();
    update();
}

void CbNotice::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void CbNotice::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void CbNotice::applyDialogTheme(const ThemeColors &colors)
{
    QColor background = ThemeColors::toColor(colors.AllBgColor);
    background.setAlpha(200);
    setBackgroundColor(background);
    // The theme's highlight colour, darkened or lightened as far as the box needs to read it (the
    // Light theme's brown reads 3.6:1 on its grey box).
    QColor text = ThemeColors::toColor(colors.TextCheckedColor);
    text.setAlpha(255);
    background.setAlpha(255);
    setTextColor(ThemeColors::readableOn(text, background, 4.5));
    QFont font(colors.TextFont);
    font.setPixelSize(14);
    setNoticeFont(font);
}

void CbNotice::setNoticeFont(const QFont &font)
{
    setFont(font);
}

void CbNotice::setFontPixelSize(int pixelSize)
{
    QFont f = font();
    f.setPixelSize(pixelSize);
    setFont(f);
    update();
}

void CbNotice::onActiveHideAnimation()
{
    m_animation->start();
}

void CbNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
}

QPainterPath CbNotice::boxPath() const
{
    int radius = 12;
    if (m_boxHeight >= 38)
        radius = 22;
    else if (m_boxHeight < 25)
        radius = 3;
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), height()), radius, radius);
    return path;
}

void CbNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(boxPath(), m_backgroundColor);
    painter.setPen(m_textColor);
    painter.setFont(font());
    // Half the margin: a line measured to fit must not wrap over a rounding difference.
    painter.drawText(rect().adjusted(kTextMargin / 2, 0, -kTextMargin / 2, 0),
                     Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    // Beyond the left corner the press also reaches the page underneath.
    if (event->x() > 5)
        QWidget::mousePressEvent(event);
    hide();
}
