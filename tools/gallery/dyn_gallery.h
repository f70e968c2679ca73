// The dynamics gallery: transfer curves and gate envelopes with the default
// and the pages' grids, enabled and disabled, in the pages' colours.
#pragma once

#include <QWidget>

namespace vk {

// Graphs of both kinds on a 1280 x 800 `surface`.
void build_dyn_gallery(QWidget* surface);

} // namespace vk
