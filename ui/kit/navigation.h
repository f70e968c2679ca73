// Page navigation: the root view switcher that the shell builds, the page it
// shows, and the way the engine's notifications reach that page. Pages and
// the page kit navigate through these; the shell registers its switcher.
#pragma once

#include <cstdint>

#include "ui/kit/page_ids.h"
#include "ui/kit/view_switcher.h"

namespace vk {

// The shell's root switcher (null while there is none); `switcher` replaces it.
void ui_set_root_switcher(view_switcher* switcher);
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
