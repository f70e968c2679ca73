// The offline marking in the program connected to a simulated mixer on
// loopback: when the simulator stops, the watchdog's verdict dims the pages
// under one badge and refuses edits with a message; when it comes back on the
// same port the whole table is read again with a moving figure, and the
// marking goes only when that read is complete and the table is the mixer's.
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/offline_marking.h"
#include "mixer_page_support.h"
#include "mixer_sim_support.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "model/value_convert.h"
#include "model/value_text.h"
#include "pages/media/browser_view.h"
#include "pages/media/now_playing.h"
#include "pages/media/player_view.h"
#include "pages/mixer/dynamics_page.h"
#include "pages/mixer/efx_page.h"
#include "pages/mixer/kit/mixer_actions.h"
#include "platform/surface_window.h"
#include "sim_harness.h"
#include "ui/kit/navigation.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/shell/loading_overlay.h"
#include "ui/shell/offline_layer.h"
#include "ui/widgets/adjust_column.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/choice_popup.h"
#include "ui/widgets/eq_graph.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/gate_graph.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/pan_slider.h"
#include "ui/widgets/toggle_switch.h"
#include "ui/widgets/value_cell.h"
#include "ui_test_support.h"

namespace vk {
namespace {

// Runs the program against a simulator that the tests stop and restart, working the pages with
// synthetic clicks, drags and keys. The first test follows one outage from start to end: edit
// online, lose the link, have edits refused, reconnect, read the table again and edit once more.
// The second stays offline and works one control after another, checking that each returns to what
// the table holds. Both compare three places that must agree: the widget, the program's parameter
// table and, while it runs, the simulator. Progress comes from polling with run_until, as the link
// and the pages change asynchronously.
const uint16_t fader_3 = param_id_of(kind_input, 2, input_fn::fader);
const uint16_t mute_3 = param_id_of(kind_input, 2, input_fn::mute);
// Channel indexes count from 0, so 4 is input 5. No test edits this fader in the program, so a new
// value in the table can only have come from the mixer.
const uint16_t fader_5 = param_id_of(kind_input, 4, input_fn::fader);
const QString offline_text = "Offline — values may be out of date";
const QString refused_text = "Mixer offline: the change was not made";

class offline_sim_test : public test::mixer_sim_fixture {
protected:
    param_table& table() { return session->app().table(); }
    offline_marking& marking() { return session->app().offline(); }
    // Finds the view at each call instead of keeping a pointer, as the tests move between pages.
    layer_view* layers() const { return layer_page::view(mixer_session::page(page_home_layer)); }
    channel_strip* strip_3() const { return layers()->strip_of(kind_input, 2); }

    // Polls until the badge is up, for at most wait_ms. The layer may not exist yet, hence the
    // null check first; the text is compared too, so a layer showing something else does not
    // count.
    bool marked_offline() {
        return mixer_session::run_until(
            [&] {
                offline_layer* layer = offline_layer_get();
                return layer != nullptr && layer->isVisible() && layer->text() == offline_text;
            },
            wait_ms);
    }
    // Ids whose value differs between the program and the simulator. The
    // player words 2286 ... 2289 are answered per client ("get" shows the
    // mixer's own), so they are left to the checksum below.
    std::vector<int> table_differences() {
        // Returns the ids rather than a count, so a failed comparison with the empty vector prints
        // which parameters differ.
        std::vector<int> out;
        for (int id = 0; id < param_count; ++id) {
            const bool per_client = id >= id_player_client_first && id < id_player_client_first + 4;
            if (!per_client &&
                session->sim_value(id) != table().param_get(static_cast<uint16_t>(id)))
                out.push_back(id);
        }
        return out;
    }
};

// One attempt to change something while offline. The id names the parameter the gesture would
// change, which is the one checked before and after.
struct refused_edit {
    const char* name;
    uint16_t id;
    // Acts on input 3's strip of the layer page, or on the window.
    std::function<void(channel_strip*, QWidget*)> act;
};

TEST_F(offline_sim_test, lost_link_marks_pages_refuses_edits_and_resyncs_before_unmarking) {
    start({"--meters", "0"});
    mixer_session::click(bar()->tab(nav_tab_layer1));
    test::settle();
    // One step in the history, made while online, for the undo case below.
    fader* f = strip_3()->fader_control();
    const QPoint knob = f->knob_rect().center();
    mixer_session::drag(f, knob, knob + QPoint(0, -60));
    // Waits until the simulator holds the dragged value, so that stopping it below does not fall
    // in the middle of this write.
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return session->sim_value(fader_3) == table().param_get(fader_3); }, wait_ms));

    session->sim_stop();
    ASSERT_TRUE(marked_offline());
    // One layer over the page area: the navigation bar stays clear.
    offline_layer* layer = offline_layer_get();
    // The layer's geometry is in its parent's coordinates, so the switcher's origin is mapped into
    // them before the two are compared.
    EXPECT_EQ(layer->geometry(),
              QRect(ui_root_switcher()->mapTo(layer->parentWidget(), QPoint(0, 0)),
                    ui_root_switcher()->size()));
    EXPECT_GE(layer->geometry().top(), nav_bar_height);

    const std::vector<refused_edit> edits = {
        {"fader drag", fader_3,
         [](channel_strip* strip, QWidget*) {
             fader* fd = strip->fader_control();
             const QPoint k = fd->knob_rect().center();
             mixer_session::drag(fd, k, k + QPoint(0, 80));
         }},
        {"mute click", mute_3,
         [](channel_strip* strip, QWidget*) { mixer_session::click(strip->mute_button()); }},
        {"undo key", fader_3,
         [](channel_strip*, QWidget* window) {
             // Sent to the window and not to a widget, as undo is a shortcut. It would take back
             // the online drag, so it aims at the same fader.
             QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
         }},
    };
    for (const refused_edit& e : edits) {
        SCOPED_TRACE(e.name);
        // Removes the message of the case before; otherwise it could satisfy the check for this
        // one.
        toast_hide();
        const uint16_t before = table().param_get(e.id);
        e.act(strip_3(), &session->window());
        EXPECT_TRUE(toast_shows(refused_text));
        EXPECT_EQ(table().param_get(e.id), before);
        // An unchanged value is not enough: the id must not be left marked for writing either.
        EXPECT_FALSE(table().write_set().test(e.id));
    }
    // The refused fader shows the table's value again.
    EXPECT_EQ(f->value(), fader_tenths(table().param_get(fader_3)));

    // The mixer comes back with its own table, which the program must take.
    ASSERT_TRUE(session->sim_restart());
    // Makes the simulator's table differ from the program's in a known place. Without this, a
    // resync that never took over the values could go unnoticed here.
    ASSERT_EQ(session->sim_command("set " + std::to_string(fader_5) + " 777").substr(0, 2), "ok");
    std::vector<int> figures;
    bool unmarked_early = false;
    bool spinner_too = false; // one progress indicator: the badge's figure
    // Connected before the waits below, so the figures are recorded from the start of the read.
    // Each signal also samples the screen: the layer must still exist while read is below total,
    // and no loading overlay may be up.
    QObject::connect(&marking(), &offline_marking::progress, [&](int read, int total) {
        figures.push_back(read);
        if (read < total && offline_layer_get() == nullptr) unmarked_early = true;
        if (loading_overlay() != nullptr) spinner_too = true;
    });
    // Waits for resyncing before online, so the test fails if the marking goes straight from
    // offline to online without reading again.
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return marking().current() == offline_marking::phase::resyncing; }, wait_ms));
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return marking().current() == offline_marking::phase::online; }, wait_ms));
    EXPECT_EQ(offline_layer_get(), nullptr);
    EXPECT_TRUE(session->app().engine().table_loaded());
    EXPECT_FALSE(unmarked_early);
    EXPECT_FALSE(spinner_too);
    // Must stop the test when it fails, because back() on an empty vector is undefined.
    ASSERT_FALSE(figures.empty());
    EXPECT_EQ(figures.back(), param_count);
    // A jump from 0 straight to the total would pass the check above, so at least one figure in
    // between is required.
    EXPECT_TRUE(std::any_of(figures.begin(), figures.end(), [](int n) {
        return n > 0 && n < param_count;
    })) << "the figure never stood between 0 and the total";

    EXPECT_EQ(ui_current_page_id(), page_home_layer);
    EXPECT_EQ(table().param_get(fader_5), 777);
    // The comparison by id skips the four player words; sim_agrees covers the table as a whole.
    EXPECT_EQ(table_differences(), std::vector<int>{});
    EXPECT_TRUE(sim_agrees(table()));
    // Nothing of the refused edits reached the mixer that came back.
    const std::string writes = sim("writes");
    // The colon and the equals sign enclose the id, so that 12 would not be found inside 112. The
    // drag made online wrote this fader too, so the check relies on the list starting afresh with
    // the restarted simulator.
    EXPECT_EQ(writes.find(":" + std::to_string(fader_3) + "="), std::string::npos) << writes;
    EXPECT_EQ(writes.find(":" + std::to_string(mute_3) + "="), std::string::npos) << writes;

    // Edits go through again.
    mixer_session::click(strip_3()->mute_button());
    // Read from the program right after the click, then awaited on the simulator, which gets the
    // change over the link.
    const uint16_t muted = table().param_get(mute_3);
    EXPECT_TRUE(
        mixer_session::run_until([&] { return session->sim_value(mute_3) == muted; }, wait_ms));
}

// One control: act performs the gesture, and shows_stored tells whether the widget agrees with the
// table again. The second is a function because it is polled until the control has fallen back.
struct control_case {
    const char* name;
    std::function<void()> act;
    std::function<bool()> shows_stored;
};

// Offline, every kind of control the user works on the pages falls back to
// the value the table keeps once the refused change is over, whatever its
// page showed of the attempt meanwhile.
TEST_F(offline_sim_test, every_control_shows_the_stored_value_after_a_refused_change) {
    start({"--meters", "0"});
    // Opened while the link is still up, so the page is filled with the mixer's values before they
    // go stale.
    open_input(2);
    session->sim_stop();
    ASSERT_TRUE(marked_offline());
    const param_table& t = table();
    const auto in_3 = [](int f) { return param_id_of(kind_input, 2, f); };
    const auto stored_on = [&](int f) { return t.param_get(in_3(f)) != 0; };
    // These helpers are lambdas because the cases open pages as they go; a pointer taken here
    // would be too early.
    const auto charts = [&] {
        return charts_page::view(input()->overlay()->switcher()->current_page);
    };
    const auto efx = [] { return efx_page::view(mixer_session::page(page_efx)); };
    // Filled by act and compared by shows_stored, as is track_text: the text seen just before the
    // attempt stands for the stored state.
    std::string program_title;
    const auto player = [] { return page_of<player_view>::view(mixer_session::page(page_player)); };
    QString track_text;
    // The order matters, as a case may work on the page an earlier one left open. The 48V, fader
    // and pan cases need the layer page opened for MUTE; the EQ bypass, marker and switch cases
    // need the input page opened for the gain tile.
    const control_case cases[] = {
        {"button (MUTE)",
         [&] {
             // The mute word is inverted: 0 means muted, so the check negates it. The EQ bypass
             // case does the same with eq_on, while 48V compares directly.
             mixer_session::click(bar()->tab(nav_tab_layer1));
             mixer_session::click(strip_3()->mute_button());
         },
         [&] { return strip_3()->mute_on() == !stored_on(input_fn::mute); }},
        {"toggle button (48V)", [&] { mixer_session::click(strip_3()->phantom_button()); },
         [&] { return strip_3()->phantom_on() == stored_on(input_fn::phantom); }},
        {"fader",
         [&] {
             fader* f = strip_3()->fader_control();
             const QPoint k = f->knob_rect().center();
             mixer_session::drag(f, k, k + QPoint(0, -80));
         },
         [&] { return strip_3()->fader_control()->value() == fader_tenths(t.param_get(fader_3)); }},
        {"pan slider",
         [&] {
             pan_slider* p = strip_3()->pan_control();
             mixer_session::drag(p, p->rect().center(), p->rect().center() + QPoint(30, 0));
         },
         [&] {
             // The strip shows whole steps, cut toward zero: -3.7 would be -3, where rounding down
             // would give -4.
             const double pan = value_from_raw(vt_balance, t.param_get(in_3(input_fn::balance)));
             return strip_3()->pan() == static_cast<int>(std::trunc(pan));
         }},
        {"tile stepped with +",
         [&] {
             open_input(2);
             // The adjuster acts on the selected tile, so the tile is clicked before plus.
             mixer_session::click(input()->gain_tile());
             mixer_session::click(input()->adjuster()->plus());
         },
         [&] {
             return input()->gain_tile()->value() == param_text(t, in_3(input_fn::preamp_gain));
         }},
        {"checkable button (EQ bypass)", [&] { mixer_session::click(input()->bypass_button()); },
         [&] { return input()->bypass_button()->isChecked() == !stored_on(input_fn::eq_on); }},
        {"marker dragged on the graph",
         [&] {
             eq_graph* g = input()->graph();
             // Band index 1 is the second band. The drag goes right and up, but the check reads
             // the gain alone.
             const QPoint from = g->marker_center(g->band(1));
             mixer_session::drag(g, from, from + QPoint(60, -40));
         },
         [&] {
             const uint16_t gain = in_3(eq_band_fn(input_fn::band_first, 1, band_gain));
             return eq_band_gain(input()->graph()->band(1)) ==
                    value_from_raw(vt_eq_gain, t.param_get(gain));
         }},
        {"switch, and the graph it enables",
         [&] {
             // Opens the overlay first: charts() looks at the overlay's current page, which is the
             // dynamics page only after this click.
             mixer_session::click(input()->dynamics_button());
             mixer_session::click(charts()->gate_switch());
         },
         [&] {
             return charts()->gate_switch()->isChecked() == stored_on(input_fn::gate_on) &&
                    charts()->gate()->enabled() == stored_on(input_fn::gate_on);
         }},
        {"program picked in a popup",
         [&] {
             mixer_session::click(bar()->tab(nav_tab_layer3));
             mixer_session::click(layers()->strip_of(kind_effect, 0)->enter_button());
             // Taken before the popup is opened, while the tile still shows the program in use.
             program_title = efx()->effect_tile()->title();
             mixer_session::click(efx()->choose_label());
             mixer_session::click(efx()->program_popup()->entry(5));
             mixer_session::click(efx()->program_popup()->confirm_button());
         },
         [&] { return efx()->effect_tile()->title() == program_title; }},
        {"player command (next track)",
         [&] {
             mixer_session::click(bar()->tab(nav_tab_media));
             track_text = player()->browser()->now()->track_label()->text();
             mixer_session::click(player()->browser()->now()->next_button());
         },
         [&] { return player()->browser()->now()->track_label()->text() == track_text; }},
    };
    for (const control_case& c : cases) {
        SCOPED_TRACE(c.name);
        toast_hide();
        c.act();
        EXPECT_TRUE(toast_shows(refused_text));
        // Polled, because a control may show the attempted value for a while before it returns.
        EXPECT_TRUE(mixer_session::run_until(c.shows_stored, wait_ms));
    }
    // Checked once for the whole run, as the cases do not name their ids: none of the ten attempts
    // may leave a write waiting.
    EXPECT_TRUE(table().write_set().empty());
}

} // namespace
} // namespace vk
