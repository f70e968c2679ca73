/*
 * Builds one transport per call according to the link type, handing the wake callback to whichever
 * object hears arriving data: the serial or UDP link itself, or the socket beneath the TCP link.
 */
#include "link/link_open.h"

#include "link/qt_stream_socket.h"
#include "link/serial_link.h"
#include "link/tcp_link.h"
#include "link/udp_link.h"

namespace vk {

std::unique_ptr<link_port> link_open(const link_config& config, const link_flags& dumps,
                                     clock_source& clock, std::function<void()> wake,
                                     const link_endpoints& endpoints) {
    switch (config.link_type) {
    case link_serial:
        return serial_link::open(config.serial_port, config.serial_baud, dumps, clock,
                                 std::move(wake));
    case link_udp: {
        auto link = std::make_unique<udp_link>(dumps, clock, std::move(wake), endpoints.udp_port);
        // The constructor cannot report a failed bind, so the object is checked here and given up
        // for null.
        if (!link->is_open()) return nullptr;
        return link;
    }
    // An unreachable service still yields a link, because its receive poll keeps retrying.
    case link_tcp:
        return std::make_unique<tcp_link>(std::make_unique<qt_stream_socket>(endpoints.tcp_host,
                                                                             endpoints.tcp_port,
                                                                             std::move(wake)),
                                          dumps, clock);
    default:
        return nullptr;
    }
}

} // namespace vk
