/*
 * Passes the engine's observer calls straight on to the navigation functions and the input gate,
 * keeping no state of its own.
 */
#include "ui/shell/ui_observer.h"

#include "ui/base/input_gate.h"
#include "ui/kit/navigation.h"

namespace vk {

void ui_observer::param_changed(uint16_t id, uint16_t value, bool pushed) {
    ui_notify_param_changed(id, value, pushed);
}

// The pointer passed on is valid only while the caller's string lives and stays unchanged.
void ui_observer::channel_name(int strip, const std::string& text) {
    ui_notify_channel_name(strip, text.c_str());
}

void ui_observer::mode_name(int mode, const std::string& text) {
    ui_notify_mode_name(mode, text.c_str());
}

int ui_observer::current_page() {
    const int id = ui_current_page_id();
    // The engine has its own value for no page, so the UI's is translated here; other ids pass
    // unchanged.
    return id == page_id_none ? panel_page_none : id;
}

bool ui_observer::page_takes_input() {
    return input_reaches_page();
}

void ui_observer::show_page(int id, int argument) {
    ui_show_page(id, argument);
}

void ui_observer::page_key(uint32_t key) {
    ui_notify_key(key);
}

void ui_observer::page_encoder(int encoder, int steps) {
    ui_notify_encoder(encoder, steps);
}

} // namespace vk
