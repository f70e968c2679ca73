// Process-wide application state shared by start-up, the supervisor and the
// protocol engine. One instance is owned by the application object; the core
// receives a reference so tests can make their own.
#pragma once

#include <cstdint>

#include "link/link_config.h"
#include "link/link_flags.h"

namespace vk {

struct app_state {
    int link_type = link_udp;
    bool nav_bar_enabled = true;
    bool poll_enabled = true;  // supervisor requests its periodic ids
    bool link_blocked = false; // foreign identity seen; cleared with poll_enabled
    bool local_datacenter = false;
    link_flags dumps;        // "-ps" and "-pr": hex lines of the traffic
    int media_log_level = 2; // "-log6951"
    bool connected = false;  // a heartbeat arrived within the last 5100 ms
    uint32_t last_heartbeat_ms = 0;
    bool was_connected = false;  // `connected` at the previous supervisor run
    bool full_read_done = false; // the delayed full read was requested at least once
    bool engine_enabled = false;
    bool quit_requested = false;
};

} // namespace vk
