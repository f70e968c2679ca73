#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/frame_codec.h"
#include "link/log_hex.h"

namespace {

using bytes = std::vector<uint8_t>;

bytes frame(uint8_t cmd, const std::string& text) {
    bytes f(text.size() + vk::frame_overhead);
    vk::frame_build(f.data(), f.size(), cmd, reinterpret_cast<const uint8_t*>(text.data()),
                    text.size());
    return f;
}

bytes raw_frame(uint8_t cmd, const bytes& payload) {
    return frame(cmd, std::string(payload.begin(), payload.end()));
}

bytes join(std::initializer_list<bytes> parts) {
    bytes all;
    for (const bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

const bytes identity_request = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};
const bytes password_change = frame(58, "CMD=CHGPWD\nPWD=1234\nNEWPWD=secret");

TEST(log_hex, prints_prefix_hex_and_tick_count) {
    vk::hex_dump dump;
    testing::internal::CaptureStdout();
    dump.log_hex("S: ", identity_request.data(), identity_request.size(), 4242);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "S: 800400002568 ts: 4242\n");
}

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
                      // A bad CRC makes its start byte a false one; the next frame is blanked.
                      redact_case{"kv_frame_after_a_damaged_one",
                                  join({{0x80, 0x04, 0x00, 0x00, 0x25, 0x69}, frame(58, "K")}),
                                  "S: 80040000256980043A ts: 7\n"},
                      redact_case{"false_start_before_kv_frame",
                                  join({{0x80, 0x01}, frame(57, "X=")}), "S: 8001800539 ts: 7\n"}),
    [](const ::testing::TestParamInfo<redact_case>& info) { return std::string(info.param.name); });

// Received chunks cut the stream anywhere: a key=value frame whose header or
// payload continues into the next chunk still shows nothing but its header.
TEST(log_hex, redaction_carries_across_received_chunks) {
    const bytes stream = join({identity_request, frame(57, "AP_KEY=hunter2\n"), identity_request});
    const std::string full = vk::hex_dump().format("", stream.data(), stream.size(), 0);
    for (size_t cut = 1; cut < stream.size(); ++cut) {
        vk::hex_dump dump;
        std::string first = dump.format("", stream.data(), cut, 0);
        std::string second = dump.format("", stream.data() + cut, stream.size() - cut, 0);
        const std::string suffix = " ts: 0\n";
        ASSERT_EQ(first.substr(0, first.size() - suffix.size()) +
                      second.substr(0, second.size() - suffix.size()) + suffix,
                  full)
            << "cut at " << cut;
    }
    EXPECT_EQ(full, "800400002568801239800400002568 ts: 0\n");
}

} // namespace
