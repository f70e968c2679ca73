// The input page of the program against a simulated mixer on loopback: opened
// from a layer strip, a band dragged on the graph reaches the mixer frequency
// first and gain second in one write frame, a change made on the mixer moves
// the graph and the tab, linking and unlinking a pair leave the mixer's table
// as the page promises, a name typed on the strip reaches the mixer, and a
// fader dragged while another client locks the mixer ends where the mixer is.
#include <QTest>

#include "app/application.h"
#include "mixer_sim_support.h"
#include "model/param_table.h"
#include "model/param_vocab.h"
#include "model/protocol_engine.h"
#include "model/value_convert.h"
#include "model/value_text.h"
#include "pages/mixer/input_page.h"
#include "pages/mixer/layer_page.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/base/text_entry.h"
#include "ui/kit/navigation.h"
#include "ui/shell/health_panel.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/band_tab.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/eq_graph.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/label_button.h"

namespace vk {
namespace {

uint16_t in(int n, int f) {
    return static_cast<uint16_t>(param_id_of(kind_input, n, f));
}

std::string set_command(int id, int value) {
    return "set " + std::to_string(id) + " " + std::to_string(value);
}

using test::received_write;

class input_sim_test : public test::mixer_sim_fixture {
protected:
    bool sim_has(uint16_t id, int value) { return session->sim_value(id) == value; }
};

TEST_F(input_sim_test, a_band_dragged_on_the_graph_reaches_the_mixer_frequency_then_gain) {
    start({"--meters", "0"});
    open_input(3);
    eq_graph* graph = input()->graph();
    graph->flush();
    eq_band* band = graph->band(1); // band "2"
    ASSERT_EQ(session->sim_command("writes clear"), "ok");
    const QPoint from = graph->marker_center(band);
    mixer_session::drag(graph, from, from + QPoint(60, -40));
    const param_table& table = session->app().table();
    const uint16_t freq = in(3, eq_band_fn(input_fn::band_first, 1, band_freq));
    const uint16_t gain = in(3, eq_band_fn(input_fn::band_first, 1, band_gain));
    const int freq_raw = value_to_raw(vt_eq_freq, eq_band_freq(band));
    const int gain_raw = value_to_raw(vt_eq_gain, eq_band_gain(band));
    EXPECT_EQ(table.param_get(freq), freq_raw);
    EXPECT_EQ(table.param_get(gain), gain_raw);
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return sim_has(freq, freq_raw) && sim_has(gain, gain_raw); }, wait_ms));

    // The final values came in one write frame, the frequency before the gain.
    const std::vector<received_write> writes = sim_writes();
    int freq_at = -1, gain_at = -1;
    for (size_t i = 0; i < writes.size(); ++i) {
        if (writes[i].id == freq && writes[i].value == freq_raw) freq_at = static_cast<int>(i);
        if (writes[i].id == gain && writes[i].value == gain_raw) gain_at = static_cast<int>(i);
    }
    ASSERT_GE(freq_at, 0);
    ASSERT_GE(gain_at, 0);
    EXPECT_LT(freq_at, gain_at);
    EXPECT_EQ(writes[static_cast<size_t>(freq_at)].frame,
              writes[static_cast<size_t>(gain_at)].frame);
    EXPECT_EQ(input()->selection().selected(), input()->tab(eq_editor::first_band_tab + 1));
}

TEST_F(input_sim_test, a_change_on_the_mixer_moves_the_graph_and_the_tab) {
    start({"--meters", "0"});
    open_input(3);
    const uint16_t freq = in(3, eq_band_fn(input_fn::band_first, 1, band_freq));
    const uint16_t gain = in(3, eq_band_fn(input_fn::band_first, 1, band_gain));
    ASSERT_EQ(session->sim_command("set " + std::to_string(freq) + " 2500 " + std::to_string(gain) +
                                   " 440"),
              "ok");
    const eq_band* band = input()->graph()->band(1);
    band_tab* tab = input()->tab(eq_editor::first_band_tab + 1);
    EXPECT_TRUE(mixer_session::run_until(
        [&] { return eq_band_freq(band) == 2500 && tab->line(1) == value_text(vt_eq_gain, 440); },
        wait_ms));
    EXPECT_DOUBLE_EQ(eq_band_gain(band), value_from_raw(vt_eq_gain, 440));
    EXPECT_EQ(tab->line(0), value_text(vt_eq_freq, 2500));
}

TEST_F(input_sim_test, linking_and_unlinking_a_pair_leave_the_mixers_table_as_expected) {
    // Input 3 set apart from input 2 in a few places, input 2 panned.
    const std::pair<int, int> own[] = {
        {input_fn::fader, 700},    {input_fn::preamp_gain, 30},
        {input_fn::phase, 1},      {input_fn::aux_send_first, 0x8000 | 900},
        {input_fn::hpf_freq, 120}, {input_fn::band_first + 2, 640},
        {input_fn::balance, 150}};
    std::vector<std::string> commands;
    for (const auto& [f, v] : own)
        commands.push_back(set_command(in(3, f), v));
    commands.push_back(set_command(in(2, input_fn::balance), 60));
    commands.push_back(set_command(id_input_links, 0));
    start({"--meters", "0"}, commands);
    open_input(3);
    const uint16_t bit = 1 << 1; // inputs 2 and 3

    mixer_session::click(input()->link_button());
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return (session->sim_value(id_input_links) & bit) != 0; }, wait_ms));
    EXPECT_TRUE(mixer_session::run_until(
        [&] {
            return sim_has(in(2, input_fn::balance), 0) && sim_has(in(3, input_fn::balance), 200);
        },
        wait_ms));
    for (int f = 0; f < input_fn::count; ++f) {
        if (f == input_fn::balance) continue;
        SCOPED_TRACE(f);
        EXPECT_EQ(session->sim_value(in(2, f)), session->sim_value(in(3, f)));
    }
    EXPECT_TRUE(input()->link_button()->isChecked());

    mixer_session::click(input()->link_button());
    EXPECT_TRUE(mixer_session::run_until(
        [&] {
            return (session->sim_value(id_input_links) & bit) == 0 &&
                   sim_has(in(2, input_fn::balance), 100) && sim_has(in(3, input_fn::balance), 100);
        },
        wait_ms));
    EXPECT_FALSE(input()->link_button()->isChecked());
}

TEST_F(input_sim_test, a_name_typed_on_the_strip_reaches_the_mixer) {
    start({"--meters", "0"});
    open_input(3);
    QLabel* name = input()->strip()->name_label();
    mixer_session::click(name);
    ASSERT_TRUE(text_entry_is_open());
    text_entry_box()->setText(QStringLiteral("Overhead R"));
    QTest::keyClick(text_entry_box(), Qt::Key_Return);
    const std::string slot = std::to_string(chan_strip(kind_input, 3));
    EXPECT_TRUE(mixer_session::run_until(
        [&] { return session->sim_command("chname " + slot) == "ok name=Overhead R"; }, wait_ms));
    EXPECT_EQ(name->text(), QStringLiteral("Overhead R"));
}

// Another client locks the mixer while the fader is held (the mixer tells
// no one at once): the drag still sends, the mixer answers every write with
// the value it keeps, and the screen takes that value and counts the
// refusals. What the mixer changes while locked is read again on unlock.
TEST_F(input_sim_test, a_fader_dragged_on_a_locked_mixer_ends_where_the_mixer_is) {
    const int n = 2;
    const uint16_t fader_id = in(n, input_fn::fader);
    const uint16_t kept = 750;    // -45.0 dB
    const uint16_t changed = 700; // -50.0 dB
    start({"--meters", "0"}, {set_command(fader_id, kept)});
    open_input(n);
    channel_strip* strip = input()->strip();
    ASSERT_TRUE(
        mixer_session::run_until([&] { return strip->readout()->text() == "-45.0dB"; }, wait_ms));

    fader* f = strip->fader_control();
    QWindow* window = f->window()->windowHandle();
    const QPoint knob = f->mapTo(f->window(), f->knob_rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, knob);
    ASSERT_EQ(sim("poke " + std::to_string(id_lock_state) + " 1"), "ok");
    ASSERT_EQ(session->sim_command("writes clear"), "ok");
    for (int step = 1; step <= 6; ++step)
        QTest::mouseMove(window, knob - QPoint(0, 12 * step));
    QTest::mouseRelease(window, Qt::LeftButton, {}, knob - QPoint(0, 72));
    const param_table& table = session->app().table();
    ASSERT_TRUE(mixer_session::run_until(
        [&] {
            return !sim_writes().empty() && table.param_get(fader_id) == kept &&
                   !table.write_set().test(fader_id);
        },
        wait_ms));
    EXPECT_EQ(session->sim_value(fader_id), kept);
    EXPECT_EQ(strip->readout()->text(), "-45.0dB");
    session->app().show_health_panel();
    ASSERT_NE(health_panel_open(), nullptr);
    EXPECT_NE(health_panel_open()->value_text(health_panel::row_refused), "0");
    delete health_panel_open();

    // The program hears of the lock at its next poll; meanwhile the mixer's
    // fader moves without a word to anyone.
    ASSERT_TRUE(
        mixer_session::run_until([&] { return session->app().engine().mixer_locked(); }, wait_ms));
    ASSERT_EQ(sim("poke " + std::to_string(fader_id) + " " + std::to_string(changed)), "ok");
    ASSERT_EQ(sim("lock off"), "ok");
    EXPECT_TRUE(
        mixer_session::run_until([&] { return strip->readout()->text() == "-50.0dB"; }, wait_ms));
    EXPECT_EQ(table.param_get(fader_id), changed);
}

} // namespace
} // namespace vk
