// The transport in use, as the engine and the supervisor see it: link_send,
// link_recv and link_close over whichever transport was opened, the sent-frame
// dump, and no traffic at all once the link type is "none".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "link/link_flags.h"
#include "link/link_port.h"
#include "link/log_hex.h"

namespace vk {

class clock_source;
class ring_buffer;

class dev_link {
public:
    // `link_type` is the owner's current link type (a link_kind): once it is
    // link_none nothing is sent or received. Both are read on every call.
    dev_link(const link_flags& dumps, const int& link_type, clock_source& clock);
    ~dev_link();

    // Takes the opened transport; null stands for demo or a transport that
    // failed to open.
    void attach(std::unique_ptr<link_port> port);
    bool has_transport() const { return port_ != nullptr; }

    // Sends one frame; prints it when sent-frame dumps are on, whether or not
    // it went out. Returns the transport's result, 0 without a transport.
    int link_send(const uint8_t* buf, size_t len);
    // Hears every frame the transport took (the health figures).
    void set_send_tap(std::function<void(const uint8_t*, size_t)> tap) {
        send_tap_ = std::move(tap);
    }
    // Hears every datagram the transport dropped for coming from another
    // sender than the chosen mixer (the health figures).
    void set_drop_tap(drop_listener tap) { drop_tap_ = std::move(tap); }
    // The receive poll; 0 without a transport.
    size_t link_recv(ring_buffer& frame_queue);
    // Milliseconds until the transport's receive poll has work of its own;
    // UINT32_MAX when none.
    uint32_t next_poll_ms() const;
    // Closes and forgets the transport for the rest of the run.
    void link_close();

    void set_peer(uint32_t ipv4);
    void set_peer_port(uint16_t port);
    uint32_t peer() const;
    uint16_t peer_port() const;
    // The transport's local port (UDP), 0 for none.
    uint16_t local_port() const { return port_ ? port_->local_port() : 0; }

private:
    link_port* active() const;

    const link_flags& dumps_;
    const int& link_type_;
    clock_source& clock_;
    std::unique_ptr<link_port> port_;
    hex_dump sent_dump_;
    std::function<void(const uint8_t*, size_t)> send_tap_;
    drop_listener drop_tap_;
};

} // namespace vk
