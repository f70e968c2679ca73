// The UI side of the engine's observer: what concerns the shown page and
// page changes goes to the root switcher.
#pragma once

#include "model/engine_observer.h"

namespace vk {

class ui_observer : public engine_observer {
public:
    void param_changed(uint16_t id, uint16_t value, bool pushed) override;
    void channel_name(int strip, const std::string& text) override;
    void mode_name(int mode, const std::string& text) override;
    int current_page() override;
    // Asks the input gate (ui/base/input_gate.h).
    bool page_takes_input() override;
    void show_page(int id, int argument) override;
    void page_key(uint32_t key) override;
    void page_encoder(int encoder, int steps) override;
};

} // namespace vk
