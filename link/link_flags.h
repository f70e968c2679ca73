// What the transports print of the traffic: a hex line per sent frame ("-ps")
// and per received chunk ("-pr"). The owner sets them; the link reads them on
// every send and receive, so a change takes effect at once.
#pragma once

namespace vk {

struct link_flags {
    bool dump_sent = false;
    bool dump_received = false;
};

} // namespace vk
