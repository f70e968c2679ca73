// The root of the UI: a column holding the navigation bar (when enabled) and
// the root view switcher with the eight main pages, which fills the rest.
// Also the way the engine's notifications reach the shown page.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "ui/page_ids.h"
#include "ui/view_switcher.h"

namespace vk {

// Builds the navigation bar as the root column's first child.
using nav_bar_factory = std::function<QWidget*(QWidget* root)>;

// The UI set-up on `surface`: fonts (the surface's text font becomes the
// 20-pixel one), the root column, the busy overlay, the navigation bar (when
// enabled; the program's bar unless another factory is given) and the root
// switcher over the pages of `registry`, which the caller keeps for the run;
// ends with page 0 shown. Returns the root column.
QWidget* ui_setup(QWidget* surface, bool nav_bar_enabled, page_registry& registry,
                  const nav_bar_factory& make_nav_bar = {});

// The root column alone, on `surface`, with pages from `registry`.
QWidget* ui_root_create(QWidget* surface, bool nav_bar_enabled, const nav_bar_factory& make_nav_bar,
                        page_registry& registry);

view_switcher* ui_root_switcher();
void ui_show_page(int id, int argument);
// The shown root page's view, or null.
page_view* ui_current_page();
int ui_current_page_id();

// Notifications for the shown page of the root switcher (pages holding a
// nested switcher pass them on).
void ui_notify_param_changed(uint16_t id, uint16_t value, bool pushed);
void ui_notify_channel_name(int strip, const char* text);
void ui_notify_mode_name(int mode, const char* text);
void ui_notify_key(uint32_t key);
void ui_notify_encoder(int encoder, int steps);

} // namespace vk
