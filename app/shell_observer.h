// The program's engine observer: the UI observer plus the navigation bar's
// mini faders, the overlays the engine opens and closes, and what the engine
// asks of the mixer pages (names that have all arrived, panel keys and the
// encoder for the layer page).
#pragma once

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
};

} // namespace vk
