// The lights of a hardware control panel attached through a local datacenter:
// 32 light bits kept in panel words 0 and 1, sent as command 99 (word j as the
// pair (157 + j, word)). Lights 0 ... 3 are the mode keys 1 ... 4, light 4 the
// player page, light 5 the settings page, light 6 the home page.
//
// The 50 ms send and refresh timers and the 200 ms blink are deadlines that
// poll() checks; the engine polls at least every 20 ms.
#pragma once

#include <array>
#include <cstdint>

#include "model/deadline.h"

namespace vk {

class clock_source;
class dev_link;
class engine_observer;
class param_table;
struct app_state;

constexpr int panel_word_count = 101;
constexpr int panel_light_count = 32;
constexpr uint16_t panel_word_first_id = 157;
constexpr uint32_t lights_send_delay_ms = 50;
constexpr uint32_t lights_refresh_delay_ms = 50;
constexpr uint32_t blink_period_ms = 200;
constexpr int blink_ticks = 10;
constexpr int mode_light_count = 4;
constexpr int light_player = 4;
constexpr int light_setting = 5;
constexpr int light_home = 6;

class panel_lights {
public:
    panel_lights(const app_state& state, const param_table& table, dev_link& link,
                 clock_source& clock, engine_observer& observer);

    // All lights dark and clean, no timer or blink running.
    void lights_clear();

    // Lights from 32 on are ignored. A change marks its word dirty and starts
    // the send timer if none runs.
    void light_set(int b, bool on);
    bool light_get(int b) const;
    // Lights the page light of the shown page (0, 6, 7) and the mode light of
    // id 2196 (1 ... 4); clears nothing.
    void lights_refresh();
    // Clears all lights, then refreshes, and makes sure the send timer runs.
    void lights_reset();
    // Every dirty word in one command-99 frame (at most 62 pairs); the words
    // are clean afterwards. The frame is sent only with a local datacenter.
    void lights_send();

    // A channel parameter changed: with a local datacenter, start the refresh
    // timer unless it runs.
    void param_hook();

    // Blinks `light` for 2 s (10 ticks of 200 ms), then shows the current mode.
    void blink_start(int light);
    bool blink_running() const { return blink_.running(); }

    // Runs the timers that are due.
    void poll();
    // Milliseconds until poll() has a timer to serve (0: at once), or
    // UINT32_MAX while no timer runs.
    uint32_t next_poll_ms() const;

    uint16_t word(int j) const { return j >= 0 && j < panel_word_count ? words_[j] : 0; }
    bool dirty(int j) const { return j >= 0 && j < panel_word_count && dirty_[j]; }

private:
    void set_quiet(int b, bool on);
    void start_send_timer();
    void mode_lights_off();
    void light_current_mode();
    void blink_tick();

    const app_state& state_;
    const param_table& table_;
    dev_link& link_;
    clock_source& clock_;
    engine_observer& observer_;
    std::array<uint16_t, panel_word_count> words_{};
    std::array<bool, panel_word_count> dirty_{};
    deadline send_timer_;
    deadline refresh_timer_;
    deadline blink_;
    int blink_light_ = 0;
    int blink_countdown_ = 0;
};

} // namespace vk
