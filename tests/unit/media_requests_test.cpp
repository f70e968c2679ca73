/*
 * Checks the bytes that vk::media_link hands to its sender for player commands and disk reads, and
 * the texts for source codes. The link tests run on their own state, a manual clock and a sender
 * lambda that records or counts frames. A player command passes the command gate, if one is set,
 * and leaves as one framed packet; a scan start leaves without being held by the gate. The
 * builders for the walk requests are checked on their own, as bare payloads without framing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "link/clock.h"
#include "link/crc16.h"
#include "model/app_state.h"
#include "model/media/media_link.h"

namespace {

using bytes = std::vector<uint8_t>;

// One row of the table below. An empty payload means the call must send no frame at all, as for an
// spdif input outside 0 to 2. For a valid input the first payload byte is its number plus one, so
// input 2 gives 0x03.
struct request_case {
    const char* name;
    std::function<void(vk::media_link&)> call;
    bytes payload;
};

TEST(media_requests, each_request_sends_its_payload_in_one_frame) {
    const request_case cases[] = {
        {"play", [](auto& l) { l.media_play(); }, {0x00, 0x00, 0xA0}},
        {"pause", [](auto& l) { l.media_pause(); }, {0x00, 0x00, 0xA1}},
        {"bt play/pause", [](auto& l) { l.media_bt_play_pause(); }, {0x00, 0x00, 0xA2}},
        {"previous", [](auto& l) { l.media_previous(); }, {0x00, 0x00, 0xA4}},
        {"next", [](auto& l) { l.media_next(); }, {0x00, 0x00, 0xA6}},
        {"repeat", [](auto& l) { l.media_repeat(); }, {0x00, 0x00, 0xAA}},
        {"record", [](auto& l) { l.media_record(); }, {0x00, 0x00, 0xE0}},
        {"u-disk", [](auto& l) { l.media_select_udisk(); }, {0x00, 0x00, 0xA8}},
        {"record source", [](auto& l) { l.media_select_record(); }, {0x00, 0x00, 0xC8}},
        {"bluetooth", [](auto& l) { l.media_select_bluetooth(); }, {0x00, 0x00, 0xC7}},
        {"usb audio", [](auto& l) { l.media_select_usb_audio(); }, {0x00, 0x00, 0xB5}},
        {"spdif 0", [](auto& l) { l.media_select_spdif(0); }, {0x01, 0x00, 0xC3}},
        {"spdif 1", [](auto& l) { l.media_select_spdif(1); }, {0x02, 0x00, 0xC3}},
        {"spdif 2", [](auto& l) { l.media_select_spdif(2); }, {0x03, 0x00, 0xC3}},
        {"spdif 3", [](auto& l) { l.media_select_spdif(3); }, {}},
        {"spdif -1", [](auto& l) { l.media_select_spdif(-1); }, {}},
        {"play file",
         [](auto& l) { l.media_play_file(0x12345678); },
         {0x34, 0x12, 0xD1, 0x78, 0x56, 0xD2, 0x01, 0x00, 0xD0}},
        {"scan start (enter root)",
         [](auto& l) { l.media_scan_start(); },
         {0x00, 0x00, 0xD1, 0x00, 0x00, 0xD2, 0x02, 0x00, 0xD0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything is built anew for each row, so `sent` holds the frames of this one call.
        vk::app_state state;
        vk::manual_clock clock(5000);
        std::vector<bytes> sent;
        vk::media_link link(
            state, clock,
            [&](const uint8_t* f, size_t n) {
                // Copies the bytes, so the checks below do not depend on how long the link keeps
                // its buffer.
                sent.emplace_back(f, f + n);
                return static_cast<int>(n);
            },
            [](const char*) {});
        c.call(link);
        if (c.payload.empty()) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        // Fatal, because the lines below index into the frame; a failure here ends the whole test,
        // and later rows do not run.
        ASSERT_EQ(sent.size(), 1u);
        const bytes& f = sent[0];
        ASSERT_EQ(f.size(), c.payload.size() + 5);
        EXPECT_EQ(f[0], 0x80);
        // The length byte counts what follows it: the command, the payload and two checksum bytes.
        // Three payload bytes give 6 in a frame of 8.
        EXPECT_EQ(f[1], c.payload.size() + 3);
        EXPECT_EQ(f[2], 0x72);
        EXPECT_EQ(bytes(f.begin() + 3, f.end() - 2), c.payload);
        // The checksum covers everything before it, header included, and goes out high byte first,
        // unlike the ids in the payload.
        const uint16_t crc = vk::crc16(f.data(), f.size() - 2);
        EXPECT_EQ(f[f.size() - 2], crc >> 8);
        EXPECT_EQ(f[f.size() - 1], crc & 0xFF);
    }
}

// A player command is a change the user asks for: while the write gate is
// closed (link lost, mixer locked) it is not sent. Reading the disk is not a
// change and goes ahead.
TEST(media_requests, a_closed_gate_holds_player_commands_back) {
    vk::app_state state;
    vk::manual_clock clock(5000);
    int sent = 0;
    vk::media_link link(
        state, clock,
        [&](const uint8_t*, size_t n) {
            ++sent;
            return static_cast<int>(n);
        },
        [](const char*) {});
    bool open = false;
    int asked = 0;
    link.media_set_command_gate([&] {
        ++asked;
        return open;
    });
    link.media_play();
    link.media_next();
    link.media_play_file(7);
    link.media_select_spdif(1);
    EXPECT_EQ(sent, 0);
    // Each of the four commands asked the gate once, so the answer is taken afresh per command and
    // opening the gate later works at once.
    EXPECT_EQ(asked, 4);
    link.media_scan_start();
    EXPECT_EQ(sent, 1);
    open = true;
    link.media_play();
    EXPECT_EQ(sent, 2);
}

TEST(media_requests, walk_requests_carry_ids_and_indexes_low_byte_first) {
    // The id is held high byte first, 0xA1B2C3D4. The request sends the upper half, then the lower
    // half, each with its low byte first.
    const uint8_t folder[4] = {0xA1, 0xB2, 0xC3, 0xD4};
    const auto enter = vk::media_enter_folder_request(folder);
    EXPECT_EQ(bytes(enter.bytes, enter.bytes + enter.size),
              (bytes{0xB2, 0xA1, 0xD1, 0xD4, 0xC3, 0xD2, 0x02, 0x00, 0xD0}));
    const auto next = vk::media_next_item_request(0x1234);
    EXPECT_EQ(bytes(next.bytes, next.bytes + next.size),
              (bytes{0x34, 0x12, 0xD1, 0x08, 0x00, 0xD0}));
}

// Codes without a name, negative ones included, give "unknown". 522 is 0x20A with a low byte of
// 10, so cutting the code to one byte would return "spdif" instead.
TEST(media_requests, source_names) {
    const std::pair<int, const char*> cases[] = {
        {0, "none"},      {1, "sd card"},          {2, "u-disk"},
        {3, "fm"},        {4, "linein"},           {5, "unknown"},
        {6, "bluetooth"}, {7, "linein to u-disk"}, {8, "linein to sd card"},
        {9, "usb audio"}, {10, "spdif"},           {11, "unknown"},
        {522, "unknown"}, {-1, "unknown"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_STREQ(vk::media_source_name(code), name) << code;
}

} // namespace
