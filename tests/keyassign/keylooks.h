#pragma once

// What a user sees of an on-screen key, read from its rendered pixels.
#include "contrastcheck.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace keylooks {

struct Looks
{
    QRgb fill = 0;    // the key's face
    QRgb caption = 0; // the caption's pixel that stands out most from the face
    QRgb bottom = 0;  // the middle of the bottom edge: the selection line, or the face
};

// The part of `w`'s window picture that `w` covers.
inline QImage shotOf(QWidget &w)
{
    return w.window()->grab(QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size())).toImage();
}

inline Looks of(QWidget &key)
{
    const QImage shot = shotOf(key);
    // Inside the rounded corners and above the bottom edge.
    const contrastcheck::Reading face = contrastcheck::read(shot, shot.rect().adjusted(3, 3, -3, -3));
    return {face.background, face.text, shot.pixel(shot.width() / 2, shot.height() - 1) | 0xff000000u};
}

// True when the caption read is drawn in `colour`: its smoothed edges never reach the colour
// itself, so the pixel read lies at least half way from the face towards it.
inline bool captionIn(const Looks &looks, const QColor &colour)
{
    return contrastcheck::liesBetween(looks.caption, looks.fill, colour.rgb());
}

inline std::string name(QRgb c)
{
    return QColor(c).name().toStdString();
}

} // namespace keylooks
