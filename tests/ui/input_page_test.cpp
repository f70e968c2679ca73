// The input page over the real engine: stereo strips and their partners,
// linking and unlinking a pair, the selection with its adjust paths (drag
// strip, "+"/"-", keys, value entry), long presses on the sends, the graph's
// drags, meters, names and +48V. What every channel page does alike is in
// channel_page_test.cpp.
#include "mixer_page_support.h"
#include "model/meter_slots.h"
#include "model/translation.h"
#include "model/value_convert.h"
#include "model/value_limits.h"
#include "model/value_text.h"
#include "pages/mixer/dynamics_page.h"
#include "pages/mixer/input_page.h"
#include "platform/input_map.h"
#include "ui/base/press_timing.h"
#include "ui/base/toast.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/widgets/adjust_column.h"
#include "ui/widgets/band_tab.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/drag_strip.h"
#include "ui/widgets/eq_graph.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/pan_slider.h"
#include "ui/widgets/value_cell.h"
#include "ui/widgets/widget_style.h"

namespace vk {
namespace {

uint16_t in(int n, int f) {
    return static_cast<uint16_t>(param_id_of(kind_input, n, f));
}

class input_page_test : public test::mixer_page_test {
protected:
    input_view* input() const { return input_page::view(page_widget(page_input)); }
    void show_input(int n) {
        ui_show_page(page_input, n);
        test::settle();
    }
    void tap_line(band_tab* tab, int line) {
        test::click_at(surface.get(), tab->line_area(line).center());
    }
    void plus() { test::click(input()->adjuster()->plus()); }
    void minus() { test::click(input()->adjuster()->minus()); }
    bool icon_shown() const {
        return edit_icon_widget() != nullptr && edit_icon_widget()->isVisible();
    }
    // Types into the selected field through its edit icon.
    void type_value(const QString& text) {
        ASSERT_TRUE(icon_shown());
        test::click(edit_icon_widget());
        ASSERT_TRUE(text_entry_is_open());
        test::type_and_enter(text_entry_box(), text);
    }
    void desktop_key(uint32_t key) { ui_notify_key(key | desktop_key_flag); }
};

// ---- stereo strips ----

struct stereo_case {
    int n;
    bool stereo;
    int right_from; // whose function 18 the main right tile shows
};

class input_stereo_test : public input_page_test,
                          public ::testing::WithParamInterface<stereo_case> {};

TEST_P(input_stereo_test, main_right_send_is_the_partners_on_a_stereo_strip) {
    const stereo_case c = GetParam();
    show_input(c.n);
    input_view* v = input();
    EXPECT_EQ(v->stereo(), c.stereo);
    EXPECT_EQ(v->gain_tile()->isHidden(), c.stereo);
    EXPECT_EQ(v->link_button()->isHidden(), c.stereo);
    EXPECT_EQ(is_transparent(v->strip()->phantom_button()), c.stereo);
    EXPECT_EQ(v->strip()->meter_layout(), c.stereo ? 1 : 0);
    EXPECT_TRUE(requested(in(c.right_from, input_fn::main_send_right)));

    push({{in(c.n, input_fn::main_send_right), 1000},
          {in(c.n + 1, input_fn::main_send_right), level_set_bit15(900)}});
    value_cell* right = v->send_tile(input_view::main_right_tile);
    const uint16_t shown = table.param_get(in(c.right_from, input_fn::main_send_right));
    EXPECT_EQ(right->value(), value_text(vt_send, shown));
    EXPECT_EQ(right->badge(), level_has_bit15(shown));

    test::click(right);
    plus();
    EXPECT_GT(table.param_get(in(c.right_from, input_fn::main_send_right)) & level_bits_mask,
              shown & level_bits_mask);
    const int other = c.right_from == c.n ? c.n + 1 : c.n;
    EXPECT_EQ(table.param_get(in(other, input_fn::main_send_right)),
              other == c.n ? 1000 : level_set_bit15(900));
}

INSTANTIATE_TEST_SUITE_P(inputs, input_stereo_test,
                         ::testing::Values(stereo_case{20, true, 21}, stereo_case{24, true, 25},
                                           stereo_case{3, false, 3}));

// ---- linking ----

TEST_F(input_page_test, linking_copies_this_channel_then_pans_the_pair_apart_then_links) {
    const int copied[] = {input_fn::fader,    input_fn::preamp_gain,
                          input_fn::phase,    input_fn::aux_send_first,
                          input_fn::hpf_type, input_fn::band_first + 1};
    push({{in(5, input_fn::fader), 900},
          {in(5, input_fn::preamp_gain), 30},
          {in(5, input_fn::phase), 0},
          {in(5, input_fn::aux_send_first), level_set_bit15(1000)},
          {in(5, input_fn::hpf_type), 0x14},
          {in(5, input_fn::band_first + 1), 250},
          {in(5, input_fn::balance), 130},
          {in(4, input_fn::balance), 60},
          {id_input_links, 0}});
    show_input(5);
    port->sent.clear();
    observer.nav_faders.clear();
    observer.page_changes.clear();
    test::click(input()->link_button());
    // The page hears each balance once, already at its new value, and then
    // the link.
    std::vector<std::pair<uint16_t, uint16_t>> heard;
    for (const auto& change : observer.page_changes)
        if (param_func(change.first) == input_fn::balance || change.first == id_input_links)
            heard.push_back(change);
    const std::vector<std::pair<uint16_t, uint16_t>> expected = {
        {in(4, input_fn::balance), 0}, {in(5, input_fn::balance), 200}, {id_input_links, 1 << 2}};
    EXPECT_EQ(heard, expected);
    step();
    std::map<uint16_t, uint16_t> sent = written();
    for (int f : copied) {
        SCOPED_TRACE(f);
        EXPECT_EQ(table.param_get(in(4, f)), table.param_get(in(5, f)));
        EXPECT_EQ(sent[in(4, f)], table.param_get(in(5, f)));
    }
    EXPECT_EQ(sent[in(4, input_fn::balance)], 0);
    EXPECT_EQ(sent[in(5, input_fn::balance)], 200);
    EXPECT_EQ(sent[id_input_links], 1 << 2);
    EXPECT_TRUE(input()->link_button()->isChecked());
    EXPECT_EQ(input()->link_button()->label()->text(),
              QString::asprintf(vk::tr("链接%d&%d"), 5, 6));
    EXPECT_NE(std::find(observer.nav_faders.begin(), observer.nav_faders.end(),
                        std::make_pair(int{kind_input}, 4)),
              observer.nav_faders.end());
}

TEST_F(input_page_test, unlinking_centres_both_balances) {
    push(
        {{id_input_links, 1 << 2}, {in(4, input_fn::balance), 0}, {in(5, input_fn::balance), 200}});
    show_input(4);
    ASSERT_TRUE(input()->link_button()->isChecked());
    test::click(input()->link_button());
    step();
    EXPECT_FALSE(table.chan_link_get(kind_input, 4));
    EXPECT_FALSE(input()->link_button()->isChecked());
    EXPECT_EQ(written()[id_input_links], 0);
    EXPECT_EQ(written()[in(4, input_fn::balance)], 100);
    EXPECT_EQ(written()[in(5, input_fn::balance)], 100);
    EXPECT_EQ(input()->balance_tile()->value(), "L = R");
}

// ---- selection and adjusting ----

struct selection_case {
    int tab; // -1: a tile
    int line;
    int function;
    int mode;
    bool entry;
};

class input_selection_test : public input_page_test,
                             public ::testing::WithParamInterface<selection_case> {};

TEST_P(input_selection_test, a_tab_line_selects_its_parameter) {
    const selection_case c = GetParam();
    show_input(1);
    band_tab* tab = input()->tab(c.tab);
    tap_line(tab, c.line);
    select_adjust& s = input()->selection();
    EXPECT_EQ(s.selected(), tab);
    EXPECT_TRUE(tab->isChecked());
    EXPECT_EQ(s.selected_id(), in(1, c.function));
    EXPECT_EQ(s.mode(), c.mode);
    EXPECT_EQ(s.drag_step(), param_step_rate(in(1, c.function)));
    EXPECT_EQ(input()->adjuster()->strip()->step(), s.drag_step());
    EXPECT_EQ(icon_shown(), c.entry);
}

INSTANTIATE_TEST_SUITE_P(
    lines, input_selection_test,
    ::testing::Values(selection_case{0, 0, input_fn::hpf_freq, adjust_value, true},
                      selection_case{0, 1, input_fn::hpf_type, adjust_value, false},
                      selection_case{0, 2, input_fn::hpf_type, adjust_slope_or_bit14, false},
                      selection_case{1, 0, input_fn::lpf_freq, adjust_value, true},
                      selection_case{1, 2, input_fn::lpf_type, adjust_slope_or_bit14, false},
                      selection_case{2, 0, input_fn::band_first + 1, adjust_value, true},
                      selection_case{3, 1, input_fn::band_first + 6, adjust_value, true},
                      selection_case{5, 2, input_fn::band_first + 15, adjust_value, true}));

TEST_F(input_page_test, slope_line_steps_the_slope_and_family_line_the_family) {
    push({{in(1, input_fn::hpf_type), 0x08}});
    show_input(1);
    tap_line(input()->tab(0), 2);
    plus();
    EXPECT_EQ(table.param_get(in(1, input_fn::hpf_type)), 0x14); // Butterworth 24 dB
    tap_line(input()->tab(0), 1);
    plus();
    EXPECT_EQ(table.param_get(in(1, input_fn::hpf_type)), 0x16); // Bessel 24 dB
    EXPECT_EQ(input()->tab(0)->line(2), "24dB");
}

struct drag_case {
    std::vector<int> moves; // fifths of a step upward per move event
    int net;                // the value's change
    int calls;              // adjust calls, one step each
};

class input_drag_strip_test : public input_page_test,
                              public ::testing::WithParamInterface<drag_case> {};

TEST_P(input_drag_strip_test, each_full_step_of_movement_is_one_adjust_call) {
    const drag_case c = GetParam();
    push({{in(2, input_fn::preamp_gain), 20}});
    show_input(2);
    test::click(input()->gain_tile());
    const int step = input()->selection().drag_step();
    ASSERT_EQ(step, param_step_rate(in(2, input_fn::preamp_gain)));
    drag_strip* strip = input()->adjuster()->strip();
    observer.page_changes.clear();
    QPoint p = strip->rect().center();
    test::press(strip, p);
    EXPECT_TRUE(strip->lit());
    for (int m : c.moves) {
        p.ry() -= m * step / 5; // the cases count in fifths of a step
        test::move_to(strip, p);
    }
    test::release(strip, p);
    EXPECT_FALSE(strip->lit());
    EXPECT_EQ(table.param_get(in(2, input_fn::preamp_gain)), 20 + c.net);
    int calls = 0;
    for (const auto& [id, value] : observer.page_changes)
        calls += id == in(2, input_fn::preamp_gain) ? 1 : 0;
    EXPECT_EQ(calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(moves, input_drag_strip_test,
                         ::testing::Values(drag_case{{5}, 1, 1}, drag_case{{5, 5}, 2, 2},
                                           drag_case{{15}, 3, 3}, drag_case{{-15}, -3, 3},
                                           drag_case{{4}, 0, 0}, drag_case{{4, 4}, 1, 1},
                                           drag_case{{-5, 5}, 0, 2}));

TEST_F(input_page_test, nothing_selected_nothing_adjusts) {
    push({{in(2, input_fn::preamp_gain), 20}});
    show_input(2);
    port->sent.clear();
    plus();
    minus();
    input()->encoder(0, 1);
    desktop_key(ui_key_up);
    drag_strip* strip = input()->adjuster()->strip();
    EXPECT_EQ(strip->step(), 0);
    test::drag(strip, strip->rect().center(), {strip->rect().center() - QPoint(0, 40)});
    step();
    EXPECT_TRUE(writes().empty());
}

TEST_F(input_page_test, plus_repeats_while_held_and_steps_once_on_a_short_click) {
    push({{in(2, input_fn::preamp_gain), 10}});
    show_input(2);
    test::click(input()->gain_tile());
    plus();
    EXPECT_EQ(table.param_get(in(2, input_fn::preamp_gain)), 11);
    label_button* b = input()->adjuster()->plus();
    test::press(b, b->rect().center());
    EXPECT_TRUE(wait_for([&] { return table.param_get(in(2, input_fn::preamp_gain)) >= 14; }));
    test::release(b, b->rect().center());
    const uint16_t after = table.param_get(in(2, input_fn::preamp_gain));
    step();
    // The release after repeats is no extra click.
    EXPECT_EQ(table.param_get(in(2, input_fn::preamp_gain)), after);
    minus();
    EXPECT_EQ(table.param_get(in(2, input_fn::preamp_gain)), after - 1);
}

TEST_F(input_page_test, phase_tile_has_no_entry_and_plus_minus_set_it) {
    push({{in(7, input_fn::phase), 1}});
    show_input(7);
    test::click(input()->phase_tile());
    EXPECT_FALSE(icon_shown());
    const std::pair<bool, uint16_t> steps[] = {
        {false, 0}, {false, 0}, {true, 1}, {true, 1}, {false, 0}};
    for (const auto& [up, value] : steps) {
        up ? plus() : minus();
        EXPECT_EQ(table.param_get(in(7, input_fn::phase)), value);
        EXPECT_EQ(input()->phase_tile()->value(), value_text(vt_phase, value));
    }
    desktop_key(ui_key_enter);
    EXPECT_FALSE(text_entry_is_open());
}

TEST_F(input_page_test, pan_slider_selects_the_balance_without_entry) {
    push({{in(3, input_fn::balance), 100}});
    show_input(3);
    pan_slider* pan = input()->strip()->pan_control();
    test::click_at(surface.get(),
                   pan->mapTo(surface.get(), QPoint(pan->width() / 2, pan->height() / 2)));
    EXPECT_EQ(input()->selection().selected(), pan);
    EXPECT_EQ(input()->selection().selected_id(), in(3, input_fn::balance));
    EXPECT_FALSE(icon_shown());
    const uint16_t before = table.param_get(in(3, input_fn::balance));
    input()->encoder(0, 1);
    EXPECT_EQ(table.param_get(in(3, input_fn::balance)), before + 1);
    EXPECT_EQ(input()->balance_tile()->value(), value_text(vt_balance, before + 1));
}

// ---- typed values ----

struct typed_case {
    const char* what;
    int tab; // -1: the tile `tile`
    int line;
    int tile; // 0 gain, 1 balance, 2 aux 1
    int function;
    uint16_t before;
    const char* text;
    int after; // -1: unchanged and nothing written
};

class input_typed_test : public input_page_test,
                         public ::testing::WithParamInterface<typed_case> {};

TEST_P(input_typed_test, typed_values_are_read_clamped_or_refused) {
    const typed_case c = GetParam();
    SCOPED_TRACE(c.what);
    const uint16_t target = in(8, c.function);
    push({{target, c.before}});
    show_input(8);
    if (c.tab >= 0) {
        tap_line(input()->tab(c.tab), c.line);
    } else {
        value_cell* tiles[] = {input()->gain_tile(), input()->balance_tile(),
                               input()->send_tile(0)};
        test::click(tiles[c.tile]);
    }
    port->sent.clear();
    toast_hide();
    type_value(QString::fromUtf8(c.text));
    step();
    if (c.after < 0) {
        EXPECT_EQ(table.param_get(target), c.before);
        EXPECT_TRUE(writes().empty());
        EXPECT_TRUE(toast_layer_get()->isVisible());
    } else {
        EXPECT_EQ(table.param_get(target), c.after);
        EXPECT_EQ(written()[target], c.after);
    }
}

INSTANTIATE_TEST_SUITE_P(
    texts, input_typed_test,
    ::testing::Values(
        typed_case{"gain above range", -1, 0, 0, input_fn::preamp_gain, 10, "60", 45},
        typed_case{"gain below range", -1, 0, 0, input_fn::preamp_gain, 10, "-3", 0},
        typed_case{"gain words", -1, 0, 0, input_fn::preamp_gain, 10, "12 volts", -1},
        typed_case{"balance left", -1, 0, 1, input_fn::balance, 100, "L 30%", 70},
        typed_case{"balance past right", -1, 0, 1, input_fn::balance, 100, "R 150", 200},
        typed_case{"send above 0 dB keeps pre-fader", -1, 0, 2, input_fn::aux_send_first,
                   0x8000 | 600, "+6", 0x8000 | 1200},
        typed_case{"send in dB", -1, 0, 2, input_fn::aux_send_first, 600, "-12.5dB", 1075},
        typed_case{"band frequency in k", 2, 0, 0, input_fn::band_first + 1, 1000, "2k", 2000},
        typed_case{"band frequency too high", 2, 0, 0, input_fn::band_first + 1, 1000, "30kHz",
                   20000},
        typed_case{"band frequency nonsense", 2, 0, 0, input_fn::band_first + 1, 1000, "abc", -1},
        typed_case{"band gain too high", 2, 1, 0, input_fn::band_first + 2, 500, "20", 620},
        typed_case{"band Q too low", 2, 2, 0, input_fn::band_first + 3, 100, "0.1", 60},
        typed_case{"high-pass off", 0, 0, 0, input_fn::hpf_freq, 100, "off", 0x8000 | 196}));

// ---- long presses on the sends ----

struct press_case {
    int tile;
    bool toggles;
};

class input_long_press_test : public input_page_test,
                              public ::testing::WithParamInterface<press_case> {};

TEST_P(input_long_press_test, long_press_switches_pre_fader_except_on_the_main_sends) {
    const press_case c = GetParam();
    const uint16_t target = in(9, input_view::send_function(c.tile));
    push({{target, 800}});
    show_input(9);
    value_cell* tile = input()->send_tile(c.tile);
    long_press(tile);
    EXPECT_EQ(table.param_get(target), c.toggles ? level_set_bit15(800) : 800);
    EXPECT_EQ(tile->badge(), c.toggles);
    EXPECT_EQ(input()->selection().selected(), tile); // the release still selects it
}

INSTANTIATE_TEST_SUITE_P(tiles, input_long_press_test,
                         ::testing::Values(press_case{0, true}, press_case{5, true},
                                           press_case{6, true}, press_case{7, true},
                                           press_case{input_view::main_left_tile, false},
                                           press_case{input_view::main_right_tile, false}));

// ---- the graph ----

TEST_F(input_page_test, dragging_a_band_writes_frequency_then_gain_and_selects_its_tab) {
    show_input(3);
    input()->graph()->flush();
    observer.page_changes.clear();
    eq_graph* g = input()->graph();
    const QPoint from = g->marker_center(g->band(1));
    test::drag(g, from, {from + QPoint(20, -15), from + QPoint(40, -30)});
    size_t freq = 0, gain = 0;
    for (size_t i = 0; i < observer.page_changes.size(); ++i) {
        const uint16_t id = observer.page_changes[i].first;
        if (id == in(3, input_fn::band_first + 5) && freq == 0) freq = i + 1;
        if (id == in(3, input_fn::band_first + 6) && gain == 0) gain = i + 1;
    }
    ASSERT_GT(freq, 0u);
    ASSERT_GT(gain, 0u);
    EXPECT_LT(freq, gain);
    EXPECT_EQ(table.param_get(in(3, input_fn::band_first + 5)),
              value_to_raw(vt_eq_freq, eq_band_freq(g->band(1))));
    EXPECT_EQ(table.param_get(in(3, input_fn::band_first + 6)),
              value_to_raw(vt_eq_gain, eq_band_gain(g->band(1))));
    band_tab* tab = input()->tab(eq_editor::first_band_tab + 1);
    EXPECT_EQ(input()->selection().selected(), tab);
    EXPECT_EQ(tab->selected_line(), 0);
    EXPECT_EQ(tab->line(0), param_text(table, in(3, input_fn::band_first + 5)));
}

TEST_F(input_page_test, pushed_equaliser_values_move_the_graph_and_the_tabs) {
    show_input(0);
    push({{in(0, input_fn::band_first + 9), 3000},
          {in(0, input_fn::band_first + 10), 620},
          {in(0, input_fn::band_first + 11), 250},
          {in(0, input_fn::lpf_type), 0x1D},
          {in(0, input_fn::lpf_freq), 8000}});
    const eq_band* band = input()->graph()->band(2);
    EXPECT_DOUBLE_EQ(eq_band_freq(band), 3000);
    EXPECT_DOUBLE_EQ(eq_band_gain(band), 12);
    EXPECT_DOUBLE_EQ(band->q, 2.5);
    EXPECT_EQ(input()->graph()->lpf()->code, 0x1D);
    EXPECT_DOUBLE_EQ(eq_band_freq(input()->graph()->lpf()), 8000);
    band_tab* tab = input()->tab(eq_editor::first_band_tab + 2);
    EXPECT_EQ(tab->line(0), value_text(vt_eq_freq, 3000));
    EXPECT_EQ(tab->line(1), value_text(vt_eq_gain, 620));
    EXPECT_EQ(tab->line(2), value_text(vt_eq_q, 250));
    const std::string lp = value_text(vt_lpf_type, 0x1D);
    EXPECT_EQ(input()->tab(eq_editor::lpf_tab)->line(1), vk::tr(filter_text_family(lp).c_str()));
    EXPECT_EQ(input()->tab(eq_editor::lpf_tab)->line(2), filter_text_slope(lp));
    EXPECT_EQ(input()->tab(eq_editor::lpf_tab)->line(0), value_text(vt_lpf_freq, 8000));
    // Another input's values change nothing here.
    push({{in(1, input_fn::band_first + 9), 500}});
    EXPECT_DOUBLE_EQ(eq_band_freq(band), 3000);
}

// ---- keys ----

TEST_F(input_page_test, keys_step_the_selection_open_the_entry_and_go_back) {
    push({{in(4, input_fn::preamp_gain), 20}});
    ui_show_page(page_home_layer, 1);
    show_input(4);
    test::click(input()->gain_tile());
    const struct {
        uint32_t key;
        uint16_t gain;
    } steps[] = {{ui_key_up, 21}, {ui_key_down, 20}, {ui_key_prev, 30}, {ui_key_next, 20}};
    for (const auto& s : steps) {
        desktop_key(s.key);
        EXPECT_EQ(table.param_get(in(4, input_fn::preamp_gain)), s.gain) << s.key;
    }
    ui_notify_key(ui_key_up); // a panel key of the same code: nothing
    EXPECT_EQ(table.param_get(in(4, input_fn::preamp_gain)), 20);
    desktop_key(ui_key_enter);
    ASSERT_TRUE(text_entry_is_open());
    desktop_key(ui_key_up); // while typing: nothing
    EXPECT_EQ(table.param_get(in(4, input_fn::preamp_gain)), 20);
    text_entry_cancel();
    desktop_key(ui_key_esc);
    EXPECT_EQ(ui_current_page_id(), page_home_layer);
    EXPECT_EQ(layers()->shown_layer(), 1);
}

// ---- opening ----

TEST_F(input_page_test, an_overview_tap_opens_the_channel) {
    ui_show_page(page_home, 0);
    test::settle();
    test::click(home()->strip_of(kind_input, 20)->name_box());
    EXPECT_EQ(ui_current_page_id(), page_input);
    EXPECT_EQ(input()->channel(), 20);
    EXPECT_TRUE(input()->stereo());
}

// ---- the dynamics overlay ----

TEST_F(input_page_test, dynamics_button_shows_the_overlay_which_closes_again) {
    show_input(11);
    test::click(input()->gain_tile());
    overlay_switcher* overlay = input()->overlay();
    EXPECT_FALSE(overlay->shown());
    EXPECT_EQ(overlay->current_id(), page_charts); // prepared while hidden
    test::click(input()->dynamics_button());
    EXPECT_TRUE(overlay->shown());
    EXPECT_EQ(input()->selection().selected(), nullptr);
    auto* charts = charts_page::view(overlay->switcher()->current_page);
    ASSERT_NE(charts, nullptr);
    EXPECT_EQ(charts->channel(), 11);
    test::click(charts->close_button());
    EXPECT_FALSE(overlay->shown());
}

// ---- meters ----

TEST_F(input_page_test, input_12_shows_the_larger_reading_of_inputs_12_and_14) {
    go_live();
    show_input(12);
    int own_byte = 0, other_byte = 0;
    const uint16_t own_id = static_cast<uint16_t>(chan_meter_slot(kind_input, 12, own_byte));
    const uint16_t other_id = static_cast<uint16_t>(chan_meter_slot(kind_input, 14, other_byte));
    input()->meters().request_tick();
    EXPECT_TRUE(requested(own_id));
    EXPECT_TRUE(requested(other_id));
    const struct {
        uint8_t own, other;
        int shown; // meter value after one refresh from 0
    } cases[] = {{20, 200, 120}, {200, 20, 120}, {255, 254, meter_next_value(255, 0)}};
    level_meter* meter = input()->strip()->meter_widget(0);
    for (const auto& c : cases) {
        meter->set_value(0);
        const auto word = [](uint8_t reading, int byte) {
            return static_cast<uint16_t>(byte == 0 ? reading : reading << 8);
        };
        if (own_id == other_id) {
            push({{own_id,
                   static_cast<uint16_t>(word(c.own, own_byte) | word(c.other, other_byte))}});
        } else {
            push({{own_id, word(c.own, own_byte)}, {other_id, word(c.other, other_byte)}});
        }
        input()->meters().display_tick();
        EXPECT_EQ(meter->value(), c.shown) << int(c.own) << " " << int(c.other);
    }
}

// ---- names ----

TEST_F(input_page_test, a_typed_name_is_cut_to_its_slot_on_a_character_boundary) {
    show_input(2);
    QLabel* name = input()->strip()->name_label();
    test::click(name);
    ASSERT_TRUE(text_entry_is_open());
    // Eleven three-byte characters: 33 bytes, so the slot keeps ten.
    const QString typed = QString::fromUtf8("鼓鼓鼓鼓鼓鼓鼓鼓鼓鼓鼓");
    test::type_and_enter(text_entry_box(), typed);
    const std::string stored = names.chan_custom_name(chan_strip(kind_input, 2));
    EXPECT_EQ(stored, typed.left(10).toStdString());
    EXPECT_EQ(name->text().toStdString(), stored);
    // An empty name gives the channel its own name back.
    test::settle();
    test::click(name);
    ASSERT_TRUE(text_entry_is_open());
    text_entry_box()->clear();
    QTest::keyClick(text_entry_box(), Qt::Key_Return);
    const std::string own = channels.chan_name(kind_input, 2);
    EXPECT_EQ(names.chan_custom_name(chan_strip(kind_input, 2)), own);
    EXPECT_EQ(name->text().toStdString(), own);
}

TEST_F(input_page_test, phantom_writes_its_switch) {
    push({{in(5, input_fn::phantom), 0}});
    show_input(5);
    channel_strip* s = input()->strip();
    test::click(s->phantom_button());
    EXPECT_EQ(table.param_get(in(5, input_fn::phantom)), 1);
    EXPECT_TRUE(s->phantom_on());
}

} // namespace
} // namespace vk
