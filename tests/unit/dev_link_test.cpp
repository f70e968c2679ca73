/*
 * Drives the device link over a fake port, then the queue-fed transport on its own. In the first
 * part a frame passes from link_send to the attached port, and the tests compare what reached the
 * port, what came back and what was printed. In the second part bytes go in through enqueue and
 * come out through recv into a frame queue. Manual clocks stand still, so the time stamps in the
 * dumps are exact. The fixtures declare flags and clock before the link that is built from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "link/clock.h"
#include "link/dev_link.h"
#include "link/link_config.h"
#include "link/queued_link.h"
#include "link/ring_buffer.h"

namespace {

using bytes = std::vector<uint8_t>;

const bytes identity_request = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};

// Records what is sent and answers with a fixed result.
struct fake_port : vk::link_port {
    // The link takes ownership of the port, so the port reports through pointers into the fixture,
    // and the test can still read the results after link_close.
    std::vector<bytes>* sent;
    int result;
    bool* closed;
    uint32_t peer_addr = 0;

    fake_port(std::vector<bytes>* s, int r, bool* c) : sent(s), result(r), closed(c) {}
    int send(const uint8_t* frame, size_t len) override {
        sent->emplace_back(frame, frame + len);
        return result;
    }
    // Leaves the queue alone; 7 is just a recognisable count that link_recv has to pass on
    // unchanged.
    size_t recv(vk::ring_buffer&) override { return 7; }
    void close() override { *closed = true; }
    void set_peer(uint32_t ipv4) override { peer_addr = ipv4; }
    uint32_t peer() const override { return peer_addr; }
};

struct dev_link_fixture : ::testing::Test {
    vk::link_flags dumps;
    // Handed to the link at construction but changed by a test later, and the link has to follow
    // the new value.
    int link_type = vk::link_udp;
    vk::manual_clock clock{1000};
    vk::dev_link link{dumps, link_type, clock};
    std::vector<bytes> sent;
    bool closed = false;
    std::unique_ptr<vk::ring_buffer> frames = vk::ring_create(1024, false);

    void attach(int result) { link.attach(std::make_unique<fake_port>(&sent, result, &closed)); }
    // Returns only what was printed during the send; the result of link_send is dropped here. Each
    // capture has to be ended by GetCapturedStdout before another can begin.
    std::string send_captured() {
        testing::internal::CaptureStdout();
        link.link_send(identity_request.data(), identity_request.size());
        return testing::internal::GetCapturedStdout();
    }
};

struct send_dump_case {
    bool dump_sent;
    int result;
    std::string expected;
};

class dev_link_send_dump : public dev_link_fixture,
                           public ::testing::WithParamInterface<send_dump_case> {};

TEST_P(dev_link_send_dump, prints_every_frame_handed_to_the_link) {
    dumps.dump_sent = GetParam().dump_sent;
    attach(GetParam().result);
    EXPECT_EQ(send_captured(), GetParam().expected);
    // Exactly one send reaches the port even when it answers 0 or -1, so a failed send is not
    // repeated.
    EXPECT_EQ(sent.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(cases, dev_link_send_dump,
                         ::testing::Values(send_dump_case{true, 6, "S: 800400002568 ts: 1000\n"},
                                           send_dump_case{false, 6, ""},
                                           // no peer: nothing went out, still printed
                                           send_dump_case{true, 0, "S: 800400002568 ts: 1000\n"},
                                           send_dump_case{true, -1, "S: 800400002568 ts: 1000\n"}));

TEST_F(dev_link_fixture, without_transport_nothing_goes_out_but_the_dump_shows_it) {
    dumps.dump_sent = true;
    EXPECT_EQ(send_captured(), "S: 800400002568 ts: 1000\n");
    // With no port attached, receiving yields 0 and closing has to be harmless.
    EXPECT_EQ(link.link_recv(*frames), 0u);
    link.link_close();
}

TEST_F(dev_link_fixture, link_type_none_stops_all_traffic) {
    attach(6);
    // Switched off after attaching: the port is still there and would answer 6 and 7, so the zeros
    // below come from the link itself.
    link_type = vk::link_none;
    EXPECT_EQ(link.link_send(identity_request.data(), identity_request.size()), 0);
    EXPECT_EQ(link.link_recv(*frames), 0u);
    EXPECT_TRUE(sent.empty());
}

TEST_F(dev_link_fixture, close_is_final) {
    attach(6);
    link.set_peer(0x7F000001);
    EXPECT_EQ(link.peer(), 0x7F000001u);
    EXPECT_EQ(link.link_recv(*frames), 7u);
    link.link_close();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(link.has_transport());
    EXPECT_EQ(link.link_send(identity_request.data(), identity_request.size()), 0);
    EXPECT_EQ(link.link_recv(*frames), 0u);
    // The send after closing returned 0 without reaching the port, which would have recorded the
    // frame.
    EXPECT_EQ(sent.size(), 0u);
}

// A queue-fed transport whose receive path the test drives.
struct test_queued_link : vk::queued_link {
    using vk::queued_link::enqueue;
    test_queued_link(const vk::link_flags& dumps, vk::clock_source& clock,
                     std::function<void()> wake)
        : vk::queued_link(dumps, clock, std::move(wake)) {}
    int send(const uint8_t*, size_t) override { return 0; }
    void close() override {}
};

struct queued_link_fixture : ::testing::Test {
    vk::link_flags dumps;
    vk::manual_clock clock{55};
    int wakes = 0;
    test_queued_link link{dumps, clock, [this] { ++wakes; }};

    // Neighbouring bytes differ by 7 modulo 256, so the sequence repeats only after 256 bytes. A
    // chunk of 320 that was lost or swapped would shift it by 64 and show up in the comparison.
    static bytes pattern(size_t n) {
        bytes b(n);
        for (size_t i = 0; i < n; ++i)
            b[i] = static_cast<uint8_t>(i * 7);
        return b;
    }
};

TEST_F(queued_link_fixture, burst_keeps_1023_bytes_and_polls_320_at_a_time) {
    const bytes burst = pattern(2000);
    // The return value is the number of bytes kept: of 2000 offered, the first 1023 stay and the
    // other 977 are dropped.
    EXPECT_EQ(link.enqueue(burst.data(), burst.size()), 1023u);
    EXPECT_EQ(wakes, 1);

    auto frames = vk::ring_create(2048, false);
    std::vector<size_t> moved;
    // A result of 0 means the byte queue is empty and ends the loop. Three polls of 320 take 960
    // bytes, which leaves 63 for the fourth.
    while (const size_t n = link.recv(*frames))
        moved.push_back(n);
    EXPECT_EQ(moved, (std::vector<size_t>{320, 320, 320, 63}));

    bytes got(frames->count());
    frames->copy(got.data(), got.size(), 0);
    EXPECT_EQ(got, bytes(burst.begin(), burst.begin() + 1023));
}

TEST_F(queued_link_fixture, chunk_that_does_not_fit_the_frame_queue_is_lost_whole) {
    auto frames = vk::ring_create(1024, false);
    // Only the fill level matters here, so no data is given. With 800 of 1024 bytes in use, a
    // chunk of 320 cannot fit but one of 80 can.
    ASSERT_TRUE(frames->write(nullptr, 800));
    const bytes data = pattern(400);
    link.enqueue(data.data(), data.size());
    EXPECT_EQ(link.recv(*frames), 320u); // taken from the byte queue, refused by the frame queue
    EXPECT_EQ(frames->count(), 800u);
    // The refused 320 bytes are not offered again: 400 - 320 leaves 80, which fit and bring the
    // count to 880.
    EXPECT_EQ(link.recv(*frames), 80u);
    EXPECT_EQ(frames->count(), 880u);
}

TEST_F(queued_link_fixture, dumps_received_chunks_when_asked) {
    dumps.dump_received = true;
    link.enqueue(identity_request.data(), identity_request.size());
    auto frames = vk::ring_create(1024, false);
    testing::internal::CaptureStdout();
    link.recv(*frames);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "R: 800400002568 ts: 55\n");
}

} // namespace
