// The stream socket the TCP transport drives: non-blocking, polled with zero
// time-outs. The Qt transport implements it with QTcpSocket; tests use a fake.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vk {

class stream_socket {
public:
    virtual ~stream_socket() = default;
    // Drops any previous connection and starts connecting without waiting.
    // False when no socket could be created.
    virtual bool start_connect() = 0;
    // 1 connected, 0 still connecting, -1 the attempt failed.
    virtual int connect_result() = 0;
    // Up to `capacity` received bytes into `buf`: their number, 0 when nothing
    // is pending, -1 when the peer closed the connection or it broke.
    virtual int receive(uint8_t* buf, size_t capacity) = 0;
    // Bytes written, or -1.
    virtual int write(const uint8_t* data, size_t len) = 0;
    // Whether a socket exists (connecting or connected).
    virtual bool is_open() const = 0;
    virtual void close() = 0;
};

} // namespace vk
