// The surface the UI is drawn on: the widget whose client area is the
// 1280 x 800 display. Overlays (toast, busy overlay) are its children.
#pragma once

#include <QWidget>

namespace vk {

// Set when the root column is built; null before that or once the surface is
// gone.
QWidget* ui_surface();
void ui_set_surface(QWidget* surface);

} // namespace vk
