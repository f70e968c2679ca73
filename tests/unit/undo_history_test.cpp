/*
 * Tests undo and redo on a parameter table, then the preview of what a scene recall would change.
 * Writes through param_set and param_set_quiet stand for the user and are recorded as steps, while
 * param_apply stands for values arriving from the mixer, which add no step but can make a later
 * undo or redo be refused. An undo_step groups the writes made during its lifetime, so the tests
 * let it go out of scope before they look at the history. Comparing snapshots of the whole table
 * also reveals side effects on parameters a test does not name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "model/channel_model.h"
#include "model/factory_defaults.h"
#include "model/param_names.h"
#include "model/param_table.h"
#include "model/param_vocab.h"
#include "model/recall_preview.h"
#include "model/table_diff.h"
#include "model/undo_history.h"

namespace {

using namespace vk;

// An input's mute function is its "on" switch: raw 0 mutes it (1 is the default).
constexpr uint16_t muted = 0;

// Channel numbers count from 0 here but from 1 in labels: in(2, input_fn::fader) is the parameter
// labelled as the fader of CH3.
uint16_t in(int n, int f) {
    return param_id_of(kind_input, n, f);
}
// Bands count from 0 as well, so band(2, 1, band_gain) is the gain of band 2 on input 3.
uint16_t band(int n, int b, eq_band_part part) {
    return in(n, eq_band_fn(input_fn::band_first, b, part));
}

// The member order matters: table is built on channels and history on table, and members are
// constructed in the order of their declaration.
class undo_fixture : public ::testing::Test {
protected:
    // Loading the defaults happens after the history is attached to the table, yet it must not
    // count as a step: the tests expect a history that holds nothing but their own writes.
    undo_fixture() {
        table_image defaults{};
        defaults_build(defaults.data(), defaults.size(), channels);
        table.load_defaults(defaults);
    }
    table_image image() const { return table_snapshot(table); }
    channel_model channels;
    param_table table{channels};
    undo_history history{table};
};

struct action_case {
    const char* name;
    // Values from the mixer before the action (not the user's).
    std::function<void(param_table&)> setup;
    // Has to leave exactly one step in the history and change at least one value, since the test
    // asserts both.
    std::function<void(param_table&, undo_history&)> act;
};

void no_setup(param_table&) {}
// Bit 0 of the link mask stands for the pair of inputs 1 and 2, the same pair that chan_link_set
// addresses as index 0.
void inputs_1_2_linked(param_table& t) {
    t.param_apply(id_input_links, 0x0001);
}
// Moves the gains away from their defaults first; otherwise the reset would change nothing and
// record no step.
void input_5_eq_boosted(param_table& t) {
    for (int b = 0; b < input_fn::bands; ++b)
        t.param_apply(band(4, b, band_gain), 620);
}

// The user actions as the pages make them: a drag is many writes in one step.
const action_case user_actions[] = {
    {"fader drag", no_setup,
     [](param_table& t, undo_history& h) {
         // Without this scope each of the seven writes, 100 to 400 in steps of 50, would be a step
         // of its own.
         undo_step s(&h);
         for (uint16_t raw = 100; raw <= 400; raw += 50)
             t.param_set_quiet(in(2, input_fn::fader), raw);
     }},
    {"mute", no_setup,
     [](param_table& t, undo_history&) { t.param_set_quiet(in(2, input_fn::mute), muted); }},
    {"equaliser drag", no_setup,
     [](param_table& t, undo_history& h) {
         // Two parameters change in turn within one step. Gain ends at 500 - 150 = 350 and
         // frequency at 1000 + 450 = 1450, and a single undo has to restore both.
         undo_step s(&h, "Input 3 EQ band 2");
         for (int k = 1; k <= 5; ++k) {
             t.param_set_quiet(band(2, 1, band_gain), static_cast<uint16_t>(500 - 30 * k));
             t.param_set_quiet(band(2, 1, band_freq), static_cast<uint16_t>(1000 + 90 * k));
         }
     }},
    {"link with copy to the partner", no_setup,
     [](param_table& t, undo_history& h) {
         // The link and the copied values belong to one user action, so undo must take back the
         // link together with the copies. Adding 7 makes the written values differ from those of
         // input 1.
         undo_step s(&h, "Link inputs 1 and 2");
         t.chan_link_set(kind_input, 0, true);
         for (int f : {input_fn::fader, input_fn::preamp_gain, input_fn::eq_on})
             t.param_set(in(1, f), static_cast<uint16_t>(t.param_get(in(0, f)) + 7));
     }},
    {"unlink", inputs_1_2_linked,
     [](param_table& t, undo_history& h) {
         undo_step s(&h, "Unlink inputs 1 and 2");
         t.chan_link_set(kind_input, 0, false);
     }},
    {"reset of the equaliser", input_5_eq_boosted,
     [](param_table& t, undo_history& h) {
         undo_step s(&h, "Reset input 5 EQ");
         for (int b = 0; b < input_fn::bands; ++b)
             for (int p = band_enable; p <= band_q; ++p) {
                 const uint16_t id = band(4, b, static_cast<eq_band_part>(p));
                 t.param_set(id, t.param_default(id));
             }
     }},
    {"linked fader moves its partner", inputs_1_2_linked,
     [](param_table& t, undo_history&) { t.param_set(in(0, input_fn::fader), 321); }},
};

class user_action_test : public undo_fixture, public ::testing::WithParamInterface<action_case> {};

// Runs one action, undoes it and redoes it, comparing the whole table each time. A partner moved
// by a link must therefore return too, although the action never wrote to it directly.
TEST_P(user_action_test, is_one_step_that_undoes_and_redoes_exactly) {
    GetParam().setup(table);
    const table_image before = image();
    GetParam().act(table, history);
    const table_image after = image();
    ASSERT_EQ(history.undo_size(), 1u);
    // Guards the checks below: if the action changed nothing, before and after would be equal and
    // the comparisons would pass without proving anything.
    ASSERT_FALSE(table_diff(before, after).empty());
    // The action has marked its own writes already. Clearing them means that a mark found after
    // the undo was set by the undo.
    table.write_set().clear_all();
    ASSERT_EQ(history.undo().status, undo_status::done);
    EXPECT_EQ(image(), before);
    // Every value put back is on its way to the mixer.
    for (const param_change& c : table_diff(before, after))
        EXPECT_TRUE(table.write_set().test(c.id)) << param_label(c.id);
    ASSERT_EQ(history.redo().status, undo_status::done);
    EXPECT_EQ(image(), after);
}

INSTANTIATE_TEST_SUITE_P(actions, user_action_test, ::testing::ValuesIn(user_actions),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "fader
                             // drag" becomes "fader_drag". Two action names that differ only in
                             // punctuation would collide.
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST_F(undo_fixture, undo_restores_the_values_before_the_step) {
    // A value from the mixer becomes the starting point without adding a step, so undo must return
    // to 200 and not to the factory default.
    table.param_apply(in(2, input_fn::fader), 200);
    const table_image before = image();
    {
        undo_step s(&history);
        table.param_set_quiet(in(2, input_fn::fader), 250);
        table.param_set_quiet(in(2, input_fn::fader), 300);
    }
    // A write outside any undo_step forms a step by itself, which makes two with the drag above.
    // The two undos then take back the mute first and the drag second.
    table.param_set_quiet(in(2, input_fn::mute), muted);
    ASSERT_EQ(history.undo_size(), 2u);
    history.undo();
    history.undo();
    EXPECT_EQ(image(), before);
    EXPECT_FALSE(history.can_undo());
    // Undo with nothing left is an ordinary result with its own status, not an error.
    EXPECT_EQ(history.undo().status, undo_status::empty);
}

// The mixer has the outputs grouped with the main output follow its level:
// the program's copy follows with writes of its own, which are not part of
// the step, and when undo or redo puts the level back they follow it again.
TEST_F(undo_fixture, grouped_outputs_follow_the_main_level_back_and_forth) {
    const uint16_t aux_1 = param_id_of(kind_output, 0, output_fn::fader);
    const uint16_t aux_3 = param_id_of(kind_output, 2, output_fn::fader);
    // Bits 0 and 2 select outputs 1 and 3, the two faders read here; output 2 stays outside the
    // group.
    table.param_apply(id_main_follow, 0b101);
    const uint16_t before = table.param_get(id_main_level);
    table.param_set(id_main_level, 500);
    ASSERT_EQ(table.param_get(aux_3), 500);
    EXPECT_EQ(history.undo_size(), 1u);
    EXPECT_EQ(history.recorded_changes(), 2u); // the main level and its right side

    // Forgets the marks from setting the level, so the check on aux_3 below proves that undo
    // itself sends the follower's value to the mixer.
    table.write_set().clear_all();
    history.undo();
    EXPECT_EQ(table.param_get(aux_1), before);
    EXPECT_EQ(table.param_get(aux_3), before);
    EXPECT_TRUE(table.write_set().test(aux_3));
    history.redo();
    EXPECT_EQ(table.param_get(aux_1), 500);
}

// A SOLO button is a monitor send at a fixed level; its label reads on or off,
// not the level.
TEST(undo_labels, solo_reads_on_and_off) {
    const struct {
        uint16_t id;
        uint16_t raw;
        const char* text;
    } cases[] = {
        {param_id_of(kind_input, 17, input_fn::monitor), input_monitor_on, "on"},
        {param_id_of(kind_input, 17, input_fn::monitor), 0, "off"},
        {param_id_of(kind_output, 0, output_fn::monitor), monitor_on_level, "on"},
        {param_id_of(kind_input, 19, input_fn::monitor_right), 0, "off"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(param_value_label(c.id, c.raw), c.text) << c.id;
}

TEST_F(undo_fixture, a_step_is_labelled_by_its_first_change_unless_named) {
    {
        undo_step s(&history);
        // The raw value of the last write also appears in the automatic label, which joins
        // channel, parameter and final value.
        table.param_set_quiet(in(2, input_fn::fader), 0x0400); // drag ends here
    }
    EXPECT_EQ(history.undo_label(),
              "CH3 · fader " + param_value_label(in(2, input_fn::fader), 0x0400));
    {
        undo_step outer(&history, "Copy input 1 to input 2");
        // A nested step opens no step of its own: its write joins the outer one and the outer name
        // wins. The history therefore holds two steps, the drag and this copy.
        undo_step inner(&history, "inner");
        table.param_set(in(1, input_fn::mute), muted);
    }
    EXPECT_EQ(history.undo_label(), "Copy input 1 to input 2");
    EXPECT_EQ(history.undo_size(), 2u);
}

// What counts is the net change over the step. The value goes up by 10 and back, so first and last
// agree and the step is dropped when it ends.
TEST_F(undo_fixture, a_step_that_changed_nothing_leaves_no_trace) {
    const uint16_t id = in(3, input_fn::fader);
    const uint16_t old = table.param_get(id);
    {
        undo_step s(&history);
        table.param_set_quiet(id, old + 10);
        table.param_set_quiet(id, old); // dragged back to where it was
    }
    EXPECT_FALSE(history.can_undo());
}

struct remote_case {
    const char* name;
    bool remote_after_step;
    bool same_parameter;
    bool same_value; // the mixer sent what the table already holds
    undo_status expected;
};

class remote_change_test : public undo_fixture,
                           public ::testing::WithParamInterface<remote_case> {};

// Undo compares the parameters of its step with what the mixer has sent since. A refused undo
// leaves the table untouched and names the conflicting parameter, and its step goes to neither the
// undo nor the redo side, so the user is not stuck on it.
TEST_P(remote_change_test, undo_never_overwrites_another_clients_change) {
    const remote_case& c = GetParam();
    const uint16_t mine = in(2, input_fn::fader);
    const uint16_t theirs_id = c.same_parameter ? mine : in(5, input_fn::fader);
    // A mixer value that arrives before the user's write is simply the old value of the step, so
    // undo may go back to 77.
    if (!c.remote_after_step) table.param_apply(theirs_id, 77);
    table.param_set_quiet(mine, 300);
    // For the same-value case the mixer repeats the 300 just written. Such an echo is no conflict
    // and must not block undo.
    if (c.remote_after_step)
        table.param_apply(theirs_id, c.same_value ? table.param_get(theirs_id) : 77);
    const table_image before_undo = image();
    const undo_outcome u = history.undo();
    EXPECT_EQ(u.status, c.expected);
    if (c.expected == undo_status::refused) {
        EXPECT_EQ(u.conflict, mine);
        EXPECT_EQ(image(), before_undo);
        EXPECT_FALSE(history.can_undo()); // the step left the history
        EXPECT_FALSE(history.can_redo());
    }
}

const remote_case remote_cases[] = {
    {"same_parameter_after", true, true, false, undo_status::refused},
    {"same_parameter_same_value", true, true, true, undo_status::done},
    {"other_parameter_after", true, false, false, undo_status::done},
    {"same_parameter_before", false, true, false, undo_status::done},
};

INSTANTIATE_TEST_SUITE_P(cases, remote_change_test, ::testing::ValuesIn(remote_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(undo_fixture, redo_is_refused_when_the_mixer_changed_the_parameter_after_the_undo) {
    const uint16_t id = in(2, input_fn::mute);
    table.param_set_quiet(id, muted);
    history.undo();
    // The undo had put back the unmuted value, so this is a change by the mixer. Redo is refused
    // even though the mixer's value equals the one redo would write.
    table.param_apply(id, muted);
    EXPECT_EQ(history.redo().status, undo_status::refused);
}

// Once the user does something else, the undone step no longer follows from the current state, so
// redo has to be emptied.
TEST_F(undo_fixture, a_new_step_clears_redo) {
    table.param_set_quiet(in(2, input_fn::mute), muted);
    history.undo();
    ASSERT_TRUE(history.can_redo());
    table.param_set_quiet(in(3, input_fn::mute), muted);
    EXPECT_FALSE(history.can_redo());
}

// The limits are a number of steps and a total of recorded changes, and whichever is reached first
// drops the oldest steps. In the second case each step holds 20 changes: four steps make 80,
// within the limit of 90, while a fifth would make 100.
TEST(undo_bounds, the_history_keeps_the_newest_steps_within_its_limits) {
    channel_model channels;
    param_table table{channels};
    struct bound_case {
        undo_history::limits limits;
        int steps;
        int changes_per_step;
        size_t kept;
    };
    const bound_case cases[] = {
        {{200, 1u << 20}, 1000, 1, 200},
        {{1000, 90}, 50, 20, 4},
    };
    for (const bound_case& c : cases) {
        undo_history history{table, c.limits};
        for (int s = 0; s < c.steps; ++s) {
            undo_step step(&history);
            // Each k below 20 picks a different input, so the changes in a step stay separate
            // instead of merging into one.
            for (int k = 0; k < c.changes_per_step; ++k)
                table.param_set(in(k % 20, input_fn::fader), static_cast<uint16_t>(s + 1));
        }
        EXPECT_EQ(history.undo_size(), c.kept);
        EXPECT_LE(history.recorded_changes(), c.kept * c.changes_per_step);
        // The newest step is the one kept on top.
        EXPECT_EQ(history.undo().status, undo_status::done);
        // Step s writes s + 1, so the last step leaves the value c.steps. Undoing it shows the
        // value of the step before: 999 after 1000 steps, 49 after 50.
        EXPECT_EQ(table.param_get(in(0, input_fn::fader)), c.steps - 1);
    }
}

TEST_F(undo_fixture, undo_of_a_recall_writes_back_every_scene_parameter_it_changed) {
    table.param_set_quiet(in(0, input_fn::mute), muted);
    // Taken after the mute, so undoing the recall must bring back the muted state and not the
    // default.
    const table_image before = image();
    // Has to come before the values arrive: they come through param_apply, which otherwise records
    // nothing for undo.
    history.recall_started("Recall scene 3");
    // The recall's values arrive from the mixer in the full read.
    for (uint16_t id = 0; id <= param_last_id; ++id)
        table.param_apply(id, static_cast<uint16_t>(before[id] ^ 0x0011));
    table.write_set().clear_all();
    const undo_outcome u = history.undo();
    ASSERT_EQ(u.status, undo_status::done);
    EXPECT_EQ(u.label, "Recall scene 3");
    size_t scene_ids = 0;
    for (uint16_t id = 0; id <= param_last_id; ++id) {
        if (!is_scene_param(id)) continue;
        ++scene_ids;
        EXPECT_EQ(table.param_get(id), before[id]) << id;
        EXPECT_TRUE(table.write_set().test(id)) << id;
    }
    EXPECT_EQ(u.writes, scene_ids);
    EXPECT_NE(table.param_get(id_current_mode), before[id_current_mode]); // the mixer's, kept
    // Redo brings the recalled scene back; undo then reaches the older step,
    // whose value the recall's undo has put back.
    ASSERT_EQ(history.redo().status, undo_status::done);
    EXPECT_EQ(table.param_get(in(3, input_fn::fader)), before[in(3, input_fn::fader)] ^ 0x0011);
    history.undo();
    // This reaches the mute made at the start. It is not refused, because undoing the recall has
    // restored the value that step had left.
    ASSERT_EQ(history.undo().status, undo_status::done);
    EXPECT_NE(table.param_get(in(0, input_fn::mute)), muted);
}

} // namespace

namespace {

using namespace vk;

// An independent diff: every id whose value differs, minus what a scene does
// not hold (meters 2 ... 53, player status 2281 ... 2292, the current mode).
std::vector<uint16_t> naive_diff(const table_image& a, const table_image& b) {
    std::vector<uint16_t> ids;
    for (int id = 0; id < param_count; ++id) {
        // The ranges are written out instead of calling is_scene_param, so the expected list does
        // not depend on the model's own rule.
        const bool live = (id >= 2 && id <= 53) || (id >= 2281 && id <= 2292) || id == 2196;
        if (a[id] != b[id] && !live) ids.push_back(static_cast<uint16_t>(id));
    }
    return ids;
}

TEST(recall_preview, lists_the_differing_scene_parameters_that_show_grouped_by_channel) {
    table_image now{};
    table_image scene{};
    for (int id = 0; id < param_count; ++id) {
        now[id] = static_cast<uint16_t>(id * 7);
        // Ids divisible by 5 or 13 differ by one: id 10 holds 70 now and 71 in the scene, while id
        // 11 holds 77 in both.
        scene[id] = static_cast<uint16_t>(id % 5 == 0 || id % 13 == 0 ? id * 7 + 1 : id * 7);
    }
    const param_naming& naming = default_naming();
    const recall_preview p = recall_preview_build(now, scene, naming);
    std::vector<uint16_t> listed;
    for (const preview_group& g : p.groups) {
        // Lines and changes run in parallel, one text for each changed parameter.
        ASSERT_EQ(g.lines.size(), g.changes.size());
        for (const param_change& c : g.changes) {
            EXPECT_EQ(naming.heading(c.id), g.channel);
            EXPECT_EQ(c.before, now[c.id]);
            EXPECT_EQ(c.after, scene[c.id]);
            listed.push_back(c.id);
        }
    }
    EXPECT_EQ(p.count, listed.size());
    // Every differing scene parameter is listed, unless its control shows
    // the same text before and after.
    std::sort(listed.begin(), listed.end());
    size_t hidden = 0;
    for (uint16_t id : naive_diff(now, scene)) {
        if (std::binary_search(listed.begin(), listed.end(), id)) continue;
        ++hidden;
        EXPECT_EQ(naming.value(id, now[id]), naming.value(id, scene[id])) << id;
    }
    // The loop finds differences that are not listed; this total also catches an id listed twice
    // or one that does not differ.
    EXPECT_EQ(listed.size() + hidden, naive_diff(now, scene).size());
    std::vector<std::string> channels;
    for (const preview_group& g : p.groups)
        channels.push_back(g.channel);
    // A set drops duplicates, so equal sizes mean that no channel heads two groups.
    EXPECT_EQ(std::set<std::string>(channels.begin(), channels.end()).size(), channels.size());
}

TEST(recall_preview, a_line_names_the_parameter_and_its_values_under_its_channel) {
    const uint16_t gain =
        param_id_of(kind_input, 2, eq_band_fn(input_fn::band_first, 1, band_gain));
    table_image now{};
    table_image scene{};
    now[gain] = 530;
    scene[gain] = 485;
    // Just one id differs between the two tables, so exactly one group with one line may come out.
    const recall_preview p = recall_preview_build(now, scene, default_naming());
    ASSERT_EQ(p.groups.size(), 1u);
    EXPECT_EQ(p.groups[0].channel, "CH3");
    EXPECT_EQ(p.groups[0].lines,
              std::vector<std::string>{"EQ band 2 gain: " + param_value_label(gain, 530) + " → " +
                                       param_value_label(gain, 485)});
}

} // namespace
