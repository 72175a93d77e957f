#pragma once
// Non-text contrast (WCAG 2, 3:1) of the controls a window draws, found by walking its widgets:
// every button that shows a picture and no text, every check-box and radio indicator both checked
// and unchecked, every drop-down arrow, every slider handle against its track, and the checked
// button of each group against the others. Each measure is kept, failing or not, so that a walk can say what
// it covered.
#include "contrastcheck.h"
#include "slidercustomwidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QToolButton>

#include <algorithm>

namespace controlcontrast {

struct Measure
{
    QString kind; // "icon", "indicator", "handle" or "group"
    QString what;
    double ratio;
};

inline QString nameOf(const QWidget *w)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

// Where `w` lies in `shown`'s picture, cut to what its parents leave visible.
inline QRect seenIn(const QWidget *w, const QWidget *shown, const QRect &local)
{
    const QRect seen = local & w->visibleRegion().boundingRect();
    return seen.isEmpty() ? QRect() : QRect(w->mapTo(shown, seen.topLeft()), seen.size());
}

// The most frequent colour of the band `width` pixels wide around `area`: what lies behind it.
inline QRgb around(const QImage &image, const QRect &area, int width = 3)
{
    QHash<QRgb, int> counts;
    const QRect outer = area.adjusted(-width, -width, width, width) & image.rect();
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (!area.contains(x, y))
                ++counts[image.pixel(x, y) | 0xff000000u];
        }
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > best)
            best = it.value(), most = it.key();
    }
    return most;
}

// The colour of `area` that stands out most from `behind`, and by how much.
inline double standsOut(const QImage &image, const QRect &area, QRgb behind, QRgb *colour = nullptr)
{
    double best = 1.0;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = image.pixel(x, y) | 0xff000000u;
            const double ratio = contrastcheck::contrast(c, behind);
            if (ratio > best) {
                best = ratio;
                if (colour)
                    *colour = c;
            }
        }
    return best;
}

// The picture a button's own style sheet draws first.
inline QImage sheetPicture(const QAbstractButton *b)
{
    static const QRegularExpression url(QStringLiteral("image\\s*:\\s*url\\(\\s*([^)\\s]+)\\s*\\)"));
    const QRegularExpressionMatch m = url.match(b->styleSheet());
    return m.hasMatch() ? QImage(m.captured(1).remove(QLatin1Char('"'))) : QImage();
}

// A picture of many colours (a colour bar): a thing to look at, not a shape on a ground.
inline bool manyColours(const QImage &picture)
{
    QSet<int> hues;
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() > 160 && c.hsvSaturation() > 80)
                hues.insert(c.hsvHue() / 30);
        }
    return hues.size() > 3;
}

// A button that shows a picture and no text: an icon, or an image its style sheet draws.
inline bool pictureOnly(const QAbstractButton *b)
{
    if (!b->text().trimmed().isEmpty()) {
        auto *tool = qobject_cast<const QToolButton *>(b);
        if (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
            return false;
    }
    if (!b->icon().isNull())
        return true;
    const QImage picture = sheetPicture(b);
    return !picture.isNull() && !manyColours(picture);
}

// A button drawing a picture and no text: the picture against what lies behind the button.
inline void icon(QWidget *w, QWidget *shown, const QImage &image, QList<Measure> *out)
{
    auto *b = qobject_cast<QAbstractButton *>(w);
    // A disabled control may be drawn faint (the close cross while an update runs).
    if (!b || !b->isEnabled() || !pictureOnly(b))
        return;
    const QRect area = seenIn(b, shown, b->rect());
    if (area.width() < 4 || area.height() < 4)
        return;
    // Behind a flat button lies its parent; a filled one draws its own ground.
    const contrastcheck::Reading r = contrastcheck::read(image, area);
    out->append(
        {QStringLiteral("icon"), nameOf(b) + QStringLiteral(": ") + contrastcheck::describe(r), r.ratio});
}

// A combo box's drop-down arrow, the sign that a list opens there, against the box's ground.
inline void arrow(QWidget *w, QWidget *shown, const QImage &image, QList<Measure> *out)
{
    auto *combo = qobject_cast<QComboBox *>(w);
    if (!combo || !combo->isEnabled())
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.subControls = QStyle::SC_All;
    // Inside the drop-down part, clear of the box's frame.
    const QRect part =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo);
    const QRect area = seenIn(combo, shown, part.adjusted(2, 3, -2, -3));
    if (area.width() < 4 || area.height() < 4)
        return;
    const contrastcheck::Reading r = contrastcheck::read(image, area);
    out->append({QStringLiteral("indicator"),
                 nameOf(combo) + QStringLiteral(" arrow: ") + contrastcheck::describe(r), r.ratio});
}

// The indicator of a check box or radio button drawn, in `state`, over the colour behind it.
inline QImage indicatorIn(QAbstractButton *b, const QStyleOptionButton &base, QStyle::State state,
                          QRgb behind, QStyle::PrimitiveElement element, QRect *drawn)
{
    QImage canvas(base.rect.size() + QSize(8, 8), QImage::Format_ARGB32);
    canvas.fill(behind);
    QStyleOptionButton opt = base;
    opt.state = (opt.state & ~(QStyle::State_On | QStyle::State_Off | QStyle::State_MouseOver)) | state;
    opt.rect = QRect(QPoint(4, 4), base.rect.size());
    QPainter p(&canvas);
    b->style()->drawPrimitive(element, &opt, &p, b);
    p.end();
    *drawn = opt.rect;
    return canvas;
}

// A check box's or radio button's indicator, unchecked and checked, against what lies behind it:
// the state on the screen read there, the other one as the widget's style draws it.
inline void indicator(QWidget *w, QWidget *shown, const QImage &image, QList<Measure> *out)
{
    auto *b = qobject_cast<QAbstractButton *>(w);
    const bool box = qobject_cast<QCheckBox *>(w) != nullptr;
    if (!b || (!box && !qobject_cast<QRadioButton *>(w)) || !b->isEnabled())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.state |= b->isChecked() ? QStyle::State_On : QStyle::State_Off;
    const QRect local = b->style()->subElementRect(
        box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, b);
    const QRect area = seenIn(b, shown, local);
    if (local.isEmpty() || area.size() != local.size())
        return;
    const QRgb behind = around(image, area);
    opt.rect = local;
    for (const QStyle::State state : {QStyle::State_Off, QStyle::State_On}) {
        QRgb colour = behind;
        double ratio = 1.0;
        if ((state == QStyle::State_On) == b->isChecked()) {
            ratio = standsOut(image, area, behind, &colour);
        } else {
            QRect drawn;
            const QImage picture =
                indicatorIn(b, opt, state, behind,
                            box ? QStyle::PE_IndicatorCheckBox : QStyle::PE_IndicatorRadioButton, &drawn);
            ratio = standsOut(picture, drawn, behind, &colour);
        }
        out->append(
            {QStringLiteral("indicator"),
             QStringLiteral("%1 %2: %3 on %4: %5")
                 .arg(nameOf(b),
                      state == QStyle::State_On ? QStringLiteral("checked") : QStringLiteral("unchecked"),
                      QColor(colour).name(), QColor(behind).name())
                 .arg(ratio, 0, 'f', 2),
             ratio});
    }
}

inline QRgb pixelAt(const QImage &image, const QWidget *w, const QWidget *shown, const QPoint &p)
{
    const QPoint at = w->mapTo(shown, p);
    return image.rect().contains(at) ? image.pixel(at) | 0xff000000u : 0;
}

// The style option a slider or scroll bar is drawn with (its own is protected).
inline QStyleOptionSlider sliderOption(const QAbstractSlider *slider)
{
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.orientation = slider->orientation();
    if (slider->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    opt.singleStep = slider->singleStep();
    opt.pageStep = slider->pageStep();
    opt.upsideDown = slider->invertedAppearance();
    return opt;
}

// A slider's handle against its track: the handle read at its centre, the track on the longer
// stretch beside it.
inline void handle(QWidget *w, QWidget *shown, const QImage &image, QList<Measure> *out)
{
    if (!w->isEnabled())
        return;
    QPoint handleAt, trackAt;
    if (auto *slider = qobject_cast<QSlider *>(w)) {
        QStyleOptionSlider opt = sliderOption(slider);
        opt.tickPosition = slider->tickPosition();
        opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        QStyle *style = slider->style();
        const QRect h = style->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider);
        const QRect g = style->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, slider);
        if (h.isEmpty() || g.isEmpty())
            return;
        handleAt = h.center();
        trackAt = g.center();
        if (slider->orientation() == Qt::Horizontal) {
            const int before = h.left() - g.left(), after = g.right() - h.right();
            trackAt.setX(before > after ? g.left() + before / 2 : h.right() + after / 2);
        } else {
            const int before = h.top() - g.top(), after = g.bottom() - h.bottom();
            trackAt.setY(before > after ? g.top() + before / 2 : h.bottom() + after / 2);
        }
    } else if (auto *stepped = qobject_cast<sliderCustomWidget *>(w)) {
        // The groove between two ticks, on the far side of the handle.
        const QVector<int> ticks = stepped->tickPositions();
        if (ticks.size() < 2)
            return;
        const bool farLeft = stepped->handleX() - ticks.first() > ticks.last() - stepped->handleX();
        const int x =
            farLeft ? (ticks.at(0) + ticks.at(1)) / 2 : (ticks.at(ticks.size() - 2) + ticks.last()) / 2;
        handleAt = QPoint(stepped->handleX(), stepped->handleY());
        trackAt = QPoint(x, stepped->grooveY());
    } else {
        return;
    }
    const QRect seen = w->visibleRegion().boundingRect();
    if (!seen.contains(handleAt) || !seen.contains(trackAt))
        return;
    const QRgb h = pixelAt(image, w, shown, handleAt), t = pixelAt(image, w, shown, trackAt);
    const double ratio = contrastcheck::contrast(h, t);
    out->append({QStringLiteral("handle"),
                 QStringLiteral("%1: handle %2 on track %3: %4")
                     .arg(nameOf(w), QColor(h).name(), QColor(t).name())
                     .arg(ratio, 0, 'f', 2),
                 ratio});
}

// The checked button of a group against the unchecked ones: their grounds or their drawings (text
// or picture) must tell them apart. Measured on the checked button; indicators are measured above.
inline void group(QWidget *w, QWidget *shown, const QImage &image, QList<Measure> *out)
{
    auto *checked = qobject_cast<QAbstractButton *>(w);
    if (!checked || !checked->group() || !checked->group()->exclusive() || !checked->isChecked() ||
        qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w))
        return;
    const QRect area = seenIn(checked, shown, checked->rect());
    if (area.size() != checked->size())
        return;
    const contrastcheck::Reading on = contrastcheck::read(image, area);
    double least = -1;
    QString which;
    for (QAbstractButton *other : checked->group()->buttons()) {
        if (other == checked || !other->isVisible() || !other->isEnabled() ||
            other->window() != shown->window())
            continue;
        const QRect otherArea = seenIn(other, shown, other->rect());
        if (otherArea.size() != other->size())
            continue;
        const contrastcheck::Reading off = contrastcheck::read(image, otherArea);
        // A swatch (no text, no picture, drawn in a colour of its own) tells its choice by its frame.
        if (other->text().isEmpty() && !pictureOnly(other) &&
            contrastcheck::contrast(off.background, around(image, otherArea)) > 1.5)
            return;
        const double apart = std::max(contrastcheck::contrast(on.text, off.text),
                                      contrastcheck::contrast(on.background, off.background));
        if (least < 0 || apart < least) {
            least = apart;
            which = QStringLiteral("%1 (%2 on %3) against %4 (%5 on %6)")
                        .arg(nameOf(checked), QColor(on.text).name(), QColor(on.background).name(),
                             nameOf(other), QColor(off.text).name(), QColor(off.background).name());
        }
    }
    if (least >= 0)
        out->append({QStringLiteral("group"), which + QStringLiteral(": %1").arg(least, 0, 'f', 2), least});
}

} // namespace controlcontrast
