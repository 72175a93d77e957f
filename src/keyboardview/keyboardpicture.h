#pragma once

#include "keylayout.h"

#include <QImage>
#include <QSize>

// The picture of a keyboard painted from its layout: the case, every key with its legend and, for
// the keyboard-mode variants 0 to 2, three lamps with that variant's lit. The build paints the
// pictures of our models with it; the program paints those of models described without one.
namespace keyboardpicture {

constexpr int kPixelRatio = 2; // pictures are stretched over the view; zoom 2.0 stays sharp

// `area` is the picture area at zoom 1.0; the image has kPixelRatio times its size. Variant -1 is
// the picture without lamps.
QImage render(const KeyLayout &layout, const QSize &area, int variant);

} // namespace keyboardpicture
