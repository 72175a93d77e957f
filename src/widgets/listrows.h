#pragma once

class QLayout;

namespace listrows {

// Removes the rows of a list laid out above a trailing stretch, leaving the stretch. Each row goes
// out of sight at once and is deleted once the events that may still name it have run (a row's own
// click is often what rebuilds the list).
void clear(QLayout *layout);

} // namespace listrows
