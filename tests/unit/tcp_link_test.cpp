/*
 * Drives the TCP link's state machine with a scripted socket and a clock set by hand, so no
 * network or real waiting is involved. The fixture's open() builds the link, which starts its
 * first connection attempt at once; each poll_at() sets the time and calls recv(), which moves the
 * link on. What the socket reports comes from socket_script, which also keeps the number of starts
 * and the frames written, and received bytes land in the frames queue.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "link/clock.h"
#include "link/ring_buffer.h"
#include "link/tcp_link.h"

namespace {

using bytes = std::vector<uint8_t>;

// What the fake socket reports until the test changes it.
struct socket_script {
    bool create_ok = true;
    // 0 while the attempt is pending, 1 once connected, -1 when refused; it holds for every poll
    // until a test changes it.
    int connect_result = 0;
    std::deque<int> reads; // >0: that many bytes arrive, -1: peer closed
    int starts = 0;
    int closes = 0;
    bool open = false;
    std::vector<bytes> written;
};

struct fake_socket : vk::stream_socket {
    // A reference, because the link owns the socket while the script stays with the fixture, where
    // tests can change and read it.
    socket_script& s;
    explicit fake_socket(socket_script& script) : s(script) {}
    bool start_connect() override {
        ++s.starts;
        s.open = s.create_ok;
        return s.create_ok;
    }
    int connect_result() override { return s.connect_result; }
    int receive(uint8_t* buf, size_t capacity) override {
        // Each call uses up one entry of reads; an empty queue means that no data has arrived. For
        // -1 the copy loop does not run and the value is passed on.
        if (s.reads.empty()) return 0;
        const int n = s.reads.front();
        s.reads.pop_front();
        for (int i = 0; i < n && static_cast<size_t>(i) < capacity; ++i)
            buf[i] = static_cast<uint8_t>(i);
        return n;
    }
    int write(const uint8_t* data, size_t len) override {
        s.written.emplace_back(data, data + len);
        return static_cast<int>(len);
    }
    bool is_open() const override { return s.open; }
    void close() override {
        ++s.closes;
        s.open = false;
    }
};

struct tcp_fixture : ::testing::Test {
    vk::link_flags dumps;
    vk::manual_clock clock{10000};
    socket_script script;
    std::unique_ptr<vk::ring_buffer> frames = vk::ring_create(1024, false);
    std::unique_ptr<vk::tcp_link> link;

    // Kept apart from construction so that a test can first set the clock and the script, which
    // the immediate first attempt already uses.
    void open() {
        link = std::make_unique<vk::tcp_link>(std::make_unique<fake_socket>(script), dumps, clock);
    }
    size_t poll_at(uint32_t t) {
        clock.set(t);
        return link->recv(*frames);
    }
};

// One poll of the state machine: the time, what the socket reports, and the
// state and number of connection attempts expected afterwards.
struct step {
    uint32_t at_ms;
    int connect_result;
    int read; // 0 none, >0 bytes arrive, -1 peer closed
    vk::tcp_state state;
    int starts;
};

struct scenario {
    const char* name;
    bool create_ok;
    std::vector<step> steps;
};

class tcp_state_machine : public tcp_fixture, public ::testing::WithParamInterface<scenario> {};

TEST_P(tcp_state_machine, follows_the_connection) {
    script.create_ok = GetParam().create_ok;
    open(); // the first attempt starts at once, at t = 10000
    for (const step& s : GetParam().steps) {
        script.connect_result = s.connect_result;
        if (s.read != 0) script.reads.push_back(s.read);
        const size_t n = poll_at(s.at_ms);
        EXPECT_EQ(n, s.read > 0 && s.state == vk::tcp_connected ? size_t(s.read) : 0u)
            << "at " << s.at_ms;
        EXPECT_EQ(link->state(), s.state) << "at " << s.at_ms;
        EXPECT_EQ(script.starts, s.starts) << "at " << s.at_ms;
    }
}

using S = vk::tcp_state;
// Time limits count only when strictly exceeded. An attempt begun at 10000 is still pending at
// 12000 and restarted at 12001, so the next restart comes at 14002. A refusal seen at 10020 is
// retried at 15021, not 15020. That poll shows connecting although the script says refused,
// because a new attempt's result is first looked at on the next poll.
INSTANTIATE_TEST_SUITE_P(cases, tcp_state_machine,
                         ::testing::Values(scenario{"connects_and_receives",
                                                    true,
                                                    {{10000, 0, 0, S::tcp_connecting, 1},
                                                     {10500, 1, 0, S::tcp_connected, 1},
                                                     {10520, 1, 12, S::tcp_connected, 1},
                                                     {10540, 1, 0, S::tcp_connected, 1}}},
                                           scenario{"pending_connect_restarts_after_2s",
                                                    true,
                                                    {{12000, 0, 0, S::tcp_connecting, 1},
                                                     {12001, 0, 0, S::tcp_connecting, 2},
                                                     {14001, 0, 0, S::tcp_connecting, 2},
                                                     {14002, 0, 0, S::tcp_connecting, 3}}},
                                           scenario{"refused_retries_every_5s",
                                                    true,
                                                    {{10020, -1, 0, S::tcp_closed, 1},
                                                     {15020, -1, 0, S::tcp_closed, 1},
                                                     {15021, -1, 0, S::tcp_connecting, 2},
                                                     {15040, -1, 0, S::tcp_closed, 2}}},
                                           scenario{"lost_connection_reconnects_after_5s",
                                                    true,
                                                    {{10020, 1, 0, S::tcp_connected, 1},
                                                     {10040, 1, -1, S::tcp_closed, 1},
                                                     {15040, 0, 0, S::tcp_closed, 1},
                                                     {15041, 0, 0, S::tcp_connecting, 2},
                                                     {15060, 1, 0, S::tcp_connected, 2}}},
                                           scenario{"no_socket_retries_after_5s",
                                                    false,
                                                    {{10020, 0, 0, S::tcp_closed, 1},
                                                     {15001, 0, 0, S::tcp_closed, 2},
                                                     {20002, 0, 0, S::tcp_closed, 3}}}),
                         [](const ::testing::TestParamInfo<scenario>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs each to be different.
                             return std::string(info.param.name);
                         });

TEST_F(tcp_fixture, ticks_wrapping_past_32_bits_keep_the_time_out) {
    clock.set(0xFFFFFF00u);
    open();
    // The sum wraps to 1744, a smaller number than the start, yet the elapsed time is still 2000
    // ms and the attempt goes on; one more ms restarts it.
    EXPECT_EQ(poll_at(0xFFFFFF00u + 2000), 0u); // wraps past zero
    EXPECT_EQ(script.starts, 1);
    poll_at(0xFFFFFF00u + 2001);
    EXPECT_EQ(script.starts, 2);
}

TEST_F(tcp_fixture, sends_whenever_a_socket_exists) {
    open();
    const bytes frame = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};
    // A frame is handed to the socket even before the connection is up; after the refusal send
    // returns -1 and writes nothing.
    EXPECT_EQ(link->send(frame.data(), frame.size()), 6); // still connecting
    script.connect_result = -1;
    poll_at(10020);
    EXPECT_EQ(link->send(frame.data(), frame.size()), -1);
    EXPECT_EQ(script.written.size(), 1u);
}

TEST_F(tcp_fixture, close_ends_the_link_for_good) {
    open();
    script.connect_result = 1;
    poll_at(10020);
    link->close();
    EXPECT_FALSE(script.open);
    // Each of these times lies beyond the 5 s reconnect delay, so a link that was merely lost
    // would have started again.
    for (uint32_t t : {20000u, 40000u, 80000u})
        EXPECT_EQ(poll_at(t), 0u);
    EXPECT_EQ(script.starts, 1);
    const uint8_t byte = 0x80;
    EXPECT_EQ(link->send(&byte, 1), -1);
}

TEST_F(tcp_fixture, received_bytes_enter_the_frame_queue_and_the_dump) {
    dumps.dump_received = true;
    open();
    script.connect_result = 1;
    poll_at(10020);
    script.reads.push_back(3);
    // Capture begins after the connecting poll, so that only the output of the receiving poll is
    // compared.
    testing::internal::CaptureStdout();
    EXPECT_EQ(poll_at(10040), 3u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "R: [3 bytes] ts: 10040\n");
    EXPECT_EQ(frames->count(), 3u);
}

} // namespace

namespace {

// When the state machine next needs a poll of its own: the connect time-out
// while connecting, the reconnect delay while closed, never while connected
// (data and state changes wake the engine) or once closed for good.
TEST_F(tcp_fixture, asks_for_a_poll_only_at_its_own_moments) {
    open(); // connecting since 10000
    // The time-out needs more than 2000 ms, so it falls at 12001, which is 1501 ms after 10500.
    EXPECT_EQ(link->next_poll_ms(10500), 1501u);
    script.connect_result = 1;
    poll_at(10600);
    EXPECT_EQ(link->next_poll_ms(10600), UINT32_MAX);
    script.reads = {-1};
    poll_at(11000); // the peer closed: closed since 11000
    // Closed at 11000, the next attempt is due at 16001: 4001 ms from 12000, and 0 once that time
    // has come.
    EXPECT_EQ(link->next_poll_ms(12000), 4001u);
    EXPECT_EQ(link->next_poll_ms(16001), 0u);
    link->close();
    EXPECT_EQ(link->next_poll_ms(20000), UINT32_MAX);
}

} // namespace
