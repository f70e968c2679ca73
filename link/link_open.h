// Opens the transport chosen by the link type with the installation settings.
#pragma once

#include <QHostAddress>
#include <functional>
#include <memory>

#include "link/link_config.h"
#include "link/link_flags.h"
#include "link/link_port.h"

namespace vk {

class clock_source;

// Peer endpoints; tests point them at their own loopback servers.
struct link_endpoints {
    QHostAddress tcp_host{QHostAddress::LocalHost};
    uint16_t tcp_port = datacenter_port;
    uint16_t udp_port = udp_peer_port;
};

// The transport for `config.link_type`: serial, UDP or TCP. Null for demo and
// none, and for a serial port that cannot be opened (the link then carries
// nothing). `wake` runs an engine step soon; received data calls it. The
// transport keeps a reference to `dumps`.
std::unique_ptr<link_port> link_open(const link_config& config, const link_flags& dumps,
                                     clock_source& clock, std::function<void()> wake,
                                     const link_endpoints& endpoints = {});

} // namespace vk
