// Key presses and encoder turns of a hardware control panel (command 96) and
// of the mouse wheel, turned into page actions, mode recalls and mode saves.
#pragma once

#include <cstdint>
#include <functional>

#include "model/media/media_events.h"

namespace vk {

class engine_observer;
class panel_lights;
struct engine_events;
class param_table;

constexpr uint16_t panel_key_id = 1;
constexpr uint16_t panel_encoder_first_id = 53;
constexpr uint16_t panel_encoder_last_id = 103;
constexpr uint16_t key_long_press = 0x8000;

class panel_keys {
public:
    // Page actions go to `observer`; keys and turns for the layer page and
    // the scene keys go out as `events`.
    panel_keys(const param_table& table, panel_lights& lights, engine_observer& observer,
               engine_events& events);

    // The media link's last source code; 0 until set.
    void set_media_source(std::function<int()> source) { media_source_ = std::move(source); }

    // One (id, value) pair of a command-96 frame: id 1 is a key, ids 53 ... 103
    // are encoders 0 ... 50 with a signed step; others are ignored.
    void panel_event(uint16_t id, uint16_t value);
    // Ignored while a blink runs or the panel is locked. Bit 15: long press
    // (save the mode of keys 0 ... 3); 0 ... 3: recall; 4 ... 7: page keys;
    // from 8 on: forwarded to the layer page and the shown page, unless
    // something on screen covers the page.
    void key_event(uint16_t v);
    // Ignored while locked, while something on screen covers the page and for
    // encoder 1; otherwise forwarded to the layer page and the shown page.
    void encoder_event(int e, int step);

private:
    void scene_key(int k, bool save);
    void page_key(uint16_t v);

    const param_table& table_;
    panel_lights& lights_;
    engine_observer& observer_;
    engine_events& events_;
    std::function<int()> media_source_;
};

} // namespace vk
