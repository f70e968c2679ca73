#include "link/link_open.h"

#include "link/qt_stream_socket.h"
#include "link/serial_link.h"
#include "link/tcp_link.h"
#include "link/udp_link.h"
#include "model/app_state.h"

namespace vk {

std::unique_ptr<link_port> link_open(const app_state& state, const link_config& config,
                                     clock_source& clock, std::function<void()> wake,
                                     const link_endpoints& endpoints) {
    switch (state.link_type) {
    case link_serial:
        return serial_link::open(config.serial_port, config.serial_baud, state, clock,
                                 std::move(wake));
    case link_udp: {
        auto link = std::make_unique<udp_link>(state, clock, std::move(wake), endpoints.udp_port);
        if (!link->is_open()) return nullptr;
        return link;
    }
    case link_tcp:
        return std::make_unique<tcp_link>(std::make_unique<qt_stream_socket>(endpoints.tcp_host,
                                                                             endpoints.tcp_port,
                                                                             std::move(wake)),
                                          state, clock);
    default:
        return nullptr;
    }
}

} // namespace vk
