// The program's engine observer: the UI observer plus the navigation bar's
// mini faders, the overlays the engine opens and closes, what the engine
// asks of the mixer pages (names that have all arrived, panel keys and the
// encoder for the layer page) and of the settings pages (the system view's
// name and firmware version, the panel's scene keys).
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
    void layer_page_next_layer() override;
    void layer_page_key(uint32_t key) override;
    void layer_page_encoder(int encoder, int steps) override;
    void system_device_name(const std::string& name) override;
    void system_firmware_version(const std::string& version) override;
    bool scene_recall_step(int index) override;
    bool scene_save_step(int index) override;
    void mode_recall_confirmed(int mode) override;

    // Hears confirmed recalls (the undo history keeps the table before them).
    std::function<void(int mode)> on_recall_confirmed;
};

} // namespace vk
