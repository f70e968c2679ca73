/*
 * Sorts front panel input into scene keys, page keys, forwarded keys and encoder steps.
 * panel_event splits by id, then key_event or encoder_event drops input that is not wanted now and
 * passes the rest to the events, the observer or the lights.
 */
#include "model/panel_keys.h"

#include "base/console_log.h"
#include "model/engine_events.h"
#include "model/engine_observer.h"
#include "model/panel_lights.h"
#include "model/param_table.h"

namespace vk {

namespace {

constexpr int scene_key_count = 4;
constexpr uint16_t key_player = 4;
constexpr uint16_t key_setting = 5;
constexpr uint16_t key_home = 6;
constexpr uint16_t key_layer = 7;
constexpr uint16_t first_forwarded_key = 8;
constexpr int ignored_encoder = 1;
constexpr int layer_argument_last = -1; // the layer page shows its last chosen layer

} // namespace

panel_keys::panel_keys(const param_table& table, panel_lights& lights, engine_observer& observer,
                       engine_events& events)
    : table_(table), lights_(lights), observer_(observer), events_(events) {}

void panel_keys::panel_event(uint16_t id, uint16_t value) {
    if (id == panel_key_id) {
        key_event(value);
    } else if (id >= panel_encoder_first_id && id <= panel_encoder_last_id) {
        // The raw value is a signed step: 0xFFFF becomes -1.
        encoder_event(id - panel_encoder_first_id, static_cast<int16_t>(value));
    }
}

void panel_keys::key_event(uint16_t v) {
    // Keys are also ignored while a blink runs; encoders are held back only by the lock and the
    // page.
    if (lights_.blink_running() || table_.panel_locked()) return;
    if ((v & key_long_press) != 0) {
        const int k = v & ~key_long_press;
        if (k < scene_key_count) {
            scene_key(k, true);
            log_printf("save scene %d\n", k + 1);
        }
        // A long press of a key other than a scene key does nothing; it does not fall back to a
        // short press.
        return;
    }
    if (v < scene_key_count) {
        scene_key(v, false);
    } else if (v < first_forwarded_key) {
        page_key(v);
    } else if (observer_.page_takes_input()) {
        events_.panel_key(v);
        if (observer_.current_page() != panel_page_layer) observer_.page_key(v);
    }
}

void panel_keys::scene_key(int k, bool save) {
    scene_key_press press{k, save};
    events_.scene_key(press);
    // The handler of the event decides; a refused press leaves the lights as they were.
    if (!press.accepted) return;
    lights_.blink_start(k);
    for (int b = 0; b < scene_key_count; ++b)
        lights_.light_set(b, false);
}

void panel_keys::page_key(uint16_t v) {
    switch (v) {
    case key_player: {
        // Without a source hook this is 0. Any source other than record opens the player page on
        // udisk.
        const int source = media_source_ ? media_source_() : 0;
        const bool recording = source == media_sources::record;
        observer_.show_page(panel_page_player,
                            recording ? media_sources::record : media_sources::udisk);
        break;
    }
    case key_setting:
        observer_.show_page(panel_page_setting, 0);
        break;
    case key_home:
        observer_.show_page(panel_page_home, 0);
        break;
    case key_layer:
        // On the layer page the key steps to the next layer; from elsewhere it only opens the
        // page.
        if (observer_.current_page() == panel_page_layer)
            events_.next_layer();
        else
            observer_.show_page(panel_page_layer, layer_argument_last);
        break;
    default:
        return;
    }
    lights_.lights_reset();
}

void panel_keys::encoder_event(int e, int step) {
    if (table_.panel_locked() || !observer_.page_takes_input() || e == ignored_encoder) return;
    // The page is read before the event, so a handler that switches pages does not change whether
    // this step reaches the page. The layer page gets steps through the event alone.
    const int page = observer_.current_page();
    if (page == panel_page_none) return;
    events_.panel_encoder(e, step);
    if (page != panel_page_layer) observer_.page_encoder(e, step);
}

} // namespace vk
