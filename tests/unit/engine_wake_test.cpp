// When the engine runs again: a burst larger than one receive poll asks for the
// next step at once, and the main loop learns when the next 20 ms cadence pass
// is due. The frame tap sees each frame before it is applied.
#include <gtest/gtest.h>

#include "engine_rig.h"
#include "model/rx_frame.h"

namespace vk_test {
namespace {

// A frame of 60 pushed pairs (245 bytes) starting at `first`.
bytes push_block(uint16_t first, uint16_t value) {
    std::vector<std::pair<uint16_t, uint16_t>> pairs;
    for (uint16_t i = 0; i < 60; ++i)
        pairs.emplace_back(static_cast<uint16_t>(first + i), value);
    return pairs_frame(37, pairs);
}

TEST(engine_wake, a_burst_beyond_one_poll_runs_the_next_step_at_once) {
    engine_rig r;
    r.receive(push_block(100, 7));
    r.receive(push_block(200, 8));
    r.step(1);
    EXPECT_EQ(r.wakes, 1); // 320 of 490 bytes taken: more are waiting
    EXPECT_EQ(r.table.param_get(159), 7);
    EXPECT_EQ(r.table.param_get(200), 0);
    r.step(1);
    EXPECT_EQ(r.wakes, 1); // the rest fitted one poll
    EXPECT_EQ(r.table.param_get(259), 8);
}

TEST(engine_wake, the_frame_tap_sees_every_frame_before_it_is_applied) {
    engine_rig r;
    std::vector<std::pair<uint8_t, uint16_t>> seen; // command, table value of id 72 then
    r.engine.set_frame_tap(
        [&](const vk::rx_frame& f) { seen.emplace_back(f.command(), r.table.param_get(72)); });
    r.receive(pairs_frame(6, {{72, 300}}));
    r.receive(frame(0x55, {1, 2}));
    r.receive(bytes{0x80, 0x04, 0x00, 0x00, 0x25, 0x69}); // damaged: never a frame
    r.step();
    EXPECT_EQ(seen, (std::vector<std::pair<uint8_t, uint16_t>>{{6, 0}, {0x55, 300}}));
}

TEST(engine_wake, the_main_loop_learns_when_the_next_cadence_pass_is_due) {
    engine_rig r;
    r.table.param_set(99, 1);
    r.step(); // a cadence pass
    const size_t writes = r.sent_of(3).size();
    EXPECT_EQ(r.engine.cadence_wait_ms(), 20u);
    r.clock.advance(7);
    EXPECT_EQ(r.engine.cadence_wait_ms(), 13u);
    r.table.param_set(100, 5);
    r.step(13); // exactly when it said: the write goes out
    EXPECT_EQ(r.sent_of(3).size(), writes + 1);
    EXPECT_EQ(r.engine.cadence_wait_ms(), 20u);
    r.clock.advance(45);
    EXPECT_EQ(r.engine.cadence_wait_ms(), 0u);
}

} // namespace
} // namespace vk_test
