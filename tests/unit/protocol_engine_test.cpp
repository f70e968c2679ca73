/*
 * Drives the protocol engine over a simulated link and checks what it sends, what it stores in the
 * parameter table and what it reports to the pages. A test queues incoming frames in the rig,
 * advances the engine tick by tick, then compares the frames the port recorded, the table with its
 * read and write sets, and the calls the observer noted. A queued frame takes effect in a step, so
 * the checks on it come after one. Sent frames and observer calls pile up until a test clears
 * them, which separates setup from the phase under test. Tests that compare variants build one rig
 * per case.
 */
#include <gtest/gtest.h>

#include "engine_rig.h"
#include "link/crc16.h"
#include "model/health_log.h"
#include "model/media_port.h"

using namespace vk_test;

namespace {

// Used in both directions: the engine sends pairs of id and value, and the acknowledgement comes
// back under the same number with the value the mixer holds.
constexpr uint8_t cmd_write = 3;
// A request under this number carries ids alone; the answer carries pairs of id and value.
constexpr uint8_t cmd_values = 6;
// Values the mixer sends unasked. The engine returns the frame unchanged, and the observer's note
// of such a value ends in "pushed".
constexpr uint8_t cmd_pushed = 37;

class engine : public ::testing::Test {
protected:
    // GoogleTest constructs the fixture anew for each test, so table, clock and pending sets start
    // fresh and no test depends on the one before it.
    engine_rig rig;
};

TEST_F(engine, identity_request_bytes) {
    rig.engine.identity_request();
    ASSERT_EQ(rig.port->sent.size(), 1u);
    // The second byte counts everything after itself, CRC included: 4 here, for the command, one
    // payload byte and two CRC bytes. The CRC travels high byte first.
    EXPECT_EQ(rig.port->sent[0], (bytes{0x80, 0x04, 0x00, 0x00, 0x25, 0x68}));
}

TEST_F(engine, serial_probe_is_answered_only_on_the_serial_link) {
    const bytes probe{0x80, 0x05, 0x06, 0x00, 0x00, 0x13, 0xC5};
    const bytes answer{0x80, 0x07, 0x06, 0x00, 0x00, 0x00, 0x00, 0x7F, 0x13};
    // Both are well-formed frames.
    ASSERT_EQ(vk::crc16(probe.data(), 5), 0x13C5);
    // The CRC covers every byte before it, the leading 0x80 too: 7 of the 9 bytes here.
    ASSERT_EQ(vk::crc16(answer.data(), 7), 0x7F13);

    struct probe_case {
        int link_type;
        bytes received;
        std::vector<bytes> expected;
    };
    // The probe asks for id 0 and the answer pairs id 0 with value 0. Asking for id 1 on the same
    // link, or sending the same probe over UDP, draws no answer, yet all three cases must still
    // count as a heartbeat.
    const probe_case cases[] = {
        {vk::link_serial, probe, {answer}},
        {vk::link_serial, frame(cmd_values, {0x00, 0x01}), {}},
        {vk::link_udp, probe, {}},
    };
    for (const auto& c : cases) {
        engine_rig r;
        r.state.link_type = c.link_type;
        r.receive(c.received);
        r.engine.engine_step();
        EXPECT_EQ(r.port->sent, c.expected);
        EXPECT_TRUE(r.state.connected); // every value frame is a heartbeat
        EXPECT_EQ(r.state.last_heartbeat_ms, r.clock.now_ms());
    }
}

TEST_F(engine, unanswered_write_goes_out_on_ticks_1_7_13_19_then_is_dropped) {
    rig.table.param_store(100, 77);
    std::vector<int> ticks;
    // Attempts lie 6 ticks apart and there are four of them: 1, 7, 13, 19. A fifth would fall on
    // tick 25, so running to 30 shows that it never comes.
    for (int tick = 1; tick <= 30; ++tick) {
        rig.step();
        for (const bytes& f : rig.take_sent()) {
            ASSERT_EQ(f[2], cmd_write);
            EXPECT_EQ(frame_words(f, 2), (std::vector<uint16_t>{100, 77}));
            ticks.push_back(tick);
        }
    }
    EXPECT_EQ(ticks, (std::vector<int>{1, 7, 13, 19}));
    EXPECT_FALSE(rig.table.write_set().test(100));
    // Giving up must clear the id's bit and the pending flag alike; the observer hears the end of
    // the writes just as it does after an acknowledgement.
    EXPECT_FALSE(rig.table.write_set().pending());
    EXPECT_TRUE(rig.observer.heard("copy idle"));
}

// An acknowledgement names the value the mixer holds. Ours: the write is
// done. One this program wrote before: the late answer to an earlier write,
// and the newer value stays on its way, unless the mixer is locked (then
// every other value is the one it kept). Any other value is the mixer's own:
// the table and the page take it and it counts as refused.
TEST_F(engine, a_write_acknowledgement_names_the_value_the_mixer_holds) {
    // Each row holds the value the acknowledgement names and what must follow from it. The value
    // under way is 77 in every row, and 70 has been written and acknowledged before it.
    struct ack_case {
        const char* what;
        bool locked;
        uint16_t acked;
        std::vector<int> send_ticks;
        uint16_t table_after;
        uint64_t refused;
    };
    const ack_case cases[] = {
        {"our value", false, 77, {1}, 77, 0},
        {"an earlier value of ours", false, 70, {1, 7, 13, 19}, 77, 0},
        {"the mixer's own value", false, 750, {1}, 750, 1},
        {"an earlier value of ours, locked", true, 70, {1}, 70, 1},
    };
    for (const auto& c : cases) {
        engine_rig r;
        // The lock has to be in force before the first write, so its frame is queued first and
        // takes effect in the same step.
        if (c.locked) r.receive(pairs_frame(cmd_pushed, {{vk::id_lock_state, 1}}));
        r.table.param_store(100, 70);
        r.step();
        // Completing the write of 70 makes it a value this program wrote earlier, which is what
        // sets 70 apart from 750 in the rows above.
        r.receive(pairs_frame(cmd_write, {{100, 70}}));
        r.step();
        r.take_sent();
        // Clearing the calls here means that a "param 100=" note found later can only come from
        // the acknowledgement under test.
        r.observer.calls.clear();
        r.table.param_store(100, 77);
        std::vector<int> ticks;
        for (int tick = 1; tick <= 25; ++tick) {
            r.step();
            if (!r.sent_of(cmd_write).empty()) ticks.push_back(tick);
            r.take_sent();
            // Queued after tick 2, the acknowledgement is handled in tick 3, ahead of the retry
            // due at 7. A row that ends the write therefore shows tick 1 alone, while the late
            // answer 70 leaves the retries at 7, 13 and 19 in place.
            if (tick == 2) r.receive(pairs_frame(cmd_write, {{100, c.acked}}));
        }
        EXPECT_EQ(ticks, c.send_ticks) << c.what;
        EXPECT_EQ(r.table.param_get(100), c.table_after) << c.what;
        EXPECT_EQ(r.engine.health().snapshot().counts.writes_refused, c.refused) << c.what;
        // The page is told only when the mixer's value replaces ours, which is also when the
        // refusal is counted; an accepted or late answer makes no such call.
        EXPECT_EQ(r.observer.heard("param 100=" + std::to_string(c.acked)), c.refused > 0)
            << c.what;
    }
}

// An answer naming an id this program never wrote is no answer of its own.
TEST_F(engine, an_acknowledgement_of_an_id_never_written_changes_nothing) {
    rig.receive(pairs_frame(cmd_write, {{100, 750}}));
    rig.step();
    EXPECT_EQ(rig.table.param_get(100), 0);
    EXPECT_EQ(rig.engine.health().snapshot().counts.writes_refused, 0u);
}

TEST_F(engine, writes_go_in_batches_of_60_pairs_in_id_order) {
    // Stores 130 ids, more than two batches, so that the limit per step shows.
    for (uint16_t id = 200; id < 330; ++id)
        rig.table.param_store(id, id);
    rig.step();
    const auto sent = rig.take_sent();
    ASSERT_EQ(sent.size(), 1u);
    // 60 pairs of 4 bytes are 240, plus start byte, length, command and two CRC bytes: 245.
    EXPECT_EQ(sent[0].size(), 245u);
    const auto words = frame_words(sent[0], 2);
    EXPECT_EQ(words.front(), 200);
    // Pair n starts at word 2 * (n - 1), so the 60th starts at word 118 and holds id 200 + 59 =
    // 259.
    EXPECT_EQ(words[118], 259); // the 60th id
}

TEST_F(engine, full_read_puts_the_lock_state_first_and_walks_60_ids_per_step) {
    rig.engine.param_request_all();
    rig.step();
    auto sent = rig.sent_of(cmd_values);
    rig.take_sent();
    ASSERT_EQ(sent.size(), 1u);
    auto ids = frame_words(sent[0], 2);
    ASSERT_EQ(ids.size(), 60u);
    // The lock state takes one of the 60 places, so the ordinary ids in this batch run from 0 to
    // 58.
    EXPECT_EQ(ids[0], vk::id_lock_state);
    EXPECT_EQ(ids[1], 0);
    EXPECT_EQ(ids[59], 58);
    // Unanswered, the same ids are examined again: the next step reaches one
    // more id (60 examined), then nothing goes out until the first batch's
    // next attempt, 6 steps after the first.
    std::vector<std::vector<uint16_t>> later;
    // The first batch went out in step 1, so the last pass of this loop is step 7, the same
    // spacing that unanswered writes keep.
    for (int s = 1; s <= 6; ++s) {
        rig.step();
        for (const bytes& f : rig.sent_of(cmd_values))
            later.push_back(frame_words(f, 2));
        rig.take_sent();
    }
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0], std::vector<uint16_t>{59});
    EXPECT_EQ(later[1], ids);
}

TEST_F(engine, full_read_converges_and_reports_once) {
    rig.engine.param_request_all();
    testing::internal::CaptureStdout();
    for (int s = 0; s < 200; ++s) {
        rig.step();
        // Leaves the loop as soon as the end of the read is reported; the 200 steps are only a
        // bound that keeps a read that never finishes from hanging the test.
        if (rig.observer.heard("overlay closed")) break;
        answer_reads(rig);
    }
    // Reported once (this mixer's values, each its own id, fill the log with
    // values out of their ranges besides).
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string reported = "read finished!\n";
    ASSERT_NE(out.find(reported), std::string::npos);
    // The first and the last occurrence are at the same place only if the text appears exactly
    // once.
    EXPECT_EQ(out.find(reported), out.rfind(reported));
    EXPECT_TRUE(rig.engine.table_loaded());
    EXPECT_EQ(rig.table.param_get(2000), 2000);
    EXPECT_EQ(rig.table.param_get(vk::param_last_id), vk::param_last_id);
    // Read complete queries the device name and asks for the channel names.
    rig.steps(2);
    EXPECT_EQ(rig.sent_of(57).size(), 1u);
    EXPECT_FALSE(rig.sent_of(46).empty());
}

TEST_F(engine, full_read_keeps_a_pending_write_over_the_value_read_back) {
    rig.table.param_store(100, 77);
    rig.engine.param_request_all();
    rig.receive(pairs_frame(cmd_values, {{100, 5}, {101, 6}}));
    rig.step();
    // The answer holds 5 for an id whose write of 77 is still unconfirmed. Taking it would undo
    // the user's change in the table, so 77 stays while 101, with no write waiting, takes its
    // value.
    EXPECT_EQ(rig.table.param_get(100), 77);
    EXPECT_EQ(rig.table.param_get(101), 6);
    // The id no longer waits to be read even though the value read was not applied.
    EXPECT_FALSE(rig.table.read_set().test(100));
    const auto writes = rig.sent_of(cmd_write);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(frame_words(writes[0], 2), (std::vector<uint16_t>{100, 77}));
    // Once acknowledged, values read back apply again.
    rig.receive(pairs_frame(cmd_write, {{100, 77}}));
    rig.step();
    rig.receive(pairs_frame(cmd_values, {{100, 5}}));
    rig.step();
    EXPECT_EQ(rig.table.param_get(100), 5);
}

// Two things are needed before the read counts as finished: the value of id_last_of_read has
// arrived and no read is waiting. Here the id arrives first, so its arrival must be remembered
// until the answer for id 100 empties the set.
TEST_F(engine, read_finished_waits_for_the_read_bitmap_to_empty) {
    rig.table.param_request(100);
    rig.table.param_request(vk::id_last_of_read);
    rig.step();
    rig.take_sent();
    testing::internal::CaptureStdout();
    rig.receive(pairs_frame(cmd_values, {{vk::id_last_of_read, 1}}));
    rig.steps(3);
    EXPECT_FALSE(rig.observer.heard("overlay closed"));
    rig.receive(pairs_frame(cmd_values, {{100, 1}}));
    rig.steps(3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "read finished!\n");
    EXPECT_TRUE(rig.observer.heard("overlay closed"));
}

// The other half of the rule: an empty read set alone is not the end of a full read, so single
// requests such as this one do not close the overlay.
TEST_F(engine, reads_without_id_2618_do_not_report) {
    rig.table.param_request(100);
    rig.step();
    rig.receive(pairs_frame(cmd_values, {{100, 1}}));
    rig.steps(3);
    EXPECT_FALSE(rig.table.read_set().pending());
    EXPECT_FALSE(rig.observer.heard("overlay closed"));
}

// The table keeps what the mixer sends; a value outside its type's range is
// logged once per id (the screen shows it at the range's end).
TEST_F(engine, a_value_from_outside_its_range_is_logged_once_per_id) {
    const uint16_t fader = vk::param_id_of(vk::kind_input, 0, vk::input_fn::fader);
    const uint16_t attack = vk::param_id_of(vk::kind_input, 0, vk::input_fn::limiter_attack);
    testing::internal::CaptureStdout();
    // Two values for the fader arrive but only the first, 0x3FFF = 16383, is logged. The attack
    // value 0 adds no line.
    rig.receive(pairs_frame(cmd_values, {{fader, 0x3FFF}, {attack, 0}}));
    rig.receive(pairs_frame(cmd_pushed, {{fader, 0x3FFE}}));
    rig.step();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "value out of range: id " + std::to_string(fader) +
                  " = 16383 (type 14), shown at the range's end\n");
    // The table holds the latest raw value, not one moved to the range's end.
    EXPECT_EQ(rig.table.param_get(fader), 0x3FFE);
}

TEST_F(engine, heartbeat_wakes_the_loop_only_when_nothing_is_pending) {
    rig.receive(pairs_frame(cmd_values, {{100, 5}}));
    rig.step();
    EXPECT_EQ(rig.wakes, 1);
    // The stored value makes a write pending, so the second frame, otherwise alike, must leave the
    // count of wakes at 1.
    rig.table.param_store(101, 5);
    rig.receive(pairs_frame(cmd_values, {{100, 6}}));
    rig.step();
    EXPECT_EQ(rig.wakes, 1);
}

TEST_F(engine, pushed_values_are_echoed_before_the_page_hears_of_them) {
    const bytes pushed = pairs_frame(37, {{100, 9}, {3, 200}, {2700, 1}});
    std::vector<std::string> order;
    // The hook runs at the moment of sending, so the recorded 9 shows that the value is already in
    // the table when the echo goes out. The echo must match the received frame whole, the entry
    // for the invalid id included.
    rig.port->on_send = [&](const bytes& f) {
        order.push_back("echo, table " + std::to_string(rig.table.param_get(100)));
        EXPECT_EQ(f, pushed);
    };
    rig.receive(pushed);
    rig.step();
    order.insert(order.end(), rig.observer.calls.begin(), rig.observer.calls.end());
    // Meter id 3 and the invalid id 2700 reach no page.
    EXPECT_EQ(order, (std::vector<std::string>{"echo, table 9", "param 100=9 pushed"}));
    EXPECT_EQ(rig.table.param_get(3), 200);
    // A pushed value came from the mixer, so storing it must not queue a write back to it.
    EXPECT_FALSE(rig.table.write_set().pending());
}

TEST_F(engine, applied_values_reach_page_nav_bar_and_lock_handler) {
    const uint16_t fader = vk::param_id_of(vk::kind_input, 2, 8);
    rig.receive(pairs_frame(cmd_values, {{fader, 40}, {vk::id_lock_state, 1}}));
    rig.step();
    // Entries are reported in frame order. For the fader the page is told before the navigation
    // bar; for the lock state the lock handler runs before the page. Values that answer a read
    // carry no "pushed" ending.
    EXPECT_EQ(rig.observer.calls,
              (std::vector<std::string>{"param " + std::to_string(fader) + "=40", "nav fader 1/2",
                                        "locked", "param 2291=1"}));
}

// Only changes of the lock state count. While locked the panel's keys and
// encoders do nothing and meters are not asked for (a meter read already
// waiting is dropped); unlocking lights the panel again.
TEST_F(engine, the_mixers_lock_state_holds_back_panel_keys_encoders_and_meters) {
    rig.observer.page = vk::panel_page_home;
    // This read of meter id 3 is queued before the lock, to show that locking removes it; the
    // request for id 4 below is made under the lock and is never entered.
    rig.table.param_request(3);
    for (uint16_t value : {1, 7}) // non-zero twice: one change
        rig.receive(pairs_frame(37, {{vk::id_lock_state, value}}));
    rig.step();
    EXPECT_TRUE(rig.engine.mixer_locked());
    EXPECT_TRUE(rig.table.panel_locked());
    EXPECT_FALSE(rig.table.read_set().test(3));
    rig.table.param_request(4);
    EXPECT_FALSE(rig.table.read_set().test(4));
    // Clears the lights and the calls by hand, so that the light found on below can only come from
    // unlocking.
    rig.engine.lights().lights_clear();
    rig.observer.calls.clear();
    // Queued ahead of the unlock and handled in that order, the panel events still meet a locked
    // engine, although both frames are taken in the same step. They leave no call behind.
    rig.receive(pairs_frame(96, {{1, 6}, {53, 2}}));
    rig.receive(pairs_frame(37, {{vk::id_lock_state, 0}}));
    rig.step();
    EXPECT_EQ(rig.observer.calls, (std::vector<std::string>{"unlocked", "param 2291=0 pushed"}));
    EXPECT_FALSE(rig.table.panel_locked());
    EXPECT_TRUE(rig.engine.lights().light_get(6)); // the home page's light
    // The key works again once the lock is gone, which shows that the engine ignored it because of
    // the lock and not for good.
    rig.engine.keys().key_event(6);
    EXPECT_TRUE(rig.observer.heard("show 0 0"));
}

// The cadence pass that finds the last write acknowledged clears the pending
// flag; the engine asks to run again at once, so the copy page hears the end
// without waiting for the next frame from the mixer.
TEST_F(engine, the_end_of_the_writes_is_heard_in_the_very_next_step) {
    rig.table.param_store(100, 77);
    rig.step();
    rig.receive(pairs_frame(cmd_write, {{100, 77}}));
    rig.step();
    EXPECT_FALSE(rig.table.write_set().pending());
    EXPECT_FALSE(rig.observer.heard("copy idle"));
    // Zero asks for another step at once. Idling here would leave the copy page waiting until
    // something else woke the engine.
    EXPECT_EQ(rig.engine.next_step_ms(), 0u);
    // Advances no time, so the end is heard because of the extra pass and not because a tick went
    // by.
    rig.step(0);
    EXPECT_TRUE(rig.observer.heard("copy idle"));
    EXPECT_EQ(rig.engine.next_step_ms(), vk::engine_idle);
}

TEST_F(engine, pushed_mode_change_restarts_the_full_read_with_mode_names_only) {
    // A write meant for the old mode must not reach the new one: the mode change has to discard it
    // along with starting the read.
    rig.table.param_store(100, 1);
    rig.receive(pairs_frame(37, {{vk::id_current_mode, 2}}));
    rig.step();
    EXPECT_FALSE(rig.table.write_set().test(100));
    EXPECT_TRUE(rig.table.read_set().pending());
    EXPECT_TRUE(rig.engine.names().mode_reads().test(0));
    EXPECT_FALSE(rig.engine.names().chan_reads().pending());
    // The table counts as not loaded again until the new read is complete.
    EXPECT_FALSE(rig.engine.table_loaded());
}

TEST_F(engine, pushed_headphone_level_refreshes_the_output_page_once_loaded) {
    rig.receive(pairs_frame(37, {{2053, 10}}));
    rig.step();
    EXPECT_FALSE(rig.observer.heard("output refresh"));
    // The value of id_last_of_read with no read waiting makes the table count as loaded. It is
    // queued before the second push, so that push already finds the table loaded within the same
    // step.
    rig.receive(pairs_frame(cmd_values, {{vk::id_last_of_read, 0}}));
    rig.receive(pairs_frame(37, {{2053, 11}}));
    rig.step();
    EXPECT_TRUE(rig.observer.heard("output refresh"));
}

TEST_F(engine, foreign_identity_blocks_the_link_for_the_run) {
    struct id_case {
        uint16_t product;
        uint8_t revision;
        bool blocked;
    };
    // Product and revision must both match: the second row differs only in revision, the third
    // only in product, and each alone blocks the link.
    const id_case cases[] = {{0xE002, 0x26, false}, {0xE002, 0x25, true}, {0xE003, 0x26, true}};
    for (const auto& c : cases) {
        engine_rig r;
        // The reply's payload is a zero byte, the product high byte first, the revision and a last
        // byte, five in all.
        bytes reply{0x00};
        put16(reply, c.product);
        reply.push_back(c.revision);
        reply.push_back(0x00);
        r.receive(frame(0, reply));
        r.step();
        EXPECT_EQ(r.state.link_blocked, c.blocked);
        EXPECT_EQ(r.state.poll_enabled, !c.blocked);
        EXPECT_EQ(r.state.link_type, c.blocked ? vk::link_none : vk::link_udp);
        EXPECT_EQ(r.port->peer_addr, c.blocked ? 0u : 0x7F000001u);
        EXPECT_EQ(!r.observer.calls.empty() && r.observer.calls[0].rfind("blocked ", 0) == 0,
                  c.blocked);
        // The health panel and the link log say why the link stopped.
        const std::vector<vk::health_event> errors = r.engine.health().snapshot().errors;
        EXPECT_EQ(errors.size(), c.blocked ? 1u : 0u);
        if (c.blocked) {
            EXPECT_EQ(vk::health_event_text(errors[0], vk::english_text),
                      "Identity of another product refused (" +
                          std::string(c.product == 0xE002 ? "E002/25" : "E003/26") +
                          "): the link is stopped");
        }
        // Nothing goes out afterwards when blocked.
        r.table.param_store(100, 1);
        r.engine.identity_request();
        r.steps(3);
        EXPECT_EQ(r.port->sent.empty(), c.blocked);
    }
}

TEST_F(engine, short_identity_reply_is_ignored) {
    // One byte short of a full reply. Its revision 0x25 would block the link if it were read, so
    // the unblocked state shows that the length is checked first.
    rig.receive(frame(0, {0x00, 0xE0, 0x02, 0x25}));
    rig.step();
    EXPECT_FALSE(rig.state.link_blocked);
}

TEST_F(engine, recall_goes_out_three_times_100_ticks_apart) {
    rig.engine.mode_recall(3);
    std::vector<int> ticks;
    for (int tick = 1; tick <= 400; ++tick) {
        rig.step();
        for (const bytes& f : rig.take_sent()) {
            EXPECT_EQ(f, frame(1, {3}));
            ticks.push_back(tick);
        }
    }
    // 100 idle ticks lie between two attempts, so each comes 101 ticks after the last: 1, 102,
    // 203. A fourth would be due at 304, within the 400 ticks run.
    EXPECT_EQ(ticks, (std::vector<int>{1, 102, 203}));
    EXPECT_EQ(rig.engine.mode_recall_pending(), 0);
    // Giving up clears the pending mode without marking the recall as done, which is how the two
    // endings are told apart.
    EXPECT_FALSE(rig.engine.recall().done());
}

TEST_F(engine, recall_ack_for_the_pending_mode_starts_a_full_read) {
    rig.engine.mode_recall(3);
    rig.step();
    EXPECT_TRUE(rig.table.recall_pending());
    testing::internal::CaptureStdout();
    // The acknowledgement names its mode and has to match the pending one, so the answer for mode
    // 2 leaves the recall of mode 3 waiting.
    rig.receive(frame(1, {2})); // another mode: ignored
    rig.step();
    EXPECT_EQ(rig.engine.mode_recall_pending(), 3);
    rig.receive(frame(1, {3}));
    rig.step();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "call mode 3 success!\n");
    EXPECT_EQ(rig.engine.mode_recall_pending(), 0);
    EXPECT_FALSE(rig.table.recall_pending());
    EXPECT_TRUE(rig.engine.recall().done());
    EXPECT_TRUE(rig.table.read_set().pending());
    // The first read request leaves in the same step that handles the acknowledgement.
    EXPECT_FALSE(rig.sent_of(cmd_values).empty());
}

TEST_F(engine, answer_to_the_last_recall_attempt_still_counts) {
    rig.engine.mode_recall(4);
    // The recall stays pending for a full wait after its last attempt, so tick 253 is still in
    // time for an answer.
    rig.steps(203 + 50); // the third attempt went out 50 ticks ago
    rig.receive(frame(1, {4}));
    rig.step();
    EXPECT_TRUE(rig.engine.recall().done());
}

TEST_F(engine, save_attempts_and_acknowledgement) {
    rig.engine.mode_save(2);
    // Were this accepted, the frame checked below would name mode 5 instead of 2.
    rig.engine.mode_save(5); // ignored: a save is pending
    rig.step();
    EXPECT_EQ(rig.sent_of(17), (std::vector<bytes>{frame(17, {2})}));
    testing::internal::CaptureStdout();
    // Unlike the answer to a recall, this one has no mode number; it can only mean the single save
    // that is pending.
    rig.receive(frame(17));
    rig.step();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "save mode success!\n");
    EXPECT_EQ(rig.engine.mode_save_pending(), 0);
    EXPECT_TRUE(rig.engine.save().done());
}

TEST_F(engine, name_replies) {
    // Names are cut to 31 bytes, so 40 bytes are certain to be shortened.
    const std::string long_name(40, 'x');
    // 33 bytes of three-byte characters: the cut falls between characters.
    std::string wide_name;
    for (int i = 0; i < 11; ++i)
        wide_name += "汉";
    struct name_case {
        bytes received;
        std::string heard; // empty: nothing
    };
    // Modes are numbered 1 to 16 and channels 0 to 63; numbers outside are dropped, as is a reply
    // without a number. A number with no text is accepted as an empty name. The wide name has 11
    // characters of 3 bytes, and the 11th would end at byte 33, so 10 characters or 30 bytes
    // remain.
    const name_case cases[] = {
        {frame(4, text_payload(2, "Live")), "mode name 2 Live"},
        {frame(4, text_payload(16, long_name)), "mode name 16 " + long_name.substr(0, 31)},
        {frame(4, text_payload(3, wide_name)), "mode name 3 " + wide_name.substr(0, 30)},
        {frame(4, text_payload(17, "x")), ""},
        {frame(4, text_payload(0, "x")), ""},
        {frame(4), ""},
        {frame(46, text_payload(5, "Kick")), "chan name 5 Kick"},
        {frame(46, text_payload(63, long_name)), "chan name 63 " + long_name.substr(0, 31)},
        {frame(46, text_payload(8, wide_name)), "chan name 8 " + wide_name.substr(0, 30)},
        {frame(46, text_payload(64, "x")), ""},
        {frame(46, {7}), "chan name 7 "},
    };
    for (const auto& c : cases) {
        engine_rig r;
        r.receive(c.received);
        r.step();
        EXPECT_EQ(r.observer.calls,
                  c.heard.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.heard});
    }
    rig.receive(frame(4, text_payload(1, long_name)));
    rig.step();
    // The stored name is cut as well, not just the text handed to the observer.
    EXPECT_EQ(rig.names.mode_name_text(1), long_name.substr(0, 31));
}

TEST_F(engine, one_name_request_per_cadence_tick_until_answered) {
    rig.engine.param_request_all();
    rig.step();
    // Mode names and channel names advance side by side, one request of each kind in a step,
    // starting at mode 1 and channel 0.
    EXPECT_EQ(rig.sent_of(4), (std::vector<bytes>{frame(4, {1})}));
    EXPECT_EQ(rig.sent_of(46), (std::vector<bytes>{frame(46, {0})}));
    rig.take_sent();
    rig.receive(frame(4, text_payload(1, "A")));
    rig.step();
    // Once the answer for mode 1 is in, the same step moves on to mode 2.
    EXPECT_EQ(rig.sent_of(4), (std::vector<bytes>{frame(4, {2})}));
}

TEST_F(engine, name_writes_are_sent_until_acknowledged) {
    rig.engine.mode_name_set(3, std::string(35, 'm'));
    rig.engine.chan_name_set(10, "Vox");
    // Numbers just past the valid ranges must queue nothing; the exact lists compared below would
    // show an extra frame.
    rig.engine.mode_name_set(17, "ignored");
    rig.engine.chan_name_set(64, "ignored");
    rig.step();
    EXPECT_EQ(rig.sent_of(16),
              (std::vector<bytes>{frame(16, text_payload(3, std::string(31, 'm')))}));
    EXPECT_EQ(rig.sent_of(47), (std::vector<bytes>{frame(47, text_payload(10, "Vox"))}));
    // Each acknowledgement carries the number of the name it confirms, so it ends that write
    // alone.
    rig.receive(frame(16, {3}));
    rig.receive(frame(47, {10}));
    rig.steps(10);
    EXPECT_TRUE(rig.engine.names().mode_writes().empty());
    EXPECT_FALSE(rig.engine.names().mode_writes().pending());
    EXPECT_FALSE(rig.engine.names().chan_writes().pending());
}

TEST_F(engine, all_channel_names_arrived_refreshes_the_strip_names) {
    rig.engine.param_request_all();
    // All 64 answers are queued before the first step; the refresh of the strips depends on the
    // whole set having arrived.
    for (int slot = 0; slot < 64; ++slot)
        rig.receive(frame(46, text_payload(static_cast<uint8_t>(slot), "n")));
    rig.steps(3);
    EXPECT_TRUE(rig.observer.heard("strip names"));
}

TEST_F(engine, param_send_now_leaves_the_table_alone) {
    rig.engine.param_send_now(56, 0x1234);
    // The frame is recorded without a step. Id 56 is 0x0038, and both words go high byte first. As
    // no write is left pending, nothing would repeat it if it were lost.
    EXPECT_EQ(rig.port->sent, (std::vector<bytes>{frame(3, {0x00, 0x38, 0x12, 0x34})}));
    EXPECT_EQ(rig.table.param_get(56), 0);
    EXPECT_FALSE(rig.table.write_set().pending());
}

// A value stored for writing and sent at once is its first attempt: the
// cadence sends it again only as a retry of an unanswered write.
TEST_F(engine, a_write_sent_at_once_is_not_sent_again_by_the_cadence) {
    const uint16_t program = vk::id_effect_program_first;
    struct send_case {
        bool answered;
        std::vector<int> send_ticks; // 0: at once
    };
    // The send at once counts as attempt one at tick 0, so retries follow at 6, 12 and 18: four
    // attempts in all, each one tick earlier than for a write left to the cadence.
    const send_case cases[] = {{true, {0}}, {false, {0, 6, 12, 18}}};
    for (const auto& c : cases) {
        engine_rig r;
        r.table.param_store(program, 6);
        r.engine.param_send_now(program, 6);
        std::vector<int> ticks;
        for (int tick = 0; tick <= 25; ++tick) {
            // Tick 0 takes no step, so the frame collected there is the one param_send_now sent
            // itself.
            if (tick > 0) r.step();
            for (const bytes& f : r.sent_of(cmd_write)) {
                EXPECT_EQ(frame_words(f, 2), (std::vector<uint16_t>{program, 6}));
                ticks.push_back(tick);
            }
            r.take_sent();
            if (tick == 1 && c.answered) r.receive(pairs_frame(cmd_write, {{program, 6}}));
        }
        EXPECT_EQ(ticks, c.send_ticks) << (c.answered ? "answered" : "unanswered");
    }
}

// Once the mixer has taken a unit's new program, the unit's effect type and
// parameters are read back: the program brings its own.
TEST_F(engine, a_program_taken_by_the_mixer_reads_back_the_units_type_and_parameters) {
    const uint16_t program = vk::id_effect_program_first + 1;
    const auto type =
        static_cast<uint16_t>(vk::param_id_of(vk::kind_effect, 1, vk::effect_fn::effect_type));
    rig.table.param_store(program, 17);
    rig.step();
    // Nothing is read while the write is unconfirmed, as the mixer would still hold the old
    // program's parameters.
    EXPECT_TRUE(rig.sent_of(cmd_values).empty());
    rig.take_sent();
    rig.receive(pairs_frame(cmd_write, {{program, 17}}));
    rig.step();
    const std::vector<bytes> reads = rig.sent_of(cmd_values);
    ASSERT_EQ(reads.size(), 1u);
    // The program id for unit 1 leads to that unit's type id and the four ids after it, asked for
    // in one frame.
    EXPECT_EQ(frame_words(reads[0], 2),
              (std::vector<uint16_t>{type, uint16_t(type + 1), uint16_t(type + 2),
                                     uint16_t(type + 3), uint16_t(type + 4)}));
}

TEST_F(engine, frames_are_cut_out_of_noise_and_split_chunks) {
    bytes stream{0x00, 0x11};
    const bytes a = pairs_frame(cmd_values, {{100, 1}});
    const bytes b = pairs_frame(cmd_values, {{101, 2}});
    stream.insert(stream.end(), a.begin(), a.end());
    // The correct CRC for these bytes ends in 0x68, as in the identity request; the frame is
    // refused and the search for the next one must go on behind it.
    stream.insert(stream.end(), {0x80, 0x04, 0x00, 0x00, 0x25, 0x69}); // bad CRC
    // Holds back the low byte of the value and both CRC bytes, so the frame cannot be complete in
    // this step and must be kept for the next.
    stream.insert(stream.end(), b.begin(), b.end() - 3);
    rig.receive(stream);
    rig.step();
    EXPECT_EQ(rig.table.param_get(100), 1);
    EXPECT_EQ(rig.table.param_get(101), 0);
    rig.receive(bytes(b.end() - 3, b.end()));
    rig.step();
    EXPECT_EQ(rig.table.param_get(101), 2);
}

class recording_media : public vk::media_port {
public:
    std::vector<bytes> frames;
    int polls = 0;
    // Copies the bytes, so the recording does not depend on how long the engine's buffer lasts.
    void media_on_frame(const uint8_t* f, size_t size) override {
        frames.emplace_back(f, f + size);
    }
    void media_poll() override { ++polls; }
};

TEST_F(engine, media_frames_and_poll_reach_the_media_link) {
    recording_media media;
    rig.engine.set_media(&media);
    const bytes f = frame(113, {1, 2, 3});
    rig.receive(f);
    rig.steps(2);
    // The media link receives the frame whole, with header and CRC, not just its payload. It is
    // polled once per step, also in the second one, when no frame arrives.
    EXPECT_EQ(media.frames, std::vector<bytes>{f});
    EXPECT_EQ(media.polls, 2);
}

TEST_F(engine, network_list_names) {
    // After the first byte, which belongs to no name, each name ends at a zero byte.
    rig.receive(frame(56, {3, 'a', 0, 'b', 'c', 0}));
    rig.step();
    EXPECT_EQ(rig.observer.network_names, (std::vector<std::string>{"a", "bc"}));
}

} // namespace
