// The dynamics overlays over the real engine: `charts` inside the input
// page (its switches and curves following the mixer, the drags' writes, the
// reversed ratio steps, the channel filter, value entry, closing) and
// `outcomp` over a test widget standing in for the output page.
#include "mixer_page_support.h"
#include "model/value_convert.h"
#include "model/value_step.h"
#include "model/value_text.h"
#include "pages/mixer/dynamics_page.h"
#include "pages/mixer/input_page.h"
#include "ui/base/edit_icon.h"
#include "ui/base/text_entry.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/widgets/adjust_column.h"
#include "ui/widgets/comp_graph.h"
#include "ui/widgets/gate_graph.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/toggle_switch.h"
#include "ui/widgets/value_cell.h"

namespace vk {
namespace {

// Each test pushes raw words into the mixer table, opens an overlay, works its tiles, switches and
// graphs with mouse clicks and drags, and compares three things: the widgets, the table and the
// frames the fake port recorded. The input tests reach the overlay through input 3's page, so page
// changes and encoder turns travel through that page. The output tests host the overlay themselves
// and hand changes on by hand after each push. Values changed in the table go out only once step()
// runs, so tests that read frames clear the port first, act, step, and then decode what was sent.
uint16_t in(int n, int f) {
    return static_cast<uint16_t>(param_id_of(kind_input, n, f));
}

uint16_t out(int n, int f) {
    return static_cast<uint16_t>(param_id_of(kind_output, n, f));
}

class dynamics_test : public test::mixer_page_test {
protected:
    // Looked up afresh on each call, so a test need not keep a page pointer across page changes.
    input_view* input() const { return input_page::view(page_widget(page_input)); }
    // Input n's page with its dynamics overlay shown.
    charts_view* open_charts(int n) {
        // The page must be shown and settled before its button can take a real click, and the
        // overlay settled before its current page is read.
        ui_show_page(page_input, n);
        test::settle();
        test::click(input()->dynamics_button());
        test::settle();
        return charts_page::view(input()->overlay()->switcher()->current_page);
    }
    // Values of every write frame sent, in order.
    std::vector<std::pair<uint16_t, uint16_t>> writes() const {
        // Keeps only frames whose third byte is 3. From offset 3 on, each write takes four bytes,
        // id then value, both high byte first, and the last two bytes of the frame are left out. A
        // 9-byte frame gives one pair, a 13-byte frame two.
        std::vector<std::pair<uint16_t, uint16_t>> sent;
        for (const vk_test::bytes& f : port->sent) {
            if (f[2] != 3) continue;
            for (size_t i = 3; i + 3 < f.size() - 2; i += 4)
                sent.emplace_back(static_cast<uint16_t>(f[i] << 8 | f[i + 1]),
                                  static_cast<uint16_t>(f[i + 2] << 8 | f[i + 3]));
        }
        return sent;
    }
    // Where `id` was written first among `w`, or -1.
    static int first_write(const std::vector<std::pair<uint16_t, uint16_t>>& w, uint16_t id) {
        for (size_t i = 0; i < w.size(); ++i)
            if (w[i].first == id) return static_cast<int>(i);
        // Callers compare the result with 0, since index 0 is a valid hit.
        return -1;
    }
    void plus(dynamics_view* v) { test::click(v->adjuster()->plus()); }
    void minus(dynamics_view* v) { test::click(v->adjuster()->minus()); }
};

TEST_F(dynamics_test, update_shows_the_table_and_asks_for_the_unseen_ids) {
    // Pushed before the overlay opens, so the values checked below come from what the table
    // already holds and not from a later change.
    push({{in(3, input_fn::gate_on), 1},
          {in(3, input_fn::gate_threshold), 50},
          {in(3, input_fn::limiter_on), 0},
          {in(3, input_fn::limiter_threshold), 0x8000 | 300},
          {in(3, input_fn::limiter_ratio), 40},
          {in(3, input_fn::limiter_attack), 250},
          {in(3, input_fn::limiter_release), 1200}});
    charts_view* v = open_charts(3);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->channel(), 3);
    // Mixes ids pushed above with two that were not, limiter_spare and limiter_gain; opening the
    // overlay must request them all the same.
    const int asked[] = {
        input_fn::gate_on,           input_fn::gate_threshold, input_fn::limiter_on,
        input_fn::limiter_ratio,     input_fn::limiter_attack, input_fn::limiter_release,
        input_fn::limiter_threshold, input_fn::limiter_spare,  input_fn::limiter_gain};
    for (int f : asked)
        EXPECT_TRUE(requested(in(3, f))) << f;
    EXPECT_TRUE(v->gate_switch()->isChecked());
    EXPECT_TRUE(v->gate()->enabled());
    // The gate threshold is stored as a positive count of whole dB below zero, so raw 50 is drawn
    // at -50.
    EXPECT_FLOAT_EQ(v->gate()->level(), -50);
    EXPECT_EQ(v->gate_threshold_tile()->value(),
              param_text(table, in(3, input_fn::gate_threshold)));
    // The limiter is off while the gate is on, so a mix-up of the two switches or graphs would
    // show here.
    EXPECT_FALSE(v->limiter_switch()->isChecked());
    EXPECT_FALSE(v->curve()->enabled());
    // The top bit of a limiter threshold is its sign and the rest counts tenths: 0x8000 | 300
    // reads as -30. The ratio is in tenths too, so 40 reads as 4. A greyed curve still takes both
    // values.
    EXPECT_DOUBLE_EQ(v->curve()->threshold(), -30);
    EXPECT_DOUBLE_EQ(v->curve()->ratio(), 4);
    EXPECT_EQ(v->ratio_tile()->value(), value_text(vt_ratio, 40));
    EXPECT_EQ(v->attack_tile()->value(), value_text(vt_attack, 250));
    EXPECT_EQ(v->release_tile()->value(), value_text(vt_release, 1200));
    EXPECT_EQ(v->threshold_tile()->value(), value_text(vt_dyn_threshold, 0x8000 | 300));
}

TEST_F(dynamics_test, limiter_and_gate_switched_from_the_mixer_follow_and_grey_the_curves) {
    charts_view* v = open_charts(3);
    // Goes through on and off twice, so a widget that follows only the first change in a direction
    // fails in the second round.
    for (const uint16_t on : {1, 0, 1, 0}) {
        SCOPED_TRACE(on);
        push({{in(3, input_fn::limiter_on), on}, {in(3, input_fn::gate_on), on}});
        EXPECT_EQ(v->limiter_switch()->isChecked(), on != 0);
        EXPECT_EQ(v->curve()->enabled(), on != 0);
        EXPECT_EQ(v->gate_switch()->isChecked(), on != 0);
        EXPECT_EQ(v->gate()->enabled(), on != 0);
    }
}

TEST_F(dynamics_test, switches_write_their_words_and_set_the_curves) {
    push({{in(3, input_fn::limiter_on), 1}, {in(3, input_fn::gate_on), 0}});
    charts_view* v = open_charts(3);
    // Drops the frames sent while the overlay opened, so that only the two clicks can account for
    // the writes found below.
    port->sent.clear();
    test::click(v->limiter_switch());
    test::click(v->gate_switch());
    step();
    // The limiter starts on and the gate off, so one click each must send 0 for the first and 1
    // for the second. Only presence is checked, not order or repeats.
    const auto w = writes();
    EXPECT_NE(
        std::find(w.begin(), w.end(), std::make_pair(in(3, input_fn::limiter_on), uint16_t{0})),
        w.end());
    EXPECT_NE(std::find(w.begin(), w.end(), std::make_pair(in(3, input_fn::gate_on), uint16_t{1})),
              w.end());
    EXPECT_FALSE(v->curve()->enabled());
    EXPECT_TRUE(v->gate()->enabled());
}

TEST_F(dynamics_test, dragging_the_transfer_curve_writes_threshold_then_ratio) {
    push({{in(3, input_fn::limiter_on), 1}});
    charts_view* v = open_charts(3);
    comp_graph* g = v->curve();
    const double before = g->threshold();
    // Emptied after opening, so the count of four below covers the drag alone.
    observer.page_changes.clear();
    port->sent.clear();
    const QPoint knee = g->knee();
    // Both moves are horizontal and measured from the original knee, which gives two separate
    // steps of 30 pixels to the left.
    test::drag(g, knee, {knee + QPoint(-30, 0), knee + QPoint(-60, 0)});
    step();
    // Two writes per move, the threshold first.
    const uint16_t threshold = in(3, input_fn::limiter_threshold);
    const uint16_t ratio = in(3, input_fn::limiter_ratio);
    // The order is read from the change notifications because frames cannot prove it: the writes
    // of one tick are sent together in order of id.
    const std::vector<std::pair<uint16_t, uint16_t>>& heard = observer.page_changes;
    ASSERT_EQ(heard.size(), 4u);
    // Even entries hold the threshold and odd ones the ratio. The size asserted above keeps
    // heard[i + 1] within the list.
    for (size_t i = 0; i < heard.size(); i += 2) {
        EXPECT_EQ(heard[i].first, threshold);
        EXPECT_EQ(heard[i + 1].first, ratio);
    }
    // The table must hold exactly what the curve's own position converts to, so the drawing and
    // the mixer cannot drift apart through different rounding.
    EXPECT_EQ(table.param_get(threshold), value_to_raw(vt_dyn_threshold, g->threshold()));
    EXPECT_EQ(table.param_get(ratio), value_to_raw(vt_ratio, g->ratio()));
    // Dragging left means a lower threshold.
    EXPECT_LT(g->threshold(), before);
    EXPECT_EQ(v->threshold_tile()->value(), param_text(table, threshold));
    // Both reach the mixer.
    const auto w = writes();
    EXPECT_GE(first_write(w, threshold), 0);
    EXPECT_GE(first_write(w, ratio), 0);
}

TEST_F(dynamics_test, dragging_the_gate_writes_its_level_and_keeps_the_shown_times) {
    push({{in(3, input_fn::gate_on), 1}, {in(3, input_fn::gate_threshold), 60}});
    charts_view* v = open_charts(3);
    gate_graph* g = v->gate();
    const QPoint rise = g->rise_end();
    // Moves right and up at once; y grows downwards, hence the minus. The upward part should raise
    // the level, while the 40 pixels sideways must leave the times alone.
    test::drag(g, rise, {rise + QPoint(40, -g->plot().height() / 6)});
    // The three times are fixed display values, so they must still equal their constants although
    // the handle was also pulled sideways.
    EXPECT_DOUBLE_EQ(g->attack(), dynamics_view::gate_attack_shown);
    EXPECT_DOUBLE_EQ(g->hold(), dynamics_view::gate_hold_shown);
    EXPECT_DOUBLE_EQ(g->release(), dynamics_view::gate_release_shown);
    const uint16_t level = table.param_get(in(3, input_fn::gate_threshold));
    EXPECT_LT(level, 60); // higher than -60 dB
    // The graph shows the stored whole dB value, not the finer position of the mouse: a raw level
    // of 45 would have to read as exactly -45.
    EXPECT_FLOAT_EQ(g->level(), -static_cast<float>(level));
    EXPECT_EQ(v->gate_threshold_tile()->value(),
              param_text(table, in(3, input_fn::gate_threshold)));
}

TEST_F(dynamics_test, plus_and_minus_step_the_ratio_the_other_way) {
    const uint16_t ratio = in(3, input_fn::limiter_ratio);
    const uint16_t threshold = in(3, input_fn::limiter_threshold);
    // Both values start inside their ranges, which leaves room for a step either way.
    push({{ratio, 40}, {threshold, 0x8000 | 100}});
    charts_view* v = open_charts(3);
    // For the ratio, plus passes -1 and minus +1; for the threshold the signs match the buttons.
    // The threshold rows prove that the reversal belongs to the ratio alone.
    const struct {
        value_cell* tile;
        uint16_t id;
        bool plus;
        int delta; // what param_adjust gets
    } cases[] = {{v->ratio_tile(), ratio, true, -1},
                 {v->ratio_tile(), ratio, false, +1},
                 {v->threshold_tile(), threshold, true, +1},
                 {v->threshold_tile(), threshold, false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.plus);
        // Plus and minus act on the selected tile, so each case has to select its own first.
        test::click(c.tile);
        // Read anew each round, as the cases share one table and start from what the previous case
        // left.
        const uint16_t before = table.param_get(c.id);
        const int expected = value_step_raw(param_type(c.id), before, c.delta, 0, 0);
        if (c.plus)
            plus(v);
        else
            minus(v);
        EXPECT_EQ(table.param_get(c.id), expected);
        // Without this, a step that stuck at the end of the range would satisfy the check above
        // without changing anything.
        EXPECT_NE(expected, before);
    }
    // The encoder the same way.
    test::click(v->ratio_tile());
    const uint16_t before = table.param_get(ratio);
    // Turned through the input page, which has to pass the encoder on to the overlay it is
    // showing. A turn of +1 must lower the ratio by one step.
    input()->encoder(0, 1);
    EXPECT_EQ(table.param_get(ratio), value_step_raw(vt_ratio, before, -1, 0, 0));
}

TEST_F(dynamics_test, nothing_selected_plus_minus_and_encoder_do_nothing) {
    charts_view* v = open_charts(3);
    // Selects a tile first, so there is a selection for the reopening to clear.
    test::click(v->ratio_tile());
    input()->overlay()->close();
    test::click(input()->dynamics_button()); // shown again: the selection is cleared
    EXPECT_EQ(v->selection().selected(), nullptr);
    // Cleared after the second opening. The step() below then gives a wrongly queued write the
    // chance to go out and be seen.
    port->sent.clear();
    plus(v);
    minus(v);
    input()->encoder(0, 1);
    step();
    EXPECT_TRUE(writes().empty());
}

TEST_F(dynamics_test, a_change_for_another_input_does_nothing) {
    // Raw 100 has no sign bit, so input 3 stands at +10, far from the -50 that is pushed for input
    // 4 below.
    push({{in(3, input_fn::limiter_threshold), 100}, {in(3, input_fn::limiter_on), 1}});
    charts_view* v = open_charts(3);
    const std::string shown = v->threshold_tile()->value();
    const QPoint knee = v->curve()->knee();
    push({{in(4, input_fn::limiter_threshold), 0x8000 | 500},
          {in(4, input_fn::limiter_on), 0},
          {in(4, input_fn::gate_threshold), 90}});
    // A leak from input 4 would show as a new tile text, a moved knee or a greyed curve, so all of
    // these are compared.
    EXPECT_EQ(v->threshold_tile()->value(), shown);
    EXPECT_EQ(v->curve()->knee(), knee);
    EXPECT_TRUE(v->curve()->enabled());
    EXPECT_DOUBLE_EQ(v->curve()->threshold(), 10);
}

TEST_F(dynamics_test, a_typed_value_is_written_and_unreadable_text_is_not) {
    charts_view* v = open_charts(3);
    // The edit icon is shared and reached through a global accessor; selecting a tile brings it up
    // for that tile.
    test::click(v->attack_tile());
    ASSERT_NE(edit_icon_widget(), nullptr);
    ASSERT_TRUE(edit_icon_widget()->isVisible());
    test::click(edit_icon_widget());
    ASSERT_TRUE(text_entry_is_open());
    test::type_and_enter(text_entry_box(), QStringLiteral("35"));
    // The typed number is in the tile's display unit and goes through the attack conversion before
    // it is stored.
    EXPECT_EQ(table.param_get(in(3, input_fn::limiter_attack)), value_to_raw(vt_attack, 35));
    const uint16_t before = table.param_get(in(3, input_fn::limiter_attack));
    // No tile is clicked again: the selection and its icon must outlive a finished entry.
    test::click(edit_icon_widget());
    ASSERT_TRUE(text_entry_is_open());
    test::type_and_enter(text_entry_box(), QStringLiteral("fast"));
    EXPECT_EQ(table.param_get(in(3, input_fn::limiter_attack)), before);
}

TEST_F(dynamics_test, close_hides_the_overlay_and_clears_the_selection) {
    charts_view* v = open_charts(3);
    test::click(v->release_tile());
    ASSERT_NE(v->selection().selected(), nullptr);
    test::click(v->close_button());
    EXPECT_FALSE(input()->overlay()->shown());
    EXPECT_EQ(v->selection().selected(), nullptr);
}

// outcomp has no output page yet: a test widget in a bare switcher (which
// carries the registry) hosts it, and the test passes changes on as the
// output page will.
class outcomp_test : public dynamics_test {
protected:
    // The base fixture runs first because the surface and the registry used here come from it.
    // host is a child of holder, so Qt deletes it along with holder, and the pointers kept in the
    // fixture need no cleanup of their own.
    void SetUp() override {
        dynamics_test::SetUp();
        holder = view_switcher_create(surface.get(), {}, registry);
        holder->setGeometry(0, 0, 1280, 720);
        host = new QWidget(holder);
        host->setGeometry(holder->rect());
        overlay = new overlay_switcher(host, {page_outcomp});
        holder->show();
        host->show();
        overlay->show_page(page_outcomp, 2);
        test::settle();
    }
    outcomp_view* view() const { return outcomp_page::view(overlay->switcher()->current_page); }
    // Takes the value from the table, so it must follow the push that stored it. Called earlier,
    // it would hand the overlay the old value.
    void pass_on(uint16_t id) {
        overlay->forward([&](page_view& v) { v.param_changed(id, table.param_get(id), true); });
    }
    view_switcher* holder = nullptr;
    QWidget* host = nullptr;
    overlay_switcher* overlay = nullptr;
};

TEST_F(outcomp_test, shows_output_n_greys_when_off_and_steps_the_ratio_the_other_way) {
    outcomp_view* v = view();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->channel(), 2);
    // The output overlay has no gate, so the accessor returns null and shared code must check it
    // before use.
    EXPECT_EQ(v->gate(), nullptr);
    // Relies on the limiter ids being consecutive from limiter_on to limiter_gain.
    for (int f = output_fn::limiter_on; f <= output_fn::limiter_gain; ++f)
        EXPECT_TRUE(requested(out(2, f))) << f;

    push({{out(2, output_fn::limiter_on), 0}, {out(2, output_fn::limiter_ratio), 30}});
    // push() alone updates only the table here; the overlay hears of each id through these calls.
    pass_on(out(2, output_fn::limiter_on));
    pass_on(out(2, output_fn::limiter_ratio));
    EXPECT_FALSE(v->limiter_switch()->isChecked());
    EXPECT_FALSE(v->curve()->enabled());
    // Raw 30 is a ratio of 3, and it reaches the curve even though the limiter is off.
    EXPECT_DOUBLE_EQ(v->curve()->ratio(), 3);

    test::click(v->ratio_tile());
    plus(v);
    // Plus lowers the ratio on outputs as well: the expected value is raw 30 stepped by -1.
    EXPECT_EQ(table.param_get(out(2, output_fn::limiter_ratio)),
              value_step_raw(vt_ratio, 30, -1, 0, 0));
    test::click(v->close_button());
    EXPECT_FALSE(overlay->shown());
}

} // namespace
} // namespace vk
