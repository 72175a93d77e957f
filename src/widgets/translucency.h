#pragma once

class QWidget;

namespace translucency {

// True when transparent parts of a top-level window really show what lies beneath. On X11 that
// needs a compositing manager; without one they show as black.
bool windowsAreComposited();

// Keeps the transparent parts of a translucent top-level `window` (its rounded corners) from
// showing as black where no compositing manager runs: each time it is shown or resized there, the
// window is cut to the pixels it paints.
void cutToPaintedShape(QWidget *window);

} // namespace translucency
