/*
 * Drives the parameter table as the mixer, the user and the program itself do, and checks what a
 * change leaves behind: values, write and read marks, retry bytes, observer calls and undo steps.
 * For spreading, mixer values set up the links, one user change follows, and the ids are then
 * scanned for writes beyond the expected ones. Later tests put an edit gate in front of user
 * changes and detach it before they end. The retry byte, the link group record and the gate's own
 * answers are also tested without a table.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "model/edit_gate.h"
#include "model/param_observer.h"
#include "model/param_table.h"
#include "model/undo_history.h"

namespace {

// Input n function f, output n function f.
constexpr uint16_t in(int n, int f) {
    // in(20, 8) is 64 + 58 * 20 + 8 = 1232. The sum is an int and is cast back to the id type.
    return static_cast<uint16_t>(64 + 58 * n + f);
}
constexpr uint16_t out(int n, int f) {
    return static_cast<uint16_t>(1572 + 48 * n + f);
}
// Effect n function f: fx(1, 12) is 2088 + 45 + 12 = 2145.
constexpr uint16_t fx(int n, int f) {
    return static_cast<uint16_t>(2088 + 45 * n + f);
}

// Keeps the ids in call order with repeats, so tests can check order and count as well as
// presence. The new value is dropped; tests read it from the table.
struct recorder : vk::param_observer {
    std::vector<uint16_t> notified;
    std::vector<uint16_t> stored;
    void param_changed(uint16_t id, uint16_t) override { notified.push_back(id); }
    void channel_param_stored(uint16_t id) override { stored.push_back(id); }
};

// The table is built from channels, so channels is declared before it. The observer is attached in
// the constructor body, when seen already exists.
class table_fixture : public ::testing::Test {
protected:
    table_fixture() { table.set_observer(&seen); }
    vk::channel_model channels;
    vk::param_table table{channels};
    recorder seen;
};

// One user change and its full expected effect. A write mark on an id outside after fails the
// case, so a case lists the copies as well as the id that was changed.
struct spread_case {
    const char* name;
    std::map<uint16_t, uint16_t> before; // values from the mixer, applied first
    uint16_t id;
    uint16_t value;
    std::map<uint16_t, uint16_t> after; // ids written (write bit set) and their values
    // A set, so neither the order nor the number of calls is compared. Copies to a fixed partner
    // are absent from it, while copies through links, the follow mask and groups are present.
    std::set<uint16_t> notified;
};

// gtest finds this overload by argument-dependent lookup and prints the name in place of the
// fields.
void PrintTo(const spread_case& c, std::ostream* os) {
    *os << c.name;
}

class propagation : public table_fixture, public ::testing::WithParamInterface<spread_case> {};

TEST_P(propagation, spreads_one_change) {
    const spread_case& c = GetParam();
    // param_apply sets no write mark and, as the expected sets show, gives no notification for
    // these ids, so what is counted below comes from the param_set alone.
    for (auto [id, v] : c.before)
        table.param_apply(id, v);
    // Comes after the loop because the rebuild has to see the link group values, which are
    // ordinary parameters from 2208 on.
    table.link_groups_rebuild();
    table.param_set(c.id, c.value);
    for (uint16_t id = 0; id <= vk::param_last_id; ++id) {
        const auto it = c.after.find(id);
        if (it == c.after.end()) {
            // A stray write ends the case at once, while a missing or wrong one below lets the
            // scan go on.
            ASSERT_FALSE(table.write_set().test(id)) << c.name << ": id " << id << " written";
            continue;
        }
        EXPECT_TRUE(table.write_set().test(id)) << c.name << ": id " << id;
        EXPECT_EQ(table.param_get(id), it->second) << c.name << ": id " << id;
    }
    EXPECT_EQ(std::set<uint16_t>(seen.notified.begin(), seen.notified.end()), c.notified) << c.name;
}

// Pair clean-up: function 19 of input 20 goes to function 20 of input 21, and the two opposite
// words become 0. Main follow mask: 1956 is 1572 + 48 * 8, output 8 function 0; output 9 takes the
// value at 2004, and mask 5 has bits 0 and 2 set, so outputs 0 and 2 take it at 1572 and 1668.
// Link groups: input n has its group at 2208 + n, output n at 2208 + 26 + n. 0x0107 and 7 count as
// the same group, so the low byte decides.
INSTANTIATE_TEST_SUITE_P(
    cases, propagation,
    ::testing::Values(
        spread_case{"mono input", {}, in(0, 8), 900, {{in(0, 8), 900}}, {in(0, 8)}},
        spread_case{"stereo first copies to its partner",
                    {},
                    in(20, 8),
                    900,
                    {{in(20, 8), 900}, {in(21, 8), 900}},
                    {in(20, 8)}},
        spread_case{"second channel of a pair stays alone",
                    {},
                    in(21, 8),
                    900,
                    {{in(21, 8), 900}},
                    {in(21, 8)}},
        spread_case{"stereo first keeps function 17 to itself",
                    {},
                    in(20, 17),
                    5,
                    {{in(20, 17), 5}},
                    {in(20, 17)}},
        spread_case{"pair clean-up on the input monitor send",
                    {{in(20, 20), 77}, {in(21, 19), 77}},
                    in(20, 19),
                    1300,
                    {{in(20, 19), 1300}, {in(21, 20), 1300}, {in(20, 20), 0}, {in(21, 19), 0}},
                    {in(20, 19)}},
        spread_case{"mono input monitor send copies to its other word",
                    {},
                    in(3, 19),
                    1300,
                    {{in(3, 19), 1300}, {in(3, 20), 1300}},
                    {in(3, 19)}},
        spread_case{"pair clean-up on the main output",
                    {},
                    out(8, 12),
                    1200,
                    {{out(8, 12), 1200}, {out(9, 13), 1200}, {out(8, 13), 0}, {out(9, 12), 0}},
                    {out(8, 12)}},
        spread_case{"main output level copies to output 9",
                    {},
                    out(8, 3),
                    2,
                    {{out(8, 3), 2}, {out(9, 3), 2}},
                    {out(8, 3)}},
        spread_case{"effect monitor send",
                    {},
                    fx(1, 12),
                    1000,
                    {{fx(1, 12), 1000}, {fx(1, 13), 1000}},
                    {fx(1, 12)}},
        spread_case{"linked input pair follows",
                    {{2275, 0x0001}},
                    in(0, 8),
                    1000,
                    {{in(0, 8), 1000}, {in(1, 8), 1000}},
                    {in(0, 8), in(1, 8)}},
        spread_case{"linked pair leaves the balance alone",
                    {{2275, 0x0001}},
                    in(0, 7),
                    70,
                    {{in(0, 7), 70}},
                    {in(0, 7)}},
        spread_case{"linked pair monitor send sets both words",
                    {{2275, 0x0002}},
                    in(3, 19),
                    1300,
                    {{in(3, 19), 1300}, {in(3, 20), 1300}, {in(2, 19), 1300}, {in(2, 20), 1300}},
                    {in(3, 19), in(2, 19)}},
        spread_case{"main follow mask",
                    {{2279, 0x0005}},
                    1956,
                    1100,
                    {{1956, 1100}, {2004, 1100}, {1572, 1100}, {1668, 1100}},
                    {1956, 1572, 1668}},
        spread_case{"link group copies to the other position",
                    {{2208, 3}, {2211, 3}},
                    in(0, 4),
                    9,
                    {{in(0, 4), 9}, {in(3, 4), 9}},
                    {in(0, 4), in(3, 4)}},
        spread_case{"link group of outputs",
                    {{2208 + 26 + 1, 0x0107}, {2208 + 26 + 4, 7}},
                    out(1, 2),
                    1,
                    {{out(1, 2), 1}, {out(4, 2), 1}},
                    {out(1, 2), out(4, 2)}},
        spread_case{"a group across classes moves only its own class",
                    {{2208, 5}, {2208 + 26, 5}, {2208 + 36, 5}, {2208 + 9, 5}},
                    in(0, 4),
                    9,
                    {{in(0, 4), 9}, {in(9, 4), 9}},
                    {in(0, 4), in(9, 4)}},
        spread_case{"groups only notify", {}, 2247 + 9 + 1, 1000, {{2257, 1000}}, {2257}},
        spread_case{"global id", {}, 2052, 3, {{2052, 3}}, {2052}},
        spread_case{"invalid id", {}, 2619, 5, {}, {}}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST_F(table_fixture, quiet_set_skips_only_its_own_notification) {
    table.param_apply(2275, 0x0001);
    // Input 1 follows through the link bit and is still notified; the id passed in is the one left
    // out.
    table.param_set_quiet(in(0, 8), 1000);
    EXPECT_EQ(seen.notified, std::vector<uint16_t>{in(1, 8)});
    seen.notified.clear();
    // This group id has no partner to copy to, so nothing is left to notify.
    table.param_set_quiet(2247, 1);
    EXPECT_TRUE(seen.notified.empty());
}

TEST_F(table_fixture, values_from_the_mixer_do_not_spread_to_link_groups) {
    table.param_apply(2208, 3);
    table.param_apply(2211, 3);
    table.link_groups_rebuild();
    // Marks what follows as coming from the mixer. Without this line the same setup copies 9 to
    // in(3, 4), as the link group case above expects.
    table.set_applying_remote(true);
    table.param_set(in(0, 4), 9);
    EXPECT_EQ(table.param_get(in(3, 4)), 0);
}

TEST_F(table_fixture, invalid_ids_read_zero_and_are_never_written) {
    // 2619 is one past the last id. The pending flags are checked below as well as the values,
    // since a flag raised with no mark behind it would announce work that does not exist.
    table.param_set(2619, 5);
    table.param_store(0xFFFF, 5);
    table.param_apply(2619, 5);
    table.param_request(2619);
    EXPECT_EQ(table.param_get(2619), 0);
    EXPECT_EQ(table.param_default(2619), 0);
    EXPECT_FALSE(table.write_set().pending());
    EXPECT_FALSE(table.read_set().pending());
    EXPECT_TRUE(seen.notified.empty());
}

TEST_F(table_fixture, store_marks_and_arms_keeping_the_high_bits) {
    // Storing re-arms the retry byte: the top two bits 0xC0 survive and the low bits 7 are
    // replaced by 0x20, which gives 0xE0.
    table.write_set().retry(100) = 0xC7;
    table.param_store(100, 42);
    EXPECT_TRUE(table.write_set().test(100));
    EXPECT_TRUE(table.write_set().pending());
    EXPECT_EQ(table.write_set().retry(100), 0xE0);
    EXPECT_EQ(seen.stored, std::vector<uint16_t>{100});
    table.param_store(2052, 1); // global ids light nothing
    EXPECT_EQ(seen.stored.size(), 1u);
}

TEST_F(table_fixture, values_from_the_mixer_clear_the_read_request) {
    // The value lands, the read mark goes and the attempt count returns to 0. No write mark may
    // appear, or the value would be sent back to where it came from.
    table.param_request(100);
    table.param_apply(100, 7);
    EXPECT_EQ(table.param_get(100), 7);
    EXPECT_FALSE(table.read_set().test(100));
    EXPECT_EQ(vk::retry_attempts(table.read_set().retry(100)), 0);
    EXPECT_FALSE(table.write_set().test(100));
}

TEST_F(table_fixture, meter_requests_are_held_back_while_locked_or_recalling) {
    for (int hold = 0; hold < 2; ++hold) {
        // A fresh table per round, so the second round holds the recall state alone and not the
        // lock as well.
        vk::param_table t{channels};
        if (hold == 0) t.set_panel_locked(true);
        if (hold == 1) t.set_recall_pending(true);
        // Id 10 lies in the meter range 2 to 53 and 54 is the first id after it, so the hold stops
        // this request and lets the later one through.
        t.param_request(10);
        EXPECT_FALSE(t.read_set().test(10));
        EXPECT_FALSE(t.read_set().pending());
        EXPECT_EQ(t.read_set().retry(10), 0x20); // re-armed all the same
        t.param_request(54);
        EXPECT_TRUE(t.read_set().test(54));
        EXPECT_TRUE(t.read_set().pending());
    }
}

TEST_F(table_fixture, request_ranges) {
    // Both ends are included: 2281 to 2292 is twelve ids.
    table.param_request_range(2281, 2292);
    table.param_request_range(5, 4); // empty
    table.param_request_n(2617, 5);  // runs past the last id
    std::vector<uint16_t> ids;
    // next(id) gives the first marked id at or after id, so the walk goes on one past the last hit
    // and ends on param_none.
    for (uint16_t id = table.read_set().next(0); id != vk::param_none;
         id = table.read_set().next(id + 1)) {
        ids.push_back(id);
    }
    std::vector<uint16_t> expected;
    for (uint16_t id = 2281; id <= 2292; ++id)
        expected.push_back(id);
    expected.push_back(2617);
    expected.push_back(2618);
    EXPECT_EQ(ids, expected);
}

TEST_F(table_fixture, request_every_id) {
    // Leaves a write waiting; asking for every id drops it, which is why the write set is empty
    // below.
    table.param_store(100, 1);
    table.set_panel_locked(true);
    table.param_request_every_id();
    EXPECT_TRUE(table.write_set().empty());
    EXPECT_TRUE(table.read_set().pending());
    EXPECT_EQ(table.read_set().next(0), 0);
    // With the panel locked, ids 2 to 53 get no read mark, so the search from 2 lands on 54. Id 30
    // among them still has its retry byte armed.
    EXPECT_EQ(table.read_set().next(2), 54);
    EXPECT_EQ(table.read_set().retry(30), 0x20);
    EXPECT_EQ(table.read_set().next(2618), 2618);
}

TEST_F(table_fixture, link_and_membership_words) {
    // One link bit stands for two channels: channel 5 is in pair 5 / 2 = 2, so bit 2 of word 2275
    // is set and channel 4 reads as linked too. The even channel of the pair counts as its first.
    table.chan_link_set(vk::kind_input, 5, true);
    EXPECT_EQ(table.param_get(2275), 1u << 2);
    EXPECT_TRUE(table.chan_link_get(vk::kind_input, 4));
    EXPECT_FALSE(table.chan_link_first(vk::kind_input, 5));
    EXPECT_TRUE(table.chan_link_first(vk::kind_input, 4));
    // Outputs have a word of their own, 2276, where channel 9 is in pair 9 / 2 = 4.
    table.chan_link_set(vk::kind_output, 9, true);
    EXPECT_EQ(table.param_get(2276), 1u << 4);
    EXPECT_FALSE(table.chan_link_get(vk::kind_effect, 0));
    table.chan_link_set(vk::kind_input, 5, false);
    EXPECT_EQ(table.param_get(2275), 0);

    // A member word holds 16 channels, so member 17 is bit 1 of the second word, at 2247 + 9 + 5 =
    // 2261 for group 1.
    table.group_member_set(1, 17, true);
    EXPECT_EQ(table.param_get(2247 + 9 + 5), 1u << 1);
    EXPECT_TRUE(table.group_member_get(1, 17));
    EXPECT_FALSE(table.group_member_get(0, 17));
    table.group_member_set(2, 0, true); // no such group
    EXPECT_FALSE(table.group_member_get(2, 0));
}

// While the gate holds edits back, a user change stores nothing, marks
// nothing, spreads to no partner and leaves no undo step; the control showing
// the id is told to redraw from the table. Values from the mixer still land.
TEST_F(table_fixture, held_edits_are_refused_whole_and_reported) {
    vk::edit_gate gate;
    int refusals = 0;
    gate.set_refusal([&](vk::edit_gate::hold) { ++refusals; });
    table.set_edit_gate(&gate);
    vk::undo_history history(table);
    table.param_apply(2275, 0x0001); // inputs 1 and 2 linked: a change spreads
    gate.set_offline(true);

    // Read from the table and not assumed, so the test does not depend on the default value.
    const uint16_t before = table.param_get(in(0, 8));
    table.param_set(in(0, 8), 1000);
    table.param_set_quiet(in(0, 8), 1000);
    table.chan_link_set(vk::kind_input, 5, true);
    // Each of the three calls reports its own refusal, since no user action brackets them.
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(table.param_get(in(0, 8)), before);
    EXPECT_EQ(table.param_get(2275), 0x0001);
    EXPECT_TRUE(table.write_set().empty());
    EXPECT_FALSE(table.write_set().pending());
    // A refused quiet call notifies its own id too, unlike an accepted one, because the control
    // that made it may show a value the table did not take. The linked in(1, 8) is absent, as
    // nothing spread.
    EXPECT_EQ(seen.notified, (std::vector<uint16_t>{in(0, 8), in(0, 8), 2275}));
    EXPECT_FALSE(history.can_undo());

    table.param_apply(in(0, 8), 500);
    EXPECT_EQ(table.param_get(in(0, 8)), 500);

    // With the gate open the same change is stored, spreads over the link and leaves an undo step,
    // which shows that the gate alone had stopped it.
    gate.set_offline(false);
    table.param_set(in(0, 8), 1000);
    EXPECT_EQ(table.param_get(in(1, 8)), 1000);
    EXPECT_TRUE(table.write_set().test(in(0, 8)));
    EXPECT_TRUE(history.can_undo());
    EXPECT_EQ(refusals, 3);
    // The gate is destroyed when the test body ends, before the fixture's table, so the table has
    // to let go of it here.
    table.set_edit_gate(nullptr);
}

// Why a change is refused, and what still passes: the lock form's own
// command reaches a locked mixer, never a lost one; offline wins the reason.
TEST(edit_gate, refuses_by_reason_and_lets_the_lock_command_reach_a_locked_mixer) {
    using hold = vk::edit_gate::hold;
    const struct {
        bool offline;
        bool locked;
        hold reason; // of a refused change
        bool lock_command_passes;
    } cases[] = {
        {false, false, hold::none, true},
        {false, true, hold::locked, true},
        {true, false, hold::offline, false},
        {true, true, hold::offline, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offline " << c.offline << " locked " << c.locked);
        vk::edit_gate gate;
        std::vector<hold> reported;
        gate.set_refusal([&](hold why) { reported.push_back(why); });
        gate.set_offline(c.offline);
        gate.set_locked(c.locked);
        // Asking has an effect: a refused query also calls the refusal callback, so the number of
        // queries here decides what reported holds.
        EXPECT_EQ(gate.edit_allowed(), c.reason == hold::none);
        EXPECT_EQ(gate.edit_allowed(vk::edit_gate::edit_kind::lock_command), c.lock_command_passes);
        // One report per refused query. Locked only: the plain edit is refused and the lock
        // command passes, one report. Offline: both are refused, two reports, with the offline
        // reason even when the mixer is locked too.
        std::vector<hold> expected;
        if (c.reason != hold::none) expected.push_back(c.reason);
        if (!c.lock_command_passes) expected.push_back(c.reason);
        EXPECT_EQ(reported, expected);
    }
}

// The mixer's lock state, as the engine hands it to the table, closes the
// gate that is installed then or later.
TEST_F(table_fixture, a_locked_mixer_refuses_user_changes) {
    vk::edit_gate gate;
    // Locked before a gate is installed, so the table has to remember the state and hand it on in
    // set_edit_gate.
    table.set_panel_locked(true);
    table.set_edit_gate(&gate);
    EXPECT_EQ(gate.current(), vk::edit_gate::hold::locked);
    const uint16_t before = table.param_get(in(0, 8));
    table.param_set(in(0, 8), 1000);
    EXPECT_EQ(table.param_get(in(0, 8)), before);
    EXPECT_TRUE(table.write_set().empty());
    // This time the gate is already installed, and the unlock has to reach it directly.
    table.set_panel_locked(false);
    EXPECT_TRUE(table.edit_allowed());
    table.set_edit_gate(nullptr);
}

// Within one user action the refusal is reported once, and each refused id
// is redrawn from the table once the action ends, after whatever the page
// showed of its attempt; outside an action at once.
TEST_F(table_fixture, a_refused_action_is_reported_once_and_redrawn_when_it_ends) {
    vk::edit_gate gate;
    int refusals = 0;
    gate.set_refusal([&](vk::edit_gate::hold) { ++refusals; });
    gate.set_offline(true);
    table.set_edit_gate(&gate);
    // Actions nest: two begins need two ends, and the outer end is the one that sends the
    // notifications.
    table.user_action_begin();
    table.user_action_begin(); // a handler's own bracket joins the action
    table.param_set_quiet(in(0, 8), 1000);
    table.param_set(in(1, 8), 1000);
    table.user_action_end();
    // Still inside the outer action: a second refusal of the same id adds neither a report nor
    // another notification.
    table.param_set(in(0, 8), 900);
    EXPECT_TRUE(seen.notified.empty());
    table.user_action_end();
    EXPECT_EQ(refusals, 1);
    // One entry per id, in the order of the first refusals.
    EXPECT_EQ(seen.notified, (std::vector<uint16_t>{in(0, 8), in(1, 8)}));
    EXPECT_TRUE(table.write_set().empty());

    // No action is open, so the report and the notification come during the call itself.
    table.param_set(in(2, 8), 1000);
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(seen.notified.back(), in(2, 8));
    table.set_edit_gate(nullptr);
}

// What the program writes on its own goes to the mixer past the gate and is
// never an undo step.
TEST_F(table_fixture, own_writes_pass_the_gate_and_leave_no_undo_step) {
    vk::edit_gate gate;
    int refusals = 0;
    gate.set_refusal([&](vk::edit_gate::hold) { ++refusals; });
    gate.set_offline(true);
    table.set_edit_gate(&gate);
    vk::undo_history history(table);
    // Stored and marked for writing although the gate is offline. The gate reports no refusal and
    // the history records nothing.
    table.param_store_own(vk::id_player_claim, 1);
    EXPECT_EQ(table.param_get(vk::id_player_claim), 1);
    EXPECT_TRUE(table.write_set().test(vk::id_player_claim));
    EXPECT_FALSE(history.can_undo());
    EXPECT_EQ(refusals, 0);
    table.set_edit_gate(nullptr);
}

TEST(retry_byte, schedule_of_an_unanswered_item) {
    // 0x40 is set beforehand to check that arming and ticking leave the top two bits alone.
    uint8_t b = 0x40;
    vk::retry_arm(b);
    std::vector<int> due_ticks;
    int given_up_at = 0;
    // The bound of 30 ends the loop even if the item is never given up; given_up_at then stays 0
    // and the last check fails.
    for (int tick = 1; tick <= 30 && given_up_at == 0; ++tick) {
        const auto r = vk::retry_tick(b);
        if (r.due) due_ticks.push_back(tick);
        if (r.given_up) given_up_at = tick;
        EXPECT_EQ(b & 0xC0, 0x40);
    }
    // Due on the first tick and then every six ticks. Tick 19 is both due and given up, so the
    // fourth due tick is also the last.
    EXPECT_EQ(due_ticks, (std::vector<int>{1, 7, 13, 19}));
    EXPECT_EQ(given_up_at, 19);
}

TEST(link_groups, members) {
    vk::link_groups g;
    // The index is the position and the value its group: group 3 holds positions 0, 3 and 6, group
    // 5 holds 4 and 7, group 9 holds 8 alone, and 0 means not linked.
    const uint8_t bytes[] = {3, 0, 0, 3, 5, 0, 3, 5, 9};
    ASSERT_TRUE(g.link_groups_build(bytes, sizeof bytes));
    uint8_t out[8];
    // The flag tells whether the position asked about is listed too: false leaves 0 and 6, true
    // gives all three.
    ASSERT_EQ(g.link_groups_members(3, false, out, 8), 2);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 6);
    EXPECT_EQ(g.link_groups_members(3, true, out, 8), 3);
    EXPECT_EQ(g.link_groups_members(0, true, out, 2), 2); // capacity
    EXPECT_EQ(g.link_groups_members(1, true, out, 8), 0); // not linked
    EXPECT_EQ(g.link_groups_members(8, true, out, 8), 0); // alone in its group
    // Position 40 lies past the nine bytes given and simply has no members.
    EXPECT_EQ(g.link_groups_members(40, true, out, 8), 0);

    // 49 entries are refused and the previous record stays. Had these bytes been taken, position 4
    // would hold 0 and have no members; instead it still finds 7.
    const uint8_t too_many[49] = {1, 1};
    EXPECT_FALSE(g.link_groups_build(too_many, sizeof too_many));
    EXPECT_EQ(g.link_groups_members(4, false, out, 8), 1); // record unchanged
    EXPECT_EQ(out[0], 7);
}

} // namespace
