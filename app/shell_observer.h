// The program's engine observer: the UI observer plus the navigation bar's
// mini faders, the overlays the engine opens and closes, what the engine
// asks of the mixer pages (names that have all arrived, panel keys and the
// encoder for the layer page) and of the settings pages (the system view's
// name and firmware version, the network view's answers, the password, lock
// and factory-reset dialogs, the channel copy, the panel's scene keys).
#pragma once

#include <functional>

#include "ui/ui_observer.h"

namespace vk {

class shell_observer : public ui_observer {
public:
    void nav_fader(int kind, int n, double value) override;
    void identity_blocked(const char* text) override;
    void loading_overlay_close() override;
    void strip_names_refresh() override;
    void output_page_refresh() override;
    void layer_page_next_layer() override;
    void layer_page_key(uint32_t key) override;
    void layer_page_encoder(int encoder, int steps) override;
    void system_device_name(const std::string& name) override;
    void system_firmware_version(const std::string& version) override;
    void network_key(const std::string& key, const std::string& value) override;
    void network_list(const std::vector<std::string>& names) override;
    void network_result(const std::string& text) override;
    void lock_state_changed(bool locked) override;
    void password_form_close() override;
    void factory_reset_done() override;
    void factory_reset_failed() override;
    void channel_copy_idle() override;
    bool scene_recall_step(int index) override;
    bool scene_save_step(int index) override;
    void mode_recall_confirmed(int mode) override;

    // Hears confirmed recalls (the undo history keeps the table before them).
    std::function<void(int mode)> on_recall_confirmed;
    // Hears the end of each full read (the offline marking waits for it).
    std::function<void()> on_read_complete;
};

} // namespace vk
