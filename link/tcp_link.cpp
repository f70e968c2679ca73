/*
 * Keeps a TCP connection going through a small state machine stepped by recv(). Closed waits out
 * the reconnect delay, connecting asks the socket for its result, and connected moves bytes to the
 * frame queue. The time of the last transition is what both recv() and next_poll_ms() measure
 * from, so their limits must agree.
 */
#include "link/tcp_link.h"

#include "link/clock.h"
#include "link/ring_buffer.h"

namespace vk {

tcp_link::tcp_link(std::unique_ptr<stream_socket> socket, const link_flags& dumps,
                   clock_source& clock)
    : socket_(std::move(socket)), dumps_(dumps), clock_(clock) {
    connect(clock_.now_ms());
}

void tcp_link::drop(uint32_t now) {
    socket_->close();
    state_ = tcp_closed;
    last_change_ = now;
}

void tcp_link::connect(uint32_t now) {
    // Dropping first leaves the state closed and the time stamped, so if the socket cannot start,
    // the next try still waits the full delay.
    drop(now);
    if (!socket_->start_connect()) return;
    state_ = tcp_connecting;
    last_change_ = now;
}

void tcp_link::poll_connect(uint32_t now) {
    // Unsigned subtraction stays right when the clock wraps: from 4294967196 to 100 is 200 ms.
    if (now - last_change_ > tcp_connect_timeout_ms) {
        connect(now);
        return;
    }
    const int result = socket_->connect_result();
    if (result > 0) {
        state_ = tcp_connected;
        last_change_ = now;
    } else if (result < 0) {
        drop(now);
    }
}

size_t tcp_link::poll_receive(ring_buffer& frame_queue, uint32_t now) {
    uint8_t buf[link_buffer_size];
    const int n = socket_->receive(buf, sizeof buf);
    if (n < 0) {
        drop(now);
        return 0;
    }
    if (n == 0) return 0;
    const size_t count = static_cast<size_t>(n);
    frame_queue.write(buf, count);
    if (dumps_.dump_received) received_dump_.log_hex("R: ", buf, count, now);
    return count;
}

size_t tcp_link::recv(ring_buffer& frame_queue) {
    if (ended_) return 0;
    const uint32_t now = clock_.now_ms();
    switch (state_) {
    case tcp_closed:
        if (now - last_change_ > tcp_reconnect_delay_ms) connect(now);
        return 0;
    case tcp_connecting:
        poll_connect(now);
        return 0;
    case tcp_connected:
        return poll_receive(frame_queue, now);
    }
    return 0;
}

int tcp_link::send(const uint8_t* frame, size_t len) {
    if (ended_ || !socket_->is_open()) return -1;
    return socket_->write(frame, len);
}

// A connection that opens, fails or closes wakes the engine by itself (as
// arriving data does); the poll's own moments are the reconnect and the
// connect time-out.
uint32_t tcp_link::next_poll_ms(uint32_t now_ms) const {
    if (ended_) return UINT32_MAX;
    const uint32_t since = now_ms - last_change_;
    // The extra millisecond matches the strict comparisons in the poll: closed for 1000 ms gives
    // 4001, and at 5001 the reconnect is due.
    auto after = [since](uint32_t limit) { return since > limit ? 0 : limit + 1 - since; };
    switch (state_) {
    case tcp_closed:
        return after(tcp_reconnect_delay_ms);
    case tcp_connecting:
        return after(tcp_connect_timeout_ms);
    case tcp_connected:
        return UINT32_MAX;
    }
    return UINT32_MAX;
}

void tcp_link::close() {
    socket_->close();
    state_ = tcp_closed;
    // The closed state alone would reconnect after the delay; this flag is what makes the end
    // final.
    ended_ = true;
}

} // namespace vk
