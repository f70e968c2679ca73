/*
 * Passes engine events on to the navigation bar, the overlays and the mixer and settings pages,
 * mostly one call per event with its arguments unchanged. The object adds only two optional
 * callbacks, one run after the loading overlay is closed and one when a mode recall is confirmed.
 * The two scene steps also carry the page's bool back to the caller.
 */
#include "app/shell_observer.h"

#include "pages/mixer/mixer_pages.h"
#include "pages/settings/settings_pages.h"
#include "ui/identity_message.h"
#include "ui/loading_overlay.h"
#include "ui/nav_bar.h"
#include "ui/page_view.h"

namespace vk {

void shell_observer::nav_fader(int kind, int n, double value) {
    nav_bar_fader_changed(nav_bar_get(), kind, n, value);
}

void shell_observer::identity_blocked(const char* text) {
    identity_message_show(text);
}

void shell_observer::loading_overlay_close() {
    // The `vk::` is needed: without it the name finds this method first, which would call itself
    // without end. The callback is tested because calling an empty std::function throws.
    vk::loading_overlay_close();
    if (on_read_complete) on_read_complete();
}

void shell_observer::strip_names_refresh() {
    mixer_strip_names_refresh();
}

void shell_observer::output_page_refresh() {
    mixer_headphone_level_changed();
}

void shell_observer::layer_page_next_layer() {
    vk::layer_page_next_layer();
}

void shell_observer::layer_page_key(uint32_t key) {
    vk::layer_page_key(key);
}

void shell_observer::layer_page_encoder(int encoder, int steps) {
    vk::layer_page_encoder(encoder, steps);
}

void shell_observer::system_device_name(const std::string& name) {
    system_page_set_device_name(name);
}

void shell_observer::system_firmware_version(const std::string& version) {
    system_page_set_firmware_version(version);
}

void shell_observer::network_key(const std::string& key, const std::string& value) {
    network_page_answer(key, value);
}

void shell_observer::network_list(const std::vector<std::string>& names) {
    network_page_networks(names);
}

void shell_observer::network_result(const std::string& text) {
    network_page_result(text);
}

// Unlocked: the shown page asks again for what it shows, which the mixer
// may have changed while the program was held back.
void shell_observer::lock_state_changed(bool locked) {
    // The settings pages hear both changes, and hear them first; only unlocking goes on to the
    // request.
    settings_lock_state_changed(locked);
    if (!locked) ui_request_shown_params();
}

void shell_observer::password_form_close() {
    settings_password_changed();
}

// Success and failure make the same call, so the settings pages are not told which it was.
void shell_observer::factory_reset_done() {
    settings_factory_reset_finished();
}

void shell_observer::factory_reset_failed() {
    settings_factory_reset_finished();
}

void shell_observer::channel_copy_idle() {
    settings_channel_copy_idle();
}

bool shell_observer::scene_recall_step(int index) {
    return scene_call_step(index);
}

bool shell_observer::scene_save_step(int index) {
    return vk::scene_save_step(index);
}

void shell_observer::mode_recall_confirmed(int mode) {
    if (on_recall_confirmed) on_recall_confirmed(mode);
}

} // namespace vk
