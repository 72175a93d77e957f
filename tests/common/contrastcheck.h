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
#include <utility>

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

// True when `c` is a blend of `from` and `to`, at least half way to `to`.
inline bool liesBetween(QRgb c, QRgb from, QRgb to)
{
    const double d[3] = {double(qRed(to) - qRed(from)), double(qGreen(to) - qGreen(from)),
                         double(qBlue(to) - qBlue(from))};
    const double v[3] = {double(qRed(c) - qRed(from)), double(qGreen(c) - qGreen(from)),
                         double(qBlue(c) - qBlue(from))};
    const double length2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (length2 < 1)
        return false;
    const double t = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / length2;
    double off = 0;
    for (int i = 0; i < 3; ++i)
        off += std::pow(v[i] - t * d[i], 2);
    return t >= 0.5 && t <= 1.0 && std::sqrt(off) <= 12;
}

// The reading of a text drawn in `foreground`: a thin stroke (an "I", a "/") covers no pixel fully,
// so its darkest or lightest pixel is a blend of the text colour and the background; when the pixel
// read lies on the way from the background to `foreground`, that colour is the one drawn.
inline Reading readText(const QImage &image, const QRect &area, QRgb foreground)
{
    Reading r = read(image, area);
    if (r.ratio < kText && liesBetween(r.text, r.background, foreground)) {
        r.text = foreground;
        r.ratio = contrast(r.text, r.background);
    }
    return r;
}

// The first and last rows of `area` in which something stands out from the area's background
// (what is drawn there, e.g. the letters of a text); {-1, -1} when nothing does.
inline std::pair<int, int> inkRows(const QImage &image, const QRect &area)
{
    const QRect r = area.intersected(image.rect());
    const QRgb background = read(image, r).background;
    std::pair<int, int> rows{-1, -1};
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (contrast(image.pixel(x, y) | 0xff000000u, background) > 1.5) {
                if (rows.first < 0)
                    rows.first = y;
                rows.second = y;
                break;
            }
        }
    }
    return rows;
}

inline int inkHeight(const QImage &image, const QRect &area)
{
    const std::pair<int, int> rows = inkRows(image, area);
    return rows.first < 0 ? 0 : rows.second - rows.first + 1;
}

} // namespace contrastcheck
