// The output page of the program against a simulated mixer on loopback: aux
// outputs grouped in the popup follow the main fader on the mixer's table,
// a marker dragged on the main output's graph reaches the mixer, and a
// headphone level the mixer pushes shows the headphone popup.
#include <QLabel>

#include "app/application.h"
#include "mixer_sim_support.h"
#include "model/param_table.h"
#include "model/param_vocab.h"
#include "model/value_convert.h"
#include "model/value_text.h"
#include "pages/mixer/mixer_pages.h"
#include "pages/mixer/outlink_page.h"
#include "pages/mixer/output_page.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/kit/navigation.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/switcher_lookup.h"
#include "ui/shell/headphone_popup.h"
#include "ui/widgets/band_tab.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/eq_graph.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/label_button.h"

namespace vk {
namespace {

// Drives the running program through its widgets and compares the result with the values a
// simulated mixer holds. A test starts the session, opens the main output page or sends the
// simulator a command, and then acts by click or drag. Changes travel between two sides that run
// on their own, so results are polled with run_until up to wait_ms before anything is compared
// once. Expected values are read back from the program's table or graph after the action, which
// keeps the tests free of pixel-to-value arithmetic.
constexpr int main_output = output_fn::main_output;

// Id of function `f` on output `n`, zero-based, narrowed to the 16 bits in which these tests hand
// ids to the table and the simulator.
uint16_t out(int n, int f) {
    return static_cast<uint16_t>(param_id_of(kind_output, n, f));
}

class output_sim_test : public test::mixer_sim_fixture {
protected:
    output_view* output() const { return output_page::view(mixer_session::page(page_output)); }
    // Stays a void function because ASSERT_TRUE leaves by a plain return.
    void open_main() {
        ui_show_page(page_output, main_output);
        ASSERT_TRUE(mixer_session::run_until(
            [&] { return output() != nullptr && output()->isVisible(); }, wait_ms));
        // Laid out: a click in the middle of the group button reaches it.
        ASSERT_TRUE(mixer_session::run_until(
            [&] {
                // Being visible is not enough for a click by position, so this hit-tests the
                // centre of the button in window coordinates. childAt returns the innermost
                // widget, hence a child of the button counts as well.
                QWidget* b = output()->group_button();
                QWidget* at = b->window()->childAt(b->mapTo(b->window(), b->rect().center()));
                return at == b || b->isAncestorOf(at);
            },
            wait_ms));
    }
    bool sim_has(uint16_t id, int value) { return session->sim_value(id) == value; }
};

TEST_F(output_sim_test, grouped_aux_outputs_follow_the_main_fader_on_the_mixer) {
    start({"--meters", "0"});
    open_main();
    mixer_session::click(output()->group_button());
    overlay_switcher* sw = output()->overlay();
    ASSERT_EQ(sw->current_id(), page_outlink);
    auto* popup = outlink_page::view(view_switcher_page(sw->switcher(), page_outlink));
    // Buttons 0 and 2 set bits 0 and 2 of the follow word: 1 + 4 = 5, the value awaited below.
    mixer_session::click(popup->output_button(0));
    mixer_session::click(popup->output_button(2));
    ASSERT_TRUE(mixer_session::run_until([&] { return sim_has(id_main_follow, 5); }, wait_ms));
    mixer_session::click(popup->close_button());
    ASSERT_FALSE(sw->shown());

    // Output index 1 is left out of the group; its level before the drag shows later that it did
    // not move along.
    const int aux2_before = session->sim_value(out(1, output_fn::fader));
    fader* f = output()->strip()->fader_control();
    const QPoint knob = f->knob_rect().center();
    mixer_session::drag(f, knob, knob + QPoint(0, 80));
    const param_table& table = session->app().table();
    // Read after the drag: the raw level the program settled on is what the main output and both
    // grouped ones must reach on the mixer.
    const uint16_t main_raw = table.param_get(id_main_level);
    ASSERT_NE(session->sim_value(id_main_level), -1);
    ASSERT_TRUE(mixer_session::run_until(
        [&] {
            return sim_has(id_main_level, main_raw) &&
                   sim_has(out(0, output_fn::fader), main_raw) &&
                   sim_has(out(2, output_fn::fader), main_raw);
        },
        wait_ms));
    EXPECT_EQ(session->sim_value(out(1, output_fn::fader)), aux2_before);
    EXPECT_EQ(table.param_get(out(0, output_fn::fader)), main_raw);
}

TEST_F(output_sim_test, a_marker_dragged_on_the_main_graph_reaches_the_mixer) {
    start({"--meters", "0"});
    open_main();
    eq_graph* graph = output()->graph();
    graph->flush();
    eq_band* band = graph->band(5); // band "6"
    const QPoint from = graph->marker_center(band);
    mixer_session::drag(graph, from, from + QPoint(-50, 30));
    // Taken from the band after the drag, so the test asks that graph and mixer agree, whatever
    // value 50 pixels left and 30 down amount to.
    const int freq_raw = value_to_raw(vt_eq_freq, eq_band_freq(band));
    const int gain_raw = value_to_raw(vt_eq_gain, eq_band_gain(band));
    const uint16_t freq = out(main_output, eq_band_fn(output_fn::band_first, 5, band_freq));
    const uint16_t gain = out(main_output, eq_band_fn(output_fn::band_first, 5, band_gain));
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return sim_has(freq, freq_raw) && sim_has(gain, gain_raw); }, wait_ms));
    // Dragging a marker also selects the tab of its band, counted with the same zero-based 5 as
    // the graph.
    EXPECT_EQ(output()->selection().selected(), output()->tab(eq_editor::first_band_tab + 5));
}

TEST_F(output_sim_test, a_headphone_level_pushed_by_the_mixer_shows_the_popup) {
    start({"--meters", "0"});
    // "ok" is just the reply to the command; the popup follows later and is polled for.
    ASSERT_EQ(session->sim_command("push " + std::to_string(id_headphone_level) + " 1100"), "ok");
    ASSERT_TRUE(mixer_session::run_until(
        [&] {
            // Fetched anew in each round, as the pointer may still be null in the first ones.
            headphone_popup* p = mixer_headphone_popup();
            return p != nullptr && p->isVisible();
        },
        wait_ms));
    EXPECT_TRUE(mixer_headphone_popup()->label()->text().contains(
        QString::fromStdString(param_text(session->app().table(), id_headphone_level))));
}

} // namespace
} // namespace vk
