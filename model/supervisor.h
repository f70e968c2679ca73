// The one-second supervisor: periodic polls and the connection watchdog.
//
// The logic is plain so it can run against a fake clock; the application wires
// the hooks to the engine, the transport and the UI.
#pragma once

#include <cstdint>

#include "model/app_state.h"

namespace vk {

// Heartbeat age at which the link counts as lost.
constexpr uint32_t heartbeat_timeout_ms = 5100;
// Delay between a new connection and the full read of the table.
constexpr uint32_t full_read_delay_ms = 1000;
// Ids polled every second: device presence, and the status block.
constexpr uint16_t poll_presence_id = 1;
constexpr uint16_t poll_status_first = 2281;
constexpr uint16_t poll_status_last = 2292;

class supervisor_hooks {
public:
    virtual ~supervisor_hooks() = default;
    virtual bool device_list_shown() = 0;
    virtual void request_id(uint16_t id) = 0;
    virtual void request_range(uint16_t first, uint16_t last) = 0;
    virtual void show_loading_overlay() = 0;
    virtual void set_link_online(bool online) = 0;
    virtual void send_identity_request() = 0;
    // Arrange for supervisor_full_read() to run once after `delay_ms`.
    virtual void schedule_full_read(uint32_t delay_ms) = 0;
    virtual void close_transport() = 0;
    // Full read of the table, the mode names and the channel names.
    virtual void request_full_read() = 0;
};

// One supervisor run (every 1000 ms).
void supervisor_tick(app_state& state, uint32_t now_ms, supervisor_hooks& hooks);

// The delayed call scheduled on a new connection.
void supervisor_full_read(app_state& state, supervisor_hooks& hooks);

} // namespace vk
