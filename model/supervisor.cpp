/*
 * Each tick sends the polls, then compares this tick's connection state with the last tick's in
 * was_connected, so coming online and losing the link each act once per change. A stale heartbeat
 * clears connected here; setting it is left to other code.
 */
#include "model/supervisor.h"

namespace vk {

namespace {

void on_link_lost(app_state& state, supervisor_hooks& hooks) {
    hooks.set_link_online(false);
    // Other link types keep their transport open.
    if (state.link_type == link_tcp || state.link_type == link_demo) hooks.close_transport();
    state.was_connected = state.connected;
}

} // namespace

void supervisor_tick(app_state& state, uint32_t now_ms, supervisor_hooks& hooks) {
    if (!state.link_blocked && !state.local_datacenter && state.poll_enabled)
        hooks.request_id(poll_presence_id);
    if (!hooks.device_list_shown() && state.poll_enabled)
        hooks.request_range(poll_status_first, poll_status_last);

    if (state.connected) {
        // Unsigned difference: correct across a tick-count wrap.
        if (now_ms - state.last_heartbeat_ms < heartbeat_timeout_ms) {
            if (!state.was_connected) {
                hooks.show_loading_overlay();
                hooks.set_link_online(true);
                hooks.send_identity_request();
                hooks.schedule_full_read(full_read_delay_ms);
            }
            state.was_connected = state.connected;
            return;
        }
        state.connected = false;
        on_link_lost(state, hooks);
        return;
    }
    if (!state.was_connected) {
        state.was_connected = state.connected;
        return;
    }
    // Reached when connected was already false on entry but the last tick had seen a live link.
    on_link_lost(state, hooks);
}

void supervisor_full_read(app_state& state, supervisor_hooks& hooks) {
    // A blocked link still gets its first full read; only repeats are dropped.
    if (state.link_blocked && state.full_read_done) return;
    hooks.request_full_read();
    state.full_read_done = true;
}

} // namespace vk
