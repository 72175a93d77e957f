#pragma once
// Contrast of what is drawn (WCAG 2): for an area of a rendered picture, its background is the most
// frequent colour and its text the colour that differs most from that background.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>

namespace contrastcheck {

inline double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Reading
{
    QRgb background = 0;
    QRgb text = 0;
    double ratio = 1.0;
};

// Background: the most frequent colour of the area; text: the colour that contrasts most with it.
inline Reading read(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    Reading out;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most)
            most = it.value(), out.background = it.key();
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrast(it.key(), out.background);
        if (ratio > out.ratio)
            out.ratio = ratio, out.text = it.key();
    }
    return out;
}

inline QString describe(const Reading &r)
{
    return QStringLiteral("%1 on %2: %3")
        .arg(QColor(r.text).name(), QColor(r.background).name())
        .arg(r.ratio, 0, 'f', 2);
}

// The least ratios the texts and the other controls need.
constexpr double kText = 4.5;
constexpr double kControl = 3.0;

} // namespace contrastcheck
