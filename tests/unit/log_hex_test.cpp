/*
 * Checks the line that vk::hex_dump makes of link traffic. Sound frames of commands 56, 57 and 58
 * show only start byte, length and command, the other sound frame shows in full, and bytes that
 * belong to no sound frame show as a count. The helpers build frames, damage them and join them
 * into one chunk for format(). A hex_dump remembers a frame cut off at the end of a chunk, so most
 * checks start with a new one, while the test of cut chunks gives both parts to the same one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "link/frame_codec.h"
#include "link/log_hex.h"

namespace {

using bytes = std::vector<uint8_t>;

// The overhead is five bytes: start byte, length, command and two CRC bytes. The length byte
// counts what follows it, so one payload byte gives 1 + 1 + 2 = 4, as in identity_request below.
bytes frame(uint8_t cmd, const std::string& text) {
    bytes f(text.size() + vk::frame_overhead);
    vk::frame_build(f.data(), f.size(), cmd, reinterpret_cast<const uint8_t*>(text.data()),
                    text.size());
    return f;
}

// For payloads that are not text. The string is built from a range, so zero bytes in the payload
// survive.
bytes raw_frame(uint8_t cmd, const bytes& payload) {
    return frame(cmd, std::string(payload.begin(), payload.end()));
}

// Nothing marks the joints, so the dump has to find each frame's start from the bytes alone.
bytes join(std::initializer_list<bytes> parts) {
    bytes all;
    for (const bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

const bytes identity_request = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};
// The text has 33 characters, so the length byte is 33 + 3 = 36, or 0x24, and the line expected
// below starts with 80243A.
const bytes password_change = frame(58, "CMD=CHGPWD\nPWD=1234\nNEWPWD=secret");

TEST(log_hex, prints_prefix_hex_and_tick_count) {
    vk::hex_dump dump;
    // Capturing must begin before the call, because log_hex writes to stdout itself; the other
    // tests read the string that format returns.
    testing::internal::CaptureStdout();
    dump.log_hex("S: ", identity_request.data(), identity_request.size(), 4242);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "S: 800400002568 ts: 4242\n");
}

// One chunk and the whole line expected for it. The name becomes part of the test's name, so it
// must be unique within the suite.
struct redact_case {
    const char* name;
    bytes data;
    std::string expected;
};

class log_hex_redaction : public ::testing::TestWithParam<redact_case> {};

TEST_P(log_hex_redaction, key_value_frames_show_only_their_header) {
    vk::hex_dump dump;
    EXPECT_EQ(dump.format("S: ", GetParam().data.data(), GetParam().data.size(), 7),
              GetParam().expected);
}

// The header still tells the payload size: 0B in kv_query is 11, eight characters plus command and
// CRC. The cases with two parts show that the dump finds its place again after a blanked frame, a
// wrong CRC or a stray start byte.
INSTANTIATE_TEST_SUITE_P(
    cases, log_hex_redaction,
    ::testing::Values(redact_case{"password_change", password_change, "S: 80243A ts: 7\n"},
                      redact_case{"kv_query", frame(57, "AP_KEY=\n"), "S: 800B39 ts: 7\n"},
                      redact_case{"network_scan_request", frame(56, ""), "S: 800338 ts: 7\n"},
                      redact_case{"kv_frame_after_another",
                                  join({identity_request, frame(57, "STA_KEY=x")}),
                                  "S: 800400002568800C39 ts: 7\n"},
                      redact_case{"frame_after_kv_frame", join({frame(58, "K"), identity_request}),
                                  "S: 80043A800400002568 ts: 7\n"},
                      redact_case{"other_command", frame(6, "AB"), "S: 80050641427275 ts: 7\n"},
                      // 80 05 3A inside a value frame's payload is no frame of its own.
                      redact_case{"kv_header_inside_a_payload",
                                  join({raw_frame(6, {0x06, 0x80, 0x05, 0x3A}), identity_request}),
                                  "S: 8007060680053A5C91800400002568 ts: 7\n"},
                      // Bytes outside a frame whose CRC checks show as their length.
                      redact_case{"kv_frame_after_a_damaged_one",
                                  join({{0x80, 0x04, 0x00, 0x00, 0x25, 0x69}, frame(58, "K")}),
                                  "S: [6 bytes]80043A ts: 7\n"},
                      redact_case{"false_start_before_kv_frame",
                                  join({{0x80, 0x01}, frame(57, "X=")}),
                                  "S: [2 bytes]800539 ts: 7\n"}),
    [](const ::testing::TestParamInfo<redact_case>& info) { return std::string(info.param.name); });

// True when `line` shows two bytes of `value` in a row, in hex.
bool shows_value_bytes(const std::string& line, const std::string& value) {
    static const char digits[] = "0123456789ABCDEF";
    for (size_t i = 0; i + 1 < value.size(); ++i) {
        std::string pair;
        for (size_t k = i; k < i + 2; ++k) {
            // Without the cast a char above 0x7F could be negative, and the shift would give an
            // index outside digits.
            pair.push_back(digits[static_cast<uint8_t>(value[k]) >> 4]);
            pair.push_back(digits[static_cast<uint8_t>(value[k]) & 0x0F]);
        }
        // One byte would be too little to go by: the CRC of identity_request ends in 68, which is
        // also the letter h in secret_text, so sound output would count as a leak.
        if (line.find(pair) != std::string::npos) return true;
    }
    return false;
}

// These constants are built at start-up in the order they stand here, so each must stay below the
// ones it uses.
const std::string secret_text = "AP_KEY=hunter2\n";
const bytes secret_frame = frame(57, secret_text);

// Works on a copy, so the shared secret_frame stays whole. Any mask but zero changes the byte, and
// `at` must lie inside the frame.
bytes damaged(bytes f, size_t at, uint8_t mask) {
    f[at] ^= mask;
    return f;
}

struct damage_case {
    const char* name;
    bytes chunk;
    std::string expected;
};

class log_hex_damage : public ::testing::TestWithParam<damage_case> {};

// A key=value frame that does not arrive whole and sound shows none of its
// bytes, whatever the damage: only frames whose CRC checks are printed.
TEST_P(log_hex_damage, damaged_key_value_frames_show_only_their_length) {
    // A new hex_dump for each case, so that no unfinished frame from an earlier case can join this
    // chunk.
    const std::string line =
        vk::hex_dump().format("R: ", GetParam().chunk.data(), GetParam().chunk.size(), 3);
    EXPECT_EQ(line, GetParam().expected);
    EXPECT_FALSE(shows_value_bytes(line, secret_text));
}

// 15 characters and 5 bytes of overhead make 20, so the text below is "[20 bytes]".
const size_t secret_size = secret_frame.size();
const std::string secret_length = "[" + std::to_string(secret_size) + " bytes]";

// The length byte is 0x12, 18. Mask 0x02 makes it 16, so the frame seems to end two bytes early;
// mask 0x20 makes it 50, far past the end of the chunk. Mask 0x02 on the command turns 57 into 59,
// which must not get the frame printed as an ordinary one.
INSTANTIATE_TEST_SUITE_P(
    cases, log_hex_damage,
    ::testing::Values(damage_case{"bad_crc", damaged(secret_frame, secret_size - 1, 0x01),
                                  "R: " + secret_length + " ts: 3\n"},
                      damage_case{"damaged_start_byte", damaged(secret_frame, 0, 0x80),
                                  "R: " + secret_length + " ts: 3\n"},
                      damage_case{"shorter_length", damaged(secret_frame, 1, 0x02),
                                  "R: " + secret_length + " ts: 3\n"},
                      damage_case{"longer_length", damaged(secret_frame, 1, 0x20),
                                  "R: " + secret_length + " ts: 3\n"},
                      damage_case{"other_command", damaged(secret_frame, 2, 0x02),
                                  "R: " + secret_length + " ts: 3\n"},
                      damage_case{"damaged_value", damaged(secret_frame, 11, 0x40),
                                  "R: " + secret_length + " ts: 3\n"},
                      damage_case{"cut_short_before_another_frame",
                                  join({bytes(secret_frame.begin(), secret_frame.begin() + 12),
                                        identity_request}),
                                  "R: [12 bytes]800400002568 ts: 3\n"},
                      damage_case{"two_frames_in_one_chunk",
                                  join({damaged(secret_frame, 12, 0x01), secret_frame}),
                                  "R: " + secret_length + "801239 ts: 3\n"},
                      damage_case{
                          "sound_frame_then_damaged_one",
                          join({secret_frame, damaged(secret_frame, 5, 0x10), identity_request}),
                          "R: 801239" + secret_length + "800400002568 ts: 3\n"}),
    [](const ::testing::TestParamInfo<damage_case>& info) { return std::string(info.param.name); });

// Any single damaged byte, any bit of it: the frame after still shows, the
// damaged one never does.
TEST(log_hex, no_single_byte_damage_shows_the_value) {
    const std::string tail = "800400002568 ts: 0\n";
    for (size_t at = 0; at < secret_size; ++at) {
        // Tries the eight single bits in turn; shifting 0x80 once more leaves zero in eight bits,
        // which ends the loop.
        for (uint8_t mask = 1; mask != 0; mask = static_cast<uint8_t>(mask << 1)) {
            // The sound frame behind must not be swallowed. Mask 0x04 on the length byte makes it
            // 22, so the damaged frame claims 24 of the 26 bytes and reaches into
            // identity_request, which still has to show.
            const bytes chunk = join({damaged(secret_frame, at, mask), identity_request});
            const std::string line = vk::hex_dump().format("", chunk.data(), chunk.size(), 0);
            EXPECT_FALSE(shows_value_bytes(line, secret_text)) << line;
            EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << "byte " << at;
        }
    }
}

// Received chunks cut the stream anywhere: the part of a frame before the cut
// shows as its length, the rest once the frame is whole; a key=value frame
// never shows more than its header.
TEST(log_hex, frames_cut_between_received_chunks) {
    const bytes stream = join({identity_request, secret_frame, identity_request});
    const std::string suffix = " ts: 0\n";
    const std::string full = vk::hex_dump().format("", stream.data(), stream.size(), 0);
    EXPECT_EQ(full, "800400002568801239800400002568" + suffix);
    // The stream is 6 + 20 + 6 = 32 bytes, so frames end at 6 and at 26.
    const size_t boundaries[] = {identity_request.size(), identity_request.size() + secret_size};
    for (size_t cut = 1; cut < stream.size(); ++cut) {
        // The same dump must take both parts, since the second can only be read with what it kept
        // of the first; a new one for each cut keeps the cuts apart.
        vk::hex_dump dump;
        const std::string first = dump.format("", stream.data(), cut, 0);
        const std::string second = dump.format("", stream.data() + cut, stream.size() - cut, 0);
        EXPECT_FALSE(shows_value_bytes(first + second, secret_text)) << "cut at " << cut;
        if (std::find(std::begin(boundaries), std::end(boundaries), cut) != std::end(boundaries)) {
            // A cut between frames leaves nothing unfinished, so both parts together, less the
            // first one's time stamp, must equal the line for the uncut stream.
            EXPECT_EQ(first.substr(0, first.size() - suffix.size()) + second, full);
        }
    }
    // Cut inside the first frame: its start shows as a length, its end in hex.
    vk::hex_dump dump;
    EXPECT_EQ(dump.format("", stream.data(), 4, 0), "[4 bytes]" + suffix);
    // The two bytes that complete the first frame are its CRC, 2568. They may show because the
    // whole frame, including the four bytes already counted, now checks.
    EXPECT_EQ(dump.format("", stream.data() + 4, stream.size() - 4, 0),
              "2568801239800400002568" + suffix);
}

} // namespace
