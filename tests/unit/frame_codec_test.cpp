/*
 * Checks how frames are built, cut out of a byte stream and verified as datagrams. A frame is the
 * start byte 0x80, a length, a command, the payload and a CRC with its high byte first; the length
 * counts all that follows it, so a frame is two bytes longer than its length says. The tables of
 * cases join such frames with garbage or damaged bytes, queue them in a ring buffer and call the
 * parser until it returns 0. Without scan, an incomplete frame at the front holds up what follows
 * it; with scan, the parser looks behind it for a complete one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/crc16.h"
#include "link/frame_codec.h"
#include "link/ring_buffer.h"

namespace {

using bytes = std::vector<uint8_t>;

// The length 4 covers the command, one payload byte and the two CRC bytes, which makes six bytes
// in total.
const bytes identity_request = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};

bytes operator+(bytes a, const bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The buffer is exactly as large as the frame, so the builder must fill it completely; it returns
// 0 when the frame does not fit.
bytes build(uint8_t cmd, const bytes& payload) {
    bytes frame(payload.size() + vk::frame_overhead);
    const size_t n =
        vk::frame_build(frame.data(), frame.size(), cmd, payload.data(), payload.size());
    EXPECT_EQ(n, frame.size());
    return frame;
}

// A start byte and length with a CRC that does match, although the length is
// shorter than the frame header.
bytes short_length_frame() {
    // Command and CRC alone need a length of 3, so 1 is impossible. The parser has to refuse it
    // for its length, as the fault cases count it under bad_length and not bad_crc.
    bytes b = {0x80, 0x01};
    const uint16_t crc = vk::crc16(b.data(), 1);
    b.push_back(static_cast<uint8_t>(crc >> 8));
    b.push_back(static_cast<uint8_t>(crc));
    return b;
}

TEST(frame_build, writes_header_payload_and_crc) {
    EXPECT_EQ(build(0x00, {0x00}), identity_request);
    uint8_t buf[16];
    const uint8_t payload[4] = {1, 2, 3, 4};
    EXPECT_EQ(vk::frame_build(buf, 8, 3, payload, 4), 0u); // 9 bytes needed
    EXPECT_EQ(vk::frame_build(buf, 9, 3, payload, 4), 9u);
    EXPECT_TRUE(vk::frame_check_datagram(buf, 9));
}

// The payload may already stand at its final place, three bytes into the output buffer, and must
// survive the building there.
TEST(frame_build, leaves_a_payload_in_place_and_refuses_one_too_long) {
    uint8_t buf[300] = {};
    buf[3] = 0x00;
    EXPECT_EQ(vk::frame_build(buf, sizeof buf, 0x00, buf + 3, 1), 6u);
    EXPECT_EQ(bytes(buf, buf + 6), identity_request);

    const bytes payload(253, 0x11); // its length would not fit the length byte
    // The buffer has room for the 258 bytes this frame would take, so the refusal comes from the
    // length: 253 + 3 = 256 does not fit one byte. With 252 it is 255, and the frame takes 257
    // bytes.
    EXPECT_EQ(vk::frame_build(buf, sizeof buf, 3, payload.data(), payload.size()), 0u);
    EXPECT_EQ(vk::frame_build(buf, sizeof buf, 3, payload.data(), 252), 257u);
    EXPECT_EQ(buf[1], 255);
}

// One queue content and what repeated parsing makes of it. A positive result is the size of a
// frame, -1 a frame dropped because it exceeds the capacity, and 0 means that no complete frame
// can be had for now.
struct parse_case {
    const char* name;
    bytes queued;
    bool scan;
    size_t capacity;
    std::vector<int> results; // successive frame_parse results, ending with 0
    size_t left;              // bytes still queued afterwards
};

class frame_parse_cases : public ::testing::TestWithParam<parse_case> {};

TEST_P(frame_parse_cases, cuts_frames_and_resynchronises) {
    const parse_case& c = GetParam();
    auto q = vk::ring_create(1024, false);
    ASSERT_TRUE(q->write(c.queued.data(), c.queued.size()));
    std::vector<uint8_t> out(c.capacity);
    // The calls share one queue, so each result depends on what the earlier calls removed.
    for (const int expected : c.results) {
        const int got = vk::frame_parse(*q, out.data(), out.size(), c.scan);
        ASSERT_EQ(got, expected);
        if (got > 0) {
            EXPECT_TRUE(vk::frame_check_datagram(out.data(), static_cast<size_t>(got)));
        }
    }
    EXPECT_EQ(q->count(), c.left);
}

const bytes values_frame = build(6, {0x00, 0x01, 0x12, 0x34});
// Declares 9 + 2 = 11 bytes, of which six are queued.
const bytes incomplete = {0x80, 0x09, 0x03, 0x00, 0x01, 0x02};
const bytes stuck = {0x80, 0x30, 0x01, 0x02, 0x03}; // declares 50 bytes
// A length of 255 means 257 bytes in all, one more than the 256 the cases allow. All of them are
// present, so the frame is dropped as a whole and the one after it is found.
const bytes oversized = [] {
    bytes b = {0x80, 0xFF, 0x03};
    b.resize(257, 0x55);
    return b;
}();

// Garbage before a start byte is removed, but a start byte at the very end stays queued, since its
// length may still arrive. A scan that finds a frame also removes the incomplete one before it: 5
// + 6 bytes leave 0. A scan that finds none leaves the queue as it was, as in start_byte_last_scan
// with its 6 bytes.
INSTANTIATE_TEST_SUITE_P(
    cases, frame_parse_cases,
    ::testing::Values(
        parse_case{"leading_garbage", bytes{0x00, 0x11} + identity_request, false, 256, {6, 0}, 0},
        parse_case{"bad_crc_then_good",
                   bytes{0x80, 0x04, 0x00, 0x00, 0x25, 0x69} + values_frame,
                   false,
                   256,
                   {9, 0},
                   0},
        parse_case{"bad_crc_then_good_scan",
                   bytes{0x80, 0x04, 0x00, 0x00, 0x25, 0x69} + values_frame,
                   true,
                   256,
                   {9, 0},
                   0},
        parse_case{"incomplete_waits", incomplete, false, 256, {0}, 6},
        parse_case{"incomplete_waits_scan", incomplete, true, 256, {0}, 6},
        parse_case{"incomplete_blocks_without_scan", stuck + identity_request, false, 256, {0}, 11},
        parse_case{"scan_skips_incomplete", stuck + identity_request, true, 256, {6, 0}, 0},
        parse_case{"two_frames", identity_request + values_frame, false, 256, {6, 9, 0}, 0},
        parse_case{"too_large_dropped", oversized + identity_request, false, 256, {-1, 6, 0}, 0},
        parse_case{
            "too_large_for_small_buffer", values_frame + identity_request, false, 8, {-1, 6, 0}, 0},
        parse_case{"start_byte_last", bytes{0, 0, 0, 0, 0x80}, false, 256, {0}, 1},
        parse_case{"start_byte_last_scan", bytes{0x80, 0x30, 0, 0, 0, 0x80}, true, 256, {0}, 6},
        parse_case{"short_length_is_no_frame",
                   short_length_frame() + identity_request,
                   false,
                   256,
                   {6, 0},
                   0},
        parse_case{"short_length_is_no_frame_scan",
                   short_length_frame() + identity_request,
                   true,
                   256,
                   {6, 0},
                   0}),
    [](const ::testing::TestParamInfo<parse_case>& info) { return std::string(info.param.name); });

// In scan mode a candidate near the end of the queue may declare a length that
// the whole queue holds but the bytes after the candidate do not. It must wait,
// not be checked against stale bytes of the previous frame in the buffer.
TEST(frame_parse, candidate_is_complete_only_when_its_own_bytes_are_queued) {
    auto q = vk::ring_create(1024, false);
    uint8_t out[vk::frame_buf_size];
    ASSERT_TRUE(q->write(identity_request.data(), identity_request.size()));
    // This first parse leaves the whole identity request in the output buffer, including the CRC
    // bytes that the next candidate lacks.
    ASSERT_EQ(vk::frame_parse(*q, out, sizeof out, false), 6);

    const bytes head = {0x80, 0x04, 0x00, 0x00}; // the identity request without its CRC
    // Nine bytes are queued and the candidate declares six, but only four of the nine belong to
    // it. Counting the whole queue would accept it together with the old CRC.
    const bytes queued = stuck + head;
    ASSERT_TRUE(q->write(queued.data(), queued.size()));
    EXPECT_EQ(vk::frame_parse(*q, out, sizeof out, true), 0);
    EXPECT_EQ(q->count(), queued.size());

    const bytes crc = {0x25, 0x68};
    ASSERT_TRUE(q->write(crc.data(), crc.size()));
    EXPECT_EQ(vk::frame_parse(*q, out, sizeof out, true), 6);
    // The frame was found behind the stuck one, so both are gone from the queue.
    EXPECT_EQ(q->count(), 0u);
}

// Damaged frames are counted once each, however many false start bytes the
// damage leaves, the way the engine parses: a consuming pass, then a scan.
struct fault_case {
    const char* name;
    bytes queued;
    uint32_t bad_crc;
    uint32_t bad_length;
    int good_frames;
};

class frame_fault_cases : public ::testing::TestWithParam<fault_case> {};

// A values frame whose payload holds start bytes, with one byte damaged.
bytes damaged_with_start_bytes() {
    // The payload contains four start bytes, each of which could be taken for a new frame once the
    // real one has failed. Flipping a bit in the fifth byte of the frame breaks the CRC and leaves
    // the length intact.
    bytes b = build(6, {0x00, 0x10, 0x80, 0x05, 0x00, 0x11, 0x80, 0x80, 0x00, 0x12, 0x80, 0x03});
    b[4] ^= 0x40;
    return b;
}

TEST_P(frame_fault_cases, counts_each_damaged_frame_once) {
    const fault_case& c = GetParam();
    auto q = vk::ring_create(1024, false);
    ASSERT_TRUE(q->write(c.queued.data(), c.queued.size()));
    uint8_t out[vk::frame_buf_size];
    // One set of counters runs through both passes, so a frame counted in the first must not be
    // counted again by the scan.
    vk::frame_faults faults;
    int good = 0;
    for (const bool scan : {false, true}) {
        // A result of -1 keeps the loop going without counting as a good frame; only 0 ends the
        // pass.
        for (int n; (n = vk::frame_parse(*q, out, sizeof out, scan, &faults)) != 0;)
            good += n > 0 ? 1 : 0;
    }
    EXPECT_EQ(faults.bad_crc, c.bad_crc);
    EXPECT_EQ(faults.bad_length, c.bad_length);
    EXPECT_EQ(good, c.good_frames);
}

// In the case with two damaged payloads, the eight false start bytes must not raise bad_crc above
// 2. A frame that the scan skips as incomplete and one too large for the buffer both count as
// bad_length.
INSTANTIATE_TEST_SUITE_P(
    cases, frame_fault_cases,
    ::testing::Values(
        fault_case{"clean", identity_request + values_frame, 0, 0, 2},
        fault_case{"bad_crc", bytes{0x80, 0x04, 0x00, 0x00, 0x25, 0x69} + values_frame, 1, 0, 1},
        fault_case{"damaged_payload_with_start_bytes",
                   damaged_with_start_bytes() + values_frame + damaged_with_start_bytes() +
                       identity_request,
                   2, 0, 2},
        fault_case{"length_too_long_skipped", stuck + identity_request, 0, 1, 1},
        fault_case{"length_below_header", short_length_frame() + identity_request, 0, 1, 1},
        fault_case{"too_large", oversized + identity_request, 0, 1, 1}),
    [](const ::testing::TestParamInfo<fault_case>& info) { return std::string(info.param.name); });

// Length 255 together with command 0xFF marks a longer form of 264 bytes, more than the length
// byte can express. Its CRC covers the first 262 bytes and stands in the last two.
bytes extended_datagram() {
    bytes d(264, 0x42);
    d[0] = 0x80;
    d[1] = 0xFF;
    d[2] = 0xFF;
    const uint16_t crc = vk::crc16(d.data(), 262);
    d[262] = static_cast<uint8_t>(crc >> 8);
    d[263] = static_cast<uint8_t>(crc);
    return d;
}

// Removes one CRC byte, so the extended datagram has 263 of its 264 bytes.
bytes truncated(bytes b) {
    b.pop_back();
    return b;
}

struct datagram_case {
    const char* name;
    bytes data;
    bool valid;
};

class datagram_check : public ::testing::TestWithParam<datagram_case> {};

// The datagram check works on a complete block of bytes and not on a queue, so there is nothing to
// wait for: a frame that is cut short is simply invalid.
TEST_P(datagram_check, checks_start_byte_length_and_crc) {
    const datagram_case& c = GetParam();
    EXPECT_EQ(vk::frame_check_datagram(c.data.data(), c.data.size()), c.valid);
}

// Bytes after a valid frame are tolerated, while a length reaching past the end is not: 0x20
// declares 34 bytes where four exist. The two shortest cases have no length byte at all, so the
// size has to be tested before the bytes are read.
INSTANTIATE_TEST_SUITE_P(
    cases, datagram_check,
    ::testing::Values(
        datagram_case{"frame", identity_request, true},
        datagram_case{"frame_with_trailing_bytes", identity_request + bytes{1, 2}, true},
        datagram_case{"bad_crc", bytes{0x80, 0x04, 0x00, 0x00, 0x25, 0x69}, false},
        datagram_case{"wrong_start", bytes{0x81, 0x04, 0x00, 0x00, 0x25, 0x68}, false},
        datagram_case{"extended", extended_datagram(), true},
        datagram_case{"extended_truncated", truncated(extended_datagram()), false},
        datagram_case{"length_beyond_datagram", bytes{0x80, 0x20, 0x00, 0x00}, false},
        datagram_case{"single_byte", bytes{0x80}, false}, datagram_case{"empty", bytes{}, false}),
    [](const ::testing::TestParamInfo<datagram_case>& info) {
        return std::string(info.param.name);
    });

} // namespace
