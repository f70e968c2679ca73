/*
 * Keeps an in-memory image of the panel's lights and sends changed words in batches. Setting a
 * light marks its word dirty and arms a short send timer. poll() drives everything: it sends dirty
 * words, re-lights the page and mode lights after parameter changes, and steps the blink. Refresh
 * and blink only go through light_set, so their changes reach the panel on a later send.
 */
#include "model/panel_lights.h"

#include "model/frame_command.h"
#include <algorithm>

#include "link/clock.h"
#include "model/app_state.h"
#include "model/engine_observer.h"
#include "model/frame_send.h"
#include "model/param_table.h"

namespace vk {

namespace {

constexpr size_t lights_pairs_max = 62;

// The page light of a page, or -1 for pages without one.
int page_light(int page) {
    switch (page) {
    case panel_page_player:
        return light_player;
    case panel_page_setting:
        return light_setting;
    case panel_page_home:
        return light_home;
    default:
        return -1;
    }
}

} // namespace

panel_lights::panel_lights(const app_state& state, const param_table& table, dev_link& link,
                           clock_source& clock, engine_observer& observer)
    : state_(state), table_(table), link_(link), clock_(clock), observer_(observer) {}

void panel_lights::lights_clear() {
    words_.fill(0);
    dirty_.fill(false);
    send_timer_.stop();
    refresh_timer_.stop();
    blink_.stop();
}

bool panel_lights::light_get(int b) const {
    return b >= 0 && b < panel_light_count && (words_[b / 16] >> (b % 16) & 1) != 0;
}

// Changes the bit without arming the send timer, so the caller must do that. Light 17, for
// example, is bit 1 of word 1.
void panel_lights::set_quiet(int b, bool on) {
    if (b < 0 || b >= panel_light_count || light_get(b) == on) return;
    const uint16_t mask = static_cast<uint16_t>(1u << (b % 16));
    words_[b / 16] = static_cast<uint16_t>(on ? words_[b / 16] | mask : words_[b / 16] & ~mask);
    dirty_[b / 16] = true;
}

void panel_lights::light_set(int b, bool on) {
    if (b < 0 || b >= panel_light_count || light_get(b) == on) return;
    set_quiet(b, on);
    start_send_timer();
}

void panel_lights::start_send_timer() {
    // A running timer is not restarted: the delay counts from the first change, so a steady stream
    // of changes cannot postpone the frame.
    if (!send_timer_.running()) send_timer_.start(clock_.now_ms(), lights_send_delay_ms);
}

void panel_lights::light_current_mode() {
    const uint16_t mode = table_.param_get(id_current_mode);
    if (mode >= 1 && mode <= mode_light_count) light_set(mode - 1, true);
}

void panel_lights::lights_refresh() {
    // A page without a light gives -1, which light_set ignores.
    light_set(page_light(observer_.current_page()), true);
    light_current_mode();
}

void panel_lights::lights_reset() {
    for (int b = 0; b < panel_light_count; ++b)
        set_quiet(b, false);
    // Both words are sent even if no bit changed, so the panel receives the complete state.
    dirty_[0] = dirty_[1] = true;
    lights_refresh();
    // The refresh arms the timer only when it turns a light on, so it is armed here for the case
    // where it lights nothing.
    start_send_timer();
}

void panel_lights::lights_send() {
    uint8_t payload[lights_pairs_max * 4];
    size_t pairs = 0;
    for (int j = 0; j < panel_word_count && pairs < lights_pairs_max; ++j) {
        if (!dirty_[j]) continue;
        // The flag drops even when no frame goes out below; lights_reset marks the words again.
        dirty_[j] = false;
        const size_t pos =
            put_u16(payload, pairs * 4, static_cast<uint16_t>(panel_word_first_id + j));
        put_u16(payload, pos, words_[j]);
        ++pairs;
    }
    if (pairs > 0 && state_.local_datacenter)
        send_frame(link_, cmd_panel_lights, payload, pairs * 4);
}

void panel_lights::param_hook() {
    if (state_.local_datacenter && !refresh_timer_.running())
        refresh_timer_.start(clock_.now_ms(), lights_refresh_delay_ms);
}

void panel_lights::mode_lights_off() {
    for (int b = 0; b < mode_light_count; ++b)
        light_set(b, false);
}

void panel_lights::blink_start(int light) {
    blink_light_ = light;
    blink_countdown_ = blink_ticks;
    blink_.start(clock_.now_ms(), blink_period_ms);
}

void panel_lights::blink_tick() {
    // The countdown runs from 10 to 1: even values are dark, odd ones lit. The lit step at 1 is
    // overwritten below in the same call.
    light_set(blink_light_, blink_countdown_ % 2 == 1);
    if (--blink_countdown_ > 0) {
        blink_.start(clock_.now_ms(), blink_period_ms);
        return;
    }
    blink_.stop();
    mode_lights_off();
    light_current_mode();
}

uint32_t panel_lights::next_poll_ms() const {
    const uint32_t now = clock_.now_ms();
    uint32_t next = UINT32_MAX;
    for (const deadline* d : {&send_timer_, &refresh_timer_, &blink_})
        if (d->running()) next = std::min(next, d->remaining(now));
    return next;
}

void panel_lights::poll() {
    const uint32_t now = clock_.now_ms();
    // Sending comes first, so lights changed by the refresh or blink below wait for a newly armed
    // send timer.
    if (send_timer_.expired(now)) {
        send_timer_.stop();
        lights_send();
    }
    if (refresh_timer_.expired(now)) {
        refresh_timer_.stop();
        lights_refresh();
    }
    if (blink_.expired(now)) blink_tick();
}

} // namespace vk
