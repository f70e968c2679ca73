/*
 * Passes frames and polls between the callers and one owned transport, and reports traffic to the
 * taps. Sending and receiving go through active(), which hides the transport while the link type
 * is none; the peer settings and closing reach it regardless.
 */
#include "link/dev_link.h"

#include "link/clock.h"
#include "link/link_config.h"

namespace vk {

dev_link::dev_link(const link_flags& dumps, const int& link_type, clock_source& clock)
    : dumps_(dumps), link_type_(link_type), clock_(clock) {}

dev_link::~dev_link() = default;

void dev_link::attach(std::unique_ptr<link_port> port) {
    port_ = std::move(port);
    if (port_)
        port_->set_drop_listener([this](const std::string& sender) {
            if (drop_tap_) drop_tap_(sender);
        });
}

link_port* dev_link::active() const {
    return link_type_ == link_none ? nullptr : port_.get();
}

int dev_link::link_send(const uint8_t* buf, size_t len) {
    link_port* port = active();
    const int result = port != nullptr ? port->send(buf, len) : 0;
    // Unlike the dump below, the tap hears only frames with a positive result.
    if (result > 0 && send_tap_) send_tap_(buf, len);
    // Every frame handed to the link is dumped, also one that could not go out
    // (no peer chosen, closed socket, demo), so the dump shows what was tried.
    if (dumps_.dump_sent) sent_dump_.log_hex("S: ", buf, len, clock_.now_ms());
    return result;
}

size_t dev_link::link_recv(ring_buffer& frame_queue) {
    link_port* port = active();
    return port != nullptr ? port->recv(frame_queue) : 0;
}

uint32_t dev_link::next_poll_ms() const {
    link_port* port = active();
    return port != nullptr ? port->next_poll_ms(clock_.now_ms()) : UINT32_MAX;
}

void dev_link::link_close() {
    if (!port_) return;
    port_->close();
    port_.reset();
}

void dev_link::set_peer(uint32_t ipv4) {
    if (port_) port_->set_peer(ipv4);
}

void dev_link::set_peer_port(uint16_t port) {
    if (port_) port_->set_peer_port(port);
}

uint32_t dev_link::peer() const {
    return port_ ? port_->peer() : 0;
}

uint16_t dev_link::peer_port() const {
    return port_ ? port_->peer_port() : 0;
}

} // namespace vk
