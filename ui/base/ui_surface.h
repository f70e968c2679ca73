// The surface the UI is drawn on: the widget whose client area is the
// 1280 x 800 display. Overlays (toast, busy overlay) are its children.
#pragma once

#include <QWidget>

namespace vk {

// The current shell context's surface (ui/base/shell_context.h): set when the root
// column is built; null before that, once the surface is gone or without a
// context.
QWidget* ui_surface();
void ui_set_surface(QWidget* surface);

} // namespace vk
