/*
 * Feeds reply frames to vk::media_link and compares the events and log lines that come out, in
 * order. A helper builds the status body, reply_frame wraps it, and media_on_frame compares it
 * with what the link kept from earlier frames, so an unchanged source or player raises no event.
 * Time moves only when a test advances the manual clock; media_poll then decides whether the mixer
 * has been silent too long. Tables that reuse the fixture's link call media_init before each row
 * to forget the row before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/clock.h"
#include "media_fake_mixer.h"
#include "model/app_state.h"
#include "model/media/media_link.h"

namespace {

using media_test::bytes;
using media_test::reply_frame;
using strings = std::vector<std::string>;

// Status bytes 3 .. 14: device, source, player, two unused, track total and
// current track (low byte first), minutes, seconds, format/repeat.
bytes status(uint8_t device, uint8_t source, uint8_t player, uint8_t b13 = 0, uint8_t b14 = 0) {
    // Track total 12, current track 3 and minute 1 are fixed, which gives the "track 12 3 1:" in
    // the expected texts. The last two bytes stay free because they are read differently while the
    // source is bluetooth.
    return {device, source, player, 0, 0, 12, 0, 3, 0, 1, b13, b14};
}

class media_status_test : public ::testing::Test {
protected:
    vk::app_state state;
    vk::manual_clock clock{10000};
    strings events;
    strings log;
    // Declared after the state, clock and log it works with, so it is built after them and
    // destroyed before them. The sender drops the frame but reports it as fully sent.
    vk::media_link link{state, clock, [](const uint8_t*, size_t n) { return static_cast<int>(n); },
                        [this](const char* line) { log.push_back(line); }};

    media_status_test() { link.media_set_events(media_test::record_events(events)); }

    // Hands over one whole frame directly, so the byte stream and its ring are not involved here.
    void receive(const bytes& body) {
        const bytes f = reply_frame(body);
        link.media_on_frame(f.data(), f.size());
    }
};

// Source, player and device events appear only on a change, while "raw" follows every status in
// the table, repeated ones too. "track" comes with each status while the u-disk plays or the
// record source runs, but not for usb audio. For bluetooth, byte 13 at 0 means connected and byte
// 14 at 0 then means playing: (0, 5) gives "bt 1 0", (0, 0) gives "bt 1 1" and (1, 0) gives "bt 0
// 0".
TEST_F(media_status_test, status_frames_raise_events_on_change) {
    struct status_case {
        const char* what;
        std::vector<bytes> frames;
        strings expected; // events of the last frame
    };
    const status_case cases[] = {
        {"u-disk plugged and playing",
         {status(2, 2, 2, 30, 0x18)},
         {"udisk in", "source 2", "state 2", "track 12 3 1:30 fmt 1 one 1", "raw 2"}},
        {"repeated status",
         {status(2, 2, 2), status(2, 2, 2)},
         {"track 12 3 1:0 fmt 0 one 0", "raw 2"}},
        {"u-disk pulled",
         {status(2, 2, 2), status(0, 2, 1)},
         {"udisk out", "state 1", "track 12 3 1:0 fmt 0 one 0", "raw 0"}},
        {"usb audio: no track status",
         {status(4, 9, 2)},
         {"usb audio in", "source 9", "state 2", "raw 4"}},
        {"usb audio removed", {status(4, 9, 2), status(0, 9, 2)}, {"usb audio out", "raw 0"}},
        {"record source reports its time",
         {status(0, 5, 5, 7, 0)},
         {"source 5", "state 5", "track 12 3 1:7 fmt 0 one 0", "raw 0"}},
        {"bluetooth connected, not playing",
         {status(0, 6, 1, 0, 5)},
         {"source 6", "bt 1 0", "state 1", "raw 0"}},
        {"bluetooth connected and playing",
         {status(0, 6, 1, 0, 5), status(0, 6, 1, 0, 0)},
         {"bt 1 1", "raw 0"}},
        {"bluetooth not connected",
         {status(0, 6, 1, 0, 0), status(0, 6, 1, 1, 0)},
         {"bt 0 0", "raw 0"}},
        {"bytes 13, 14 mean nothing outside bluetooth",
         {status(0, 1, 1, 0, 0)},
         {"source 1", "state 1", "raw 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the last row would lose its "state 1", because the bluetooth row before it
        // already left the player at 1.
        link.media_init();
        for (const auto& f : c.frames) {
            // Earlier frames of a row only set the scene; their events are dropped.
            events.clear();
            receive(f);
        }
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(media_status_test, presence_changes_are_logged_at_info_level) {
    state.media_log_level = 3;
    receive(status(2, 2, 1));
    // The device goes from 2 to 4 in one frame, which must log two lines, the removal before the
    // arrival.
    receive(status(4, 2, 1));
    EXPECT_EQ(log, (strings{"[INFO] u-disk plugged!", "[INFO] u-disk pulled!",
                            "[INFO] usb audio plugged!"}));
}

TEST_F(media_status_test, position_frame_passes_time_and_file_id) {
    // The body is as long as a status, so the leading 0x80 is what sets it apart. The id bytes 0,
    // 0, 1, 2 are read high byte first: 0x0102 is 258.
    receive({0x80, 15, 3, 45, 0, 0, 1, 2, 0, 0, 0, 9});
    EXPECT_EQ(events, (strings{"position 15 3:45 id 258 9"}));
}

TEST_F(media_status_test, frames_of_another_length_change_nothing) {
    const bytes good = reply_frame(status(2, 2, 2));
    bytes longer = good;
    longer.push_back(0);
    bytes wrong_cmd = good;
    wrong_cmd[2] = 0x72;
    // One byte short: 12 body bytes and 5 bytes of framing make 17.
    link.media_on_frame(good.data(), 16);
    link.media_on_frame(longer.data(), longer.size());
    link.media_on_frame(wrong_cmd.data(), wrong_cmd.size());
    EXPECT_TRUE(events.empty());
    // No event could also mean a silent change, so the stored device is checked as well.
    EXPECT_EQ(link.media_device_state(), 0);
}

// The limit is more than 4000 ms without a reply: nothing happens at 4000, everything at 4001.
// What is reported depends on the last status, so the usb audio row has no "state 1" because its
// player was already at 1.
TEST_F(media_status_test, silence_reports_an_absent_player_once) {
    struct silence_case {
        const char* what;
        bytes last_status;
        strings expected;
    };
    const silence_case cases[] = {
        {"u-disk playing", status(2, 2, 2), {"state 1", "source 0", "udisk out"}},
        {"usb audio", status(4, 9, 1), {"source 0", "usb audio out"}},
        {"bluetooth", status(0, 6, 2, 0, 0), {"state 1", "source 0", "bt 0 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        link.media_init();
        receive(c.last_status);
        events.clear();
        clock.advance(4000);
        link.media_poll();
        EXPECT_TRUE(events.empty());
        clock.advance(1);
        link.media_poll();
        EXPECT_EQ(events, c.expected);
        clock.advance(1000);
        link.media_poll();
        // The events are not cleared before this poll, so a second report would make the list
        // longer than expected.
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(link.media_source(), 0);
        EXPECT_EQ(link.media_player_state(), 1);
    }
}

// At the first poll the last status is 6000 ms old, but the 0x81 frame only 3000, so the player
// still counts as present. Another 1001 ms makes 4001 since that frame; had the short frame
// counted, only 1001 would have passed.
TEST_F(media_status_test, any_reply_frame_is_a_sign_of_life_but_a_bad_one_is_not) {
    receive(status(2, 2, 2));
    events.clear();
    clock.advance(3000);
    receive({0x81}); // unknown sub-kind: still alive
    const bytes short_frame = reply_frame(status(2, 2, 2));
    clock.advance(3000);
    link.media_on_frame(short_frame.data(), 16); // wrong length: not alive
    link.media_poll();
    EXPECT_TRUE(events.empty());
    clock.advance(1001);
    link.media_poll();
    EXPECT_EQ(events, (strings{"state 1", "source 0", "udisk out"}));
}

// Each level adds a kind to those below it: 1 shows errors, 2 warnings too, 3 info lines as well.
TEST(media_log, levels_gate_the_three_kinds_of_line) {
    struct level_case {
        int level;
        strings expected;
    };
    const level_case cases[] = {
        {0, {}},
        {1, {"[ERROR] alloc node fail!"}},
        {2, {"[WARNING] scanner is working!", "[ERROR] alloc node fail!"}},
        {3,
         {"[INFO] u-disk plugged!", "[WARNING] scanner is working!", "[ERROR] alloc node fail!"}},
    };
    for (const auto& c : cases) {
        vk::app_state state;
        state.media_log_level = c.level;
        vk::manual_clock clock(1);
        strings log;
        // Keeps only the lines under test, so other lines logged by a walk do not disturb the
        // comparison.
        auto sink = [&log](const char* line) {
            if (std::string(line).find("u-disk") != std::string::npos ||
                std::string(line).find("scanner") != std::string::npos ||
                std::string(line).find("alloc") != std::string::npos)
                log.push_back(line);
        };
        auto sender = [](const uint8_t*, size_t n) { return static_cast<int>(n); };
        vk::media_link link(state, clock, sender, sink);
        const bytes f = reply_frame(status(2, 2, 1));
        link.media_on_frame(f.data(), f.size()); // info
        link.media_scan_start();
        link.media_scan_start(); // warning
        // A folder limit of 0 leaves no node even for the root, so starting a scan fails at once
        // with the error line.
        vk::media_link starved(state, clock, sender, sink, 0);
        starved.media_scan_start(); // error
        EXPECT_EQ(log, c.expected) << "level " << c.level;
    }
}

} // namespace
