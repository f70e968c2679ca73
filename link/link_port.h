// What the protocol engine needs of a transport: send one frame, poll received
// bytes into the frame queue, close. Implemented by the serial, UDP and TCP
// transports; tests use fakes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vk {

class ring_buffer;

// Size of the byte queues and receive buffers of the transports.
constexpr size_t link_buffer_size = 1024;
// Bytes moved from a byte queue into the frame queue per receive poll.
constexpr size_t link_recv_chunk = 320;
// Fixed peer endpoints.
constexpr uint16_t udp_peer_port = 8086;
constexpr uint16_t datacenter_port = 8087;

// Hears each datagram a transport dropped because it came from another sender
// than the chosen mixer; `sender` is "a.b.c.d:port".
using drop_listener = std::function<void(const std::string& sender)>;

class link_port {
public:
    virtual ~link_port() = default;
    // Sends one complete frame; bytes written, 0 when nothing was sent, -1 when
    // the socket is closed.
    virtual int send(const uint8_t* frame, size_t len) = 0;
    // The receive poll: moves received bytes into `frame_queue` and returns how
    // many were taken from the transport.
    virtual size_t recv(ring_buffer& frame_queue) = 0;
    virtual void close() = 0;
    // Milliseconds from `now_ms` until the receive poll has work of its own
    // (a reconnect, a connect time-out); UINT32_MAX when only arriving data,
    // which wakes the engine by itself, can give it some.
    virtual uint32_t next_poll_ms(uint32_t /*now_ms*/) const { return UINT32_MAX; }
    // IPv4 address (host byte order) of the chosen mixer, 0 for none. Only the
    // UDP transport has a peer to choose.
    virtual void set_peer(uint32_t /*ipv4*/) {}
    virtual uint32_t peer() const { return 0; }
    // UDP port of the chosen mixer (8086 unless a test's simulator listens
    // elsewhere).
    virtual void set_peer_port(uint16_t /*port*/) {}
    virtual uint16_t peer_port() const { return 0; }
    // The local port the mixer's datagrams come to; 0 for a transport
    // without one.
    virtual uint16_t local_port() const { return 0; }
    // Only a transport that hears several senders drops any.
    virtual void set_drop_listener(drop_listener /*listener*/) {}
};

} // namespace vk
