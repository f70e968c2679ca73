// When writes leave and when the engine needs to run: a change after a quiet
// spell goes out in the next step, faster changes batch at 20 ms spacing,
// retries keep their schedule, and an engine with nothing to do asks for no
// step at all.
#include <gtest/gtest.h>

#include "engine_rig.h"

namespace vk_test {
namespace {

// Milliseconds after the previous step at which each change is made (a
// step runs right after it), and the write frames expected after each step.
struct burst_case {
    const char* name;
    std::vector<uint32_t> at_ms;
    std::vector<size_t> frames_after;
};

class write_timing : public ::testing::TestWithParam<burst_case> {};

TEST_P(write_timing, writes_leave_at_once_and_batch_at_the_cadence) {
    engine_rig r;
    r.step(); // a quiet link: nothing was sent for a while
    const burst_case& c = GetParam();
    for (size_t i = 0; i < c.at_ms.size(); ++i) {
        r.clock.advance(c.at_ms[i]);
        r.table.param_set(static_cast<uint16_t>(100 + i), 7);
        r.step(0);
        EXPECT_EQ(r.sent_of(3).size(), c.frames_after[i]) << "change " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    cases, write_timing,
    ::testing::Values(burst_case{"single_write_at_once", {1}, {1}},
                      // 5 and 10 ms after the first frame: held for the next pass.
                      burst_case{"burst_waits_for_the_cadence", {1, 5, 5, 10}, {1, 1, 1, 2}},
                      burst_case{"spaced_changes_each_at_once", {1, 25, 30}, {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(write_timing, a_batched_write_carries_every_change_held_back) {
    engine_rig r;
    r.step();
    r.table.param_set(100, 1);
    r.step(0);
    r.table.param_set(101, 2);
    r.step(3);
    r.table.param_set(102, 3);
    r.step(3);
    r.step(14); // 20 ms after the first frame
    const std::vector<bytes> frames = r.sent_of(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frame_words(frames[1], 4), (std::vector<uint16_t>{101, 102}));
}

// The pass that only clears what the acknowledgement left behind does not
// count: the next change, 10 ms after it, still goes out at once.
TEST(write_timing, a_change_after_an_acknowledged_write_goes_out_at_once) {
    engine_rig r;
    r.step();
    r.table.param_set(100, 1);
    r.step(0);
    r.receive(pairs_frame(3, {{100, 1}}));
    r.step(1);  // the acknowledgement
    r.step(19); // 20 ms after the write: a pass with nothing to send
    r.table.param_set(101, 2);
    r.step(10);
    EXPECT_EQ(r.sent_of(3).size(), 2u);
}

// An unanswered write sent at once is sent again six passes later, four
// times in all, as one that waited for the cadence.
TEST(write_timing, retries_keep_their_schedule_after_an_immediate_write) {
    engine_rig r;
    r.step();
    r.table.param_set(100, 1);
    std::vector<int> sent_at;
    for (int pass = 0; pass < 30; ++pass) {
        r.step(pass == 0 ? 0 : vk::cadence_ms);
        if (!r.take_sent().empty()) sent_at.push_back(pass);
    }
    EXPECT_EQ(sent_at, (std::vector<int>{0, 6, 12, 18}));
}

TEST(engine_schedule, the_engine_asks_for_a_step_only_when_it_has_work) {
    engine_rig r;
    r.step();
    r.step();
    EXPECT_EQ(r.engine.next_step_ms(), vk::engine_idle); // nothing queued, nothing waited for

    r.table.param_set(100, 1);
    EXPECT_EQ(r.engine.next_step_ms(), 0u); // a write, and the cadence allows it now
    r.step(0);
    r.clock.advance(5);
    EXPECT_EQ(r.engine.next_step_ms(), 15u); // its retry: at the next pass

    engine_rig reads;
    reads.step();
    reads.table.param_request(72);
    EXPECT_EQ(reads.engine.next_step_ms(), vk::cadence_ms); // reads retry step by step
    reads.step(0);
    reads.receive(pairs_frame(6, {{72, 5}}));
    reads.step(1);
    reads.step(1); // the answered read leaves nothing behind
    EXPECT_EQ(reads.engine.next_step_ms(), vk::engine_idle);
}

} // namespace
} // namespace vk_test
