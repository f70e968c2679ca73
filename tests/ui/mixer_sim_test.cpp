// The program against a simulated mixer on loopback, connected through the
// device list: the overview and the three layers show the mixer's state after
// the full read, a fader dragged on screen reaches the mixer, and what the
// mixer pushes moves the faders, the navigation bar's mini bars and the meters
// (words from outside their ranges shown at the ranges' ends).
#include <vector>

#include "app/application.h"
#include "mixer_page_support.h"
#include "mixer_sim_support.h"
#include "model/step_tables.h"
#include "model/value_convert.h"
#include "pages/mixer/kit/mixer_actions.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/pan_slider.h"

namespace vk {
namespace {

// Lies far outside the percentages in the case table (-40 to 100), so one comparison tells the
// strips without a pan slider apart.
constexpr int no_pan = 1000;

// Builds one "set <id> <value>" command: set_command(5, 1) gives "set 5 1". A caller may append
// further id and value pairs to the result.
std::string set_command(int id, int value) {
    return "set " + std::to_string(id) + " " + std::to_string(value);
}

// Each test calls start() first, since the accessors below need the running session. The views are
// looked up anew at each call, so show_tab() has to bring up the right page before home() or
// layers() is used.
class mixer_sim_test : public test::mixer_sim_fixture {
protected:
    void show_tab(int tab) {
        mixer_session::click(bar()->tab(tab));
        test::settle();
    }
    home_view* home() const { return home_page::view(mixer_session::page(page_home)); }
    layer_view* layers() const { return layer_page::view(mixer_session::page(page_home_layer)); }
    // The mini bar of the channel's fader in the navigation bar.
    mini_bar* nav_level(int kind, int n) const {
        // A channel without a mini bar has no slot and gives null. nav_follows() uses the result
        // unchecked, so it is only for channels that have a bar.
        const std::optional<nav_bar_slot> slot = nav_bar_slot_of(kind, n);
        return slot ? bar()->level_bar(slot->layer, slot->bar) : nullptr;
    }
    // True once the channel's mini bar shows the table's fader level.
    bool nav_follows(int kind, int n) const {
        // The level comes from the program's own parameter table, not from the test case. The mini
        // bar holds an index into the fader table, while the fader widgets hold tenths of a dB,
        // hence the lookup.
        const double db =
            session->app().table().param_value(param_id_of(kind, n, fader_function(kind)));
        return nav_level(kind, n)->value() == value_table_index(vt_fader, db);
    }
};

// One channel as the mixer holds it before the program connects.
struct channel_case {
    int kind;
    int n;
    int layer;
    // In steps of 0.5 dB, so ten times the value is a whole number and the cast to int loses
    // nothing: -12.5 becomes -125.
    double fader_db;
    // The sense depends on the kind: for inputs, effects and outputs 0 lights the button, for the
    // group 1 does. The expected light is therefore kept apart in switch_lit.
    uint16_t switch_raw; // the mute / on word
    bool switch_lit;
    bool solo;
    bool phantom;     // inputs with a +48V button
    // Sent with 100 added, so that -40 goes out as 60 and 100 as 200.
    int pan;          // percent, no_pan for strips without one
    const char* name; // custom name, or null for the channel's own
};

// Every layer has at least two rows, and both switch words occur on each, so a strip showing a
// fixed state would not pass.
const channel_case mixer_state[] = {
    {kind_input, 4, 0, -12.5, 0, true, true, true, -40, "Bass DI"},
    {kind_input, 9, 0, 6.0, 1, false, false, false, 100, nullptr},
    {kind_input, 15, 1, 3.0, 1, false, false, true, 70, "Lead Vox"},
    {kind_input, 20, 1, -7.0, 0, true, true, false, 20, "Keys"},
    {kind_input, 24, 1, -25.0, 1, false, true, false, 0, nullptr},
    {kind_effect, 1, 2, -9.5, 0, true, true, false, no_pan, nullptr},
    {kind_output, 3, 2, -4.0, 1, false, true, false, no_pan, "Wedge 4"},
    {kind_output, 8, 2, 1.5, 0, true, false, false, no_pan, nullptr},
    {kind_group, 1, 2, -6.0, 1, true, false, false, no_pan, nullptr},
};

std::vector<std::string> mixer_commands() {
    std::vector<std::string> out;
    for (const channel_case& c : mixer_state) {
        out.push_back(set_command(param_id_of(c.kind, c.n, fader_function(c.kind)),
                                  value_to_raw(vt_fader, c.fader_db)));
        out.push_back(set_command(param_id_of(c.kind, c.n, mute_function(c.kind)), c.switch_raw));
        // Solo is switched on by a different word for inputs than for the other kinds; 0 switches
        // it off for both.
        const int solo_on = c.kind == kind_input ? input_monitor_on : monitor_on_level;
        out.push_back(
            set_command(param_id_of(c.kind, c.n, monitor_function(c.kind)), c.solo ? solo_on : 0));
        if (c.kind == kind_input) {
            out.push_back(
                set_command(param_id_of(c.kind, c.n, input_fn::phantom), c.phantom ? 1 : 0));
            out.push_back(set_command(param_id_of(c.kind, c.n, input_fn::balance), 100 + c.pan));
        }
        // Without a chname command the channel keeps the name it has, which covers the display of
        // default names.
        if (c.name != nullptr)
            out.push_back("chname " + std::to_string(chan_strip(c.kind, c.n)) + " " + c.name);
    }
    return out;
}

TEST_F(mixer_sim_test, overview_and_layers_show_the_mixer_after_the_full_read) {
    // The state is handed to start(), ahead of the connection, so the widgets can only get it
    // through the program's read of the mixer.
    start({"--meters", "0"}, mixer_commands());
    const param_table& table = session->app().table();

    show_tab(nav_tab_home);
    ASSERT_NE(home(), nullptr);
    for (const channel_case& c : mixer_state) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " n " << c.n);
        const mini_strip* s = home()->strip_of(c.kind, c.n);
        EXPECT_EQ(s->fader_control()->value(), static_cast<int>(c.fader_db * 10));
        const QString name =
            QString::fromStdString(strip_display_name(session->app().services(), c.kind, c.n));
        EXPECT_EQ(s->name_box()->text(), name);
        // The check above compares two results of the program with each other. Only the custom
        // names prove that the text came from the mixer.
        if (c.name != nullptr) {
            EXPECT_EQ(name, QString(c.name));
        }
        EXPECT_TRUE(nav_follows(c.kind, c.n));
    }

    for (int layer = 0; layer < layer_count; ++layer) {
        // Counts on the three layer tabs being numbered in a row.
        show_tab(nav_tab_layer1 + layer);
        // Stops the test on a wrong layer, where the strip checks below would mean nothing.
        ASSERT_EQ(layers()->shown_layer(), layer);
        for (const channel_case& c : mixer_state) {
            if (c.layer != layer) continue;
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " n " << c.n);
            const channel_strip* s = layers()->strip_of(c.kind, c.n);
            EXPECT_EQ(s->fader_control()->value(), static_cast<int>(c.fader_db * 10));
            EXPECT_EQ(s->mute_on(), c.switch_lit);
            if (c.kind != kind_group) {
                EXPECT_EQ(s->solo_on(), c.solo);
            }
            if (c.pan != no_pan) {
                EXPECT_EQ(s->pan(), c.pan);
            }
            if (c.name != nullptr) {
                EXPECT_EQ(s->name_label()->text(), QString(c.name));
            }
            // The phantom word is sent for every input in the table, but the button is read only
            // on inputs below 20, which leaves out inputs 20 and 24.
            if (c.kind == kind_input && c.n < 20) {
                EXPECT_EQ(s->phantom_on(), c.phantom);
            }
        }
    }
    EXPECT_NE(table.param_get(param_id_of(kind_input, 4, input_fn::fader)),
              0); // the table was read, not left at 0
}

TEST_F(mixer_sim_test, fader_drags_reach_the_mixer_and_the_navigation_bar) {
    start({"--meters", "0"});
    struct drag_case {
        // The tab decides which widget is dragged: the mini strip's fader on the home page or the
        // full strip's fader on a layer page.
        int tab;
        int kind;
        int n;
        // Pixels down the screen, so the negative values here drag upwards.
        int dy;
    };
    for (const drag_case& d : {drag_case{nav_tab_layer1, kind_input, 2, -90},
                               drag_case{nav_tab_home, kind_output, 4, -40}}) {
        SCOPED_TRACE(testing::Message() << "kind " << d.kind << " n " << d.n);
        show_tab(d.tab);
        fader* f = d.tab == nav_tab_home ? home()->strip_of(d.kind, d.n)->fader_control()
                                         : layers()->strip_of(d.kind, d.n)->fader_control();
        const uint16_t id = param_id_of(d.kind, d.n, fader_function(d.kind));
        const uint16_t before = session->app().table().param_get(id);
        // Program and mixer must agree before the drag, so that a difference afterwards can only
        // come from it.
        ASSERT_EQ(session->sim_value(id), before);
        const QPoint knob = f->knob_rect().center();
        mixer_session::drag(f, knob, knob + QPoint(0, d.dy));
        const uint16_t after = session->app().table().param_get(id);
        // Had the drag changed nothing, the wait below would succeed at once on the old value and
        // prove nothing.
        ASSERT_NE(after, before);
        // The table holds the mixer's raw word and the fader tenths of a dB, so the word is
        // converted before comparing.
        EXPECT_EQ(fader_tenths(after), f->value());
        EXPECT_TRUE(nav_follows(d.kind, d.n));
        // The table changes with the drag itself, but the mixer gets the value over the
        // connection, so this one needs a wait.
        EXPECT_TRUE(
            mixer_session::run_until([&] { return session->sim_value(id) == after; }, wait_ms));
    }
}

TEST_F(mixer_sim_test, mixer_pushes_move_faders_mini_bars_and_meters) {
    start({"--meters", "40"});
    show_tab(nav_tab_layer1);
    const int raw = value_to_raw(vt_fader, -17.0);
    // Only the start of the reply is compared. A refused command ends the test here instead of
    // running into the time-outs below.
    ASSERT_EQ(session->sim_command(set_command(param_id_of(kind_input, 0, input_fn::fader), raw))
                  .substr(0, 2),
              "ok");
    const fader* f = layers()->strip_of(kind_input, 0)->fader_control();
    EXPECT_TRUE(mixer_session::run_until([&] { return f->value() == -170; }, wait_ms));
    EXPECT_TRUE(nav_follows(kind_input, 0));

    // Words from outside their ranges show at the ranges' ends.
    const channel_strip* odd = layers()->strip_of(kind_input, 1);
    // One command carries two pairs, the fader word and the balance word. With 100 as the centre,
    // 65535 lies far beyond the 200 that stands for full right, so the label must stop at "R
    // 100%".
    ASSERT_EQ(
        session
            ->sim_command(set_command(param_id_of(kind_input, 1, input_fn::fader), 0x3FFF) + " " +
                          std::to_string(param_id_of(kind_input, 1, input_fn::balance)) + " 65535")
            .substr(0, 2),
        "ok");
    EXPECT_TRUE(mixer_session::run_until(
        [&] { return odd->readout()->text() == "10.0dB" && odd->pan_label()->text() == "R 100%"; },
        wait_ms));

    // The shown layer's meters rise and keep moving.
    auto readings = [this] {
        std::vector<int> out;
        for (int slot = 0; slot < layer_slot_count; ++slot)
            out.push_back(layers()->strip(0, slot)->meter(0));
        return out;
    };
    // A single meter above 0 is enough; the other slots may stay silent.
    EXPECT_TRUE(mixer_session::run_until(
        [&] {
            for (int v : readings())
                if (v > 0) return true;
            return false;
        },
        wait_ms));
    // Taken once a meter has risen. The next wait ends as soon as any slot differs from this
    // snapshot.
    const std::vector<int> first = readings();
    EXPECT_TRUE(mixer_session::run_until([&] { return readings() != first; }, wait_ms));

    show_tab(nav_tab_home);
    // Uses the same raw word as for input 0, so the mini strip must reach the same -170, this time
    // on the home page and for a group.
    ASSERT_EQ(session->sim_command(set_command(param_id_of(kind_group, 1, group_fn::fader), raw))
                  .substr(0, 2),
              "ok");
    const fader* mini = home()->strip_of(kind_group, 1)->fader_control();
    EXPECT_TRUE(mixer_session::run_until([&] { return mini->value() == -170; }, wait_ms));
    EXPECT_TRUE(nav_follows(kind_group, 1));
}

} // namespace
} // namespace vk
