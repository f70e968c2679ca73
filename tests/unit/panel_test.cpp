/*
 * Drives the panel keys, encoders and lights of an engine built by engine_rig, and checks what
 * reaches the observer, which stands for the screen pages, and the port. Key and encoder events
 * enter by direct calls or as received frames; they lead to page calls and may start a blink or
 * reset the lights. Light changes are only noted at first, and a timer sends them later as one
 * frame, so tests must step the rig before looking at the port. A plain step is 20 ms.
 */
#include <gtest/gtest.h>

#include "engine_rig.h"

using namespace vk_test;

namespace {

// Frames from the panel, which the engine echoes back.
constexpr uint8_t cmd_panel_events = 96;
// Frames to the panel with the light words 157 and 158.
constexpr uint8_t cmd_panel_lights = 99;

class panel : public ::testing::Test {
protected:
    engine_rig rig;
    vk::panel_keys& keys() { return rig.engine.keys(); }
    vk::panel_lights& lights() { return rig.engine.lights(); }
    std::vector<bytes> light_frames() const { return rig.sent_of(cmd_panel_lights); }
};

// Bit 15 of the key code marks a long press and the rest is the key, so 0x8001 is key 1 held down.
// Steps count from 0 but the log line from 1, hence "save scene 2" for step 1.
TEST_F(panel, long_press_asks_the_scenes_page_to_save_and_blinks) {
    testing::internal::CaptureStdout();
    keys().key_event(0x8001);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "save scene 2\n");
    EXPECT_EQ(rig.observer.calls, std::vector<std::string>{"save step 1"});
    EXPECT_TRUE(lights().blink_running());
}

TEST_F(panel, refused_scene_keys_do_not_blink) {
    // The page turns the request down, so it is heard but no blink follows. As no blink runs, the
    // later keys are not blocked by one.
    rig.observer.accept_scene = false;
    testing::internal::CaptureStdout();
    keys().key_event(0x8002);
    keys().key_event(0x8004); // no scene key: nothing, not even the log line
    keys().key_event(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "save scene 3\n");
    EXPECT_EQ(rig.observer.calls, (std::vector<std::string>{"save step 2", "recall step 1"}));
    EXPECT_FALSE(lights().blink_running());
}

// Key 2 starts the blink on light 2 and puts the other lights out, light 0 included. At 2000 ms
// the count has run down and the lights return to the current mode: mode 1 is light 0, so light 2
// ends dark.
TEST_F(panel, keys_are_ignored_during_a_blink_which_ends_on_the_current_mode) {
    rig.table.param_apply(vk::id_current_mode, 1);
    lights().light_set(0, true);
    keys().key_event(2); // recall mode 3
    EXPECT_FALSE(lights().light_get(0));
    keys().key_event(1); // ignored while blinking
    keys().key_event(6);
    EXPECT_EQ(rig.observer.calls, std::vector<std::string>{"recall step 2"});

    std::vector<bool> blink;
    for (int ms = 20; ms <= 2000; ms += 20) {
        rig.step();
        // The light changes every 200 ms, so every tenth step is sampled.
        if (ms % 200 == 0) blink.push_back(lights().light_get(2));
    }
    // Countdown 10 ... 1: lit on odd counts, then lights 0 ... 3 show the mode.
    EXPECT_EQ(blink, (std::vector<bool>{false, true, false, true, false, true, false, true, false,
                                        false}));
    EXPECT_FALSE(lights().blink_running());
    EXPECT_TRUE(lights().light_get(0));
    keys().key_event(6);
    // The same key that was dropped during the blink now works.
    EXPECT_TRUE(rig.observer.heard("show 0 0"));
}

// Keys 4, 5 and 6 show pages 6, 7 and 0. For page 6 the second number depends on the media source:
// source 5 gives 5, while 0 and 9 give 2. Key 7 moves to the next layer if page 1 is already shown
// and otherwise opens page 1.
TEST_F(panel, page_keys_show_pages_and_reset_the_lights) {
    struct key_case {
        int shown;
        uint16_t key;
        int media_source;
        std::string heard;
    };
    const key_case cases[] = {
        {0, 4, 0, "show 6 2"},  {0, 4, 5, "show 6 5"}, {0, 4, 9, "show 6 2"},
        {0, 5, 0, "show 7 0"},  {1, 6, 0, "show 0 0"}, {1, 7, 0, "next layer"},
        {6, 7, 0, "show 1 -1"},
    };
    for (const auto& c : cases) {
        engine_rig r;
        r.state.local_datacenter = true;
        r.observer.page = c.shown;
        r.engine.keys().set_media_source([&] { return c.media_source; });
        r.engine.lights().light_set(20, true);
        r.engine.keys().key_event(c.key);
        EXPECT_EQ(r.observer.calls, std::vector<std::string>{c.heard}) << c.key;
        EXPECT_FALSE(r.engine.lights().light_get(20)) << "lights reset";
    }
}

// Page 1 is the layer page itself, so it hears the key once; any other page in the table hears it
// after the layer page.
TEST_F(panel, keys_from_8_reach_the_layer_page_and_a_different_shown_page) {
    struct forward_case {
        int shown;
        std::vector<std::string> heard;
    };
    const forward_case cases[] = {
        {3, {"layer key 9", "page key 9"}},
        {1, {"layer key 9"}},
    };
    for (const auto& c : cases) {
        engine_rig r;
        r.observer.page = c.shown;
        r.engine.keys().key_event(9);
        EXPECT_EQ(r.observer.calls, c.heard);
    }
}

TEST_F(panel, panel_event_frames_are_echoed_then_acted_on) {
    // A page other than the layer page, so each accepted event is heard twice.
    rig.observer.page = 3;
    // Encoder ids start at 53, so id 60 is encoder 7. The value is a signed 16-bit step count:
    // 0xFFFD is -3. Id 1 carries a key code as its value.
    const bytes events = pairs_frame(cmd_panel_events, {{53, 0xFFFD}, // encoder 0 by -3
                                                        {54, 1},      // encoder 1: ignored
                                                        {60, 2},      // encoder 7
                                                        {2, 1},       // ignored id
                                                        {1, 9}});     // key 9
    // Logs the sending into the same list as the page calls, which makes their order visible.
    rig.port->on_send = [&](const bytes&) { rig.observer.log("echo"); };
    rig.receive(events);
    rig.step();
    // The echo is the whole frame, ignored entries included.
    EXPECT_EQ(rig.port->sent, std::vector<bytes>{events});
    EXPECT_EQ(rig.observer.calls,
              (std::vector<std::string>{"echo", "layer encoder 0 -3", "page encoder 0 -3",
                                        "layer encoder 7 2", "page encoder 7 2", "layer key 9",
                                        "page key 9"}));
}

// Only the last turn gets through, and as page 1 is the layer page it is heard once. The lock
// stops keys as well, so key 6 shows nothing.
TEST_F(panel, encoders_need_a_shown_page_and_an_unlocked_panel) {
    keys().encoder_event(0, 1); // no page shown
    rig.observer.page = 1;
    rig.table.set_panel_locked(true);
    keys().encoder_event(0, 1);
    keys().key_event(6);
    rig.table.set_panel_locked(false);
    keys().encoder_event(0, -3);
    EXPECT_EQ(rig.observer.calls, std::vector<std::string>{"layer encoder 0 -3"});
}

// While something on screen covers the shown page, the keys meant for the
// page and the encoders do nothing; the page keys still leave (the way out
// of a dialog that covers the screen); uncovered, the encoders act again.
TEST_F(panel, a_covered_page_takes_no_page_key_or_encoder) {
    rig.observer.page = 3;
    rig.observer.covered = true;
    keys().key_event(9);
    keys().encoder_event(0, 2);
    EXPECT_TRUE(rig.observer.calls.empty());
    keys().key_event(6);
    EXPECT_EQ(rig.observer.calls, std::vector<std::string>{"show 0 0"});
    rig.observer.calls.clear();
    rig.observer.covered = false;
    keys().encoder_event(0, 2);
    EXPECT_EQ(rig.observer.calls,
              (std::vector<std::string>{"layer encoder 0 2", "page encoder 0 2"}));
}

TEST_F(panel, lights_are_sent_only_with_a_local_datacenter) {
    for (bool datacenter : {false, true}) {
        engine_rig r;
        r.state.local_datacenter = datacenter;
        r.engine.lights().light_set(3, true);
        r.engine.lights().light_set(17, true);
        r.engine.lights().light_set(40, true); // no such light
        r.steps(2);
        // 40 ms after the change the frame is still held back; the third step passes 50 ms.
        EXPECT_TRUE(r.sent_of(cmd_panel_lights).empty());
        r.steps(1);
        // Sixteen lights share a word: light 3 is bit 3 of word 157, and light 17 is bit 17 - 16 =
        // 1 of word 158, which gives 0x0002. Light 40 lies beyond both words and is dropped.
        const std::vector<bytes> expected{
            pairs_frame(cmd_panel_lights, {{157, 0x0008}, {158, 0x0002}})};
        EXPECT_EQ(r.sent_of(cmd_panel_lights), datacenter ? expected : std::vector<bytes>{});
        // Tracked either way, and clean once the timer ran.
        EXPECT_TRUE(r.engine.lights().light_get(17));
        // The change is marked as done even when nothing was sent, so it would not go out later.
        EXPECT_FALSE(r.engine.lights().dirty(0));
    }
}

TEST_F(panel, two_changes_within_50_ms_give_one_frame) {
    rig.state.local_datacenter = true;
    lights().light_set(1, true);
    rig.step(30);
    lights().light_set(1, false);
    lights().light_set(2, true);
    rig.steps(3);
    // Light 1 went on and off before the timer ran, so only light 2 is left: bit 2 is 0x0004. Word
    // 158 did not change and is not sent.
    EXPECT_EQ(light_frames(), std::vector<bytes>{pairs_frame(cmd_panel_lights, {{157, 0x0004}})});
    lights().light_set(2, true); // unchanged: nothing to send
    rig.steps(5);
    EXPECT_EQ(light_frames().size(), 1u);
}

// 0x0028 is bits 3 and 5: light 3 for mode 4 and light 5 for page 7. Word 158 is sent although it
// is 0, which puts light 20 out on the panel too.
TEST_F(panel, reset_sends_both_words_with_page_and_mode_lights) {
    rig.state.local_datacenter = true;
    rig.observer.page = 7;
    rig.table.param_apply(vk::id_current_mode, 4);
    lights().light_set(20, true);
    lights().lights_reset();
    rig.steps(3);
    EXPECT_EQ(light_frames(),
              std::vector<bytes>{pairs_frame(cmd_panel_lights, {{157, 0x0028}, {158, 0x0000}})});
}

// The page is set directly in the observer, so only the refresh caused by the channel change can
// light its lamp, light 6 for page 0. It is dark after 40 ms and lit after 60.
TEST_F(panel, channel_changes_refresh_the_lights_after_50_ms) {
    rig.state.local_datacenter = true;
    rig.observer.page = 0;
    rig.table.param_store(vk::param_id_of(vk::kind_input, 0, 8), 10);
    rig.step(40);
    EXPECT_FALSE(lights().light_get(6));
    rig.step(20);
    EXPECT_TRUE(lights().light_get(6));
}

// The answer to the last id of the read is what marks the read as complete, so that id is
// requested first and then answered. The reset puts light 12 out and lights 4, the one for page 6.
TEST_F(panel, read_complete_resets_the_lights) {
    rig.state.local_datacenter = true;
    rig.observer.page = 6;
    lights().light_set(12, true);
    rig.table.param_request(vk::id_last_of_read);
    rig.step();
    rig.receive(pairs_frame(6, {{vk::id_last_of_read, 0}}));
    // Only keeps what the engine prints here out of the test output.
    testing::internal::CaptureStdout();
    rig.steps(3);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(lights().light_get(12));
    EXPECT_TRUE(lights().light_get(4));
}

} // namespace
