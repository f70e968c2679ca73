// TCP to the datacenter service: a connection that the receive poll keeps up
// by itself. A lost or refused connection is tried again after 5 s, and an
// attempt that has not completed after 2 s is restarted. Closing it ends it
// for the rest of the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "link/link_flags.h"
#include "link/link_port.h"
#include "link/log_hex.h"
#include "link/stream_socket.h"

namespace vk {

class clock_source;

constexpr uint32_t tcp_connect_timeout_ms = 2000;
constexpr uint32_t tcp_reconnect_delay_ms = 5000;

enum tcp_state : int { tcp_closed = 0, tcp_connecting = 1, tcp_connected = 2 };

class tcp_link : public link_port {
public:
    // Starts the first connection attempt at once.
    tcp_link(std::unique_ptr<stream_socket> socket, const link_flags& dumps, clock_source& clock);

    // Writes on the socket whenever one exists, whatever its state; -1 otherwise.
    int send(const uint8_t* frame, size_t len) override;
    // Runs the connection state machine; when connected, appends up to
    // link_buffer_size received bytes to the frame queue and returns their number.
    size_t recv(ring_buffer& frame_queue) override;
    void close() override;
    uint32_t next_poll_ms(uint32_t now_ms) const override;

    tcp_state state() const { return state_; }

private:
    void connect(uint32_t now);
    void drop(uint32_t now);
    void poll_connect(uint32_t now);
    size_t poll_receive(ring_buffer& frame_queue, uint32_t now);

    std::unique_ptr<stream_socket> socket_;
    const link_flags& dumps_;
    clock_source& clock_;
    tcp_state state_ = tcp_closed;
    uint32_t last_change_ = 0;
    bool ended_ = false;
    hex_dump received_dump_;
};

} // namespace vk
