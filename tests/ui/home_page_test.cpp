// The overview over the real engine: faders, badges, link icons, names, taps
// and the first entry.
#include "mixer_page_support.h"
#include "model/frame_command.h"
#include "model/value_convert.h"
#include "model/value_text.h"
#include "pages/mixer/kit/mixer_actions.h"
#include "ui/base/fonts.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/level_meter.h"

namespace vk {
namespace {

using home_page_test = test::mixer_page_test;

TEST_F(home_page_test, rows_hold_the_three_layers_in_slot_order) {
    for (int i = 0; i < home_view::strip_total; ++i) {
        const strip_tag c = home()->strip(i)->channel();
        const strip_tag expected = strip_at(i / layer_slot_count, i % layer_slot_count);
        EXPECT_EQ(c.kind, expected.kind);
        EXPECT_EQ(c.n, expected.n);
    }
    EXPECT_EQ(home()->strip_of(kind_input, 24), home()->strip(21));
    EXPECT_EQ(home()->strip_of(kind_output, 8), home()->strip(32));
    EXPECT_EQ(home()->strip_of(kind_input, 21), nullptr);
    // Stereo strips meter both channels; groups show no meters.
    EXPECT_EQ(home()->strip(20)->meters().size(), 2u);
    EXPECT_EQ(home()->strip(22)->meters().size(), 0u);
    EXPECT_EQ(home()->strip(0)->meters().size(), 1u);
}

TEST_F(home_page_test, fader_changes_move_the_fader_and_the_readout) {
    push({{param_id_of(kind_effect, 1, effect_fn::fader), 900},
          {param_id_of(kind_input, 21, input_fn::fader), 100}});
    mini_strip* s = home()->strip_of(kind_effect, 1);
    EXPECT_EQ(s->fader_control()->value(), -300);
    EXPECT_EQ(s->readout()->text(), "-30.0\ndB");
    EXPECT_EQ(home()->strip_of(kind_input, 20)->fader_control()->value(),
              fader_tenths(table.param_get(param_id_of(kind_input, 20, input_fn::fader))));
}

// Every level's readout is whole: the label is as wide as its text and lies
// inside the strip's upper area, right-aligned in its corner.
TEST_F(home_page_test, readouts_of_every_width_are_whole) {
    const uint16_t id = param_id_of(kind_input, 0, input_fn::fader);
    mini_strip* s = home()->strip_of(kind_input, 0);
    const uint16_t members = param_id_of(kind_group, 0, group_fn::member_words_first);
    uint16_t badge = 0;
    for (double db : {-120.0, 0.0, -40.0, -118.0, 10.0}) {
        // A badge change lays the strip's corner out again between the levels.
        badge ^= 1;
        push({{members, badge}});
        test::settle();
        push({{id, static_cast<uint16_t>(value_to_raw(vt_fader, db))}});
        test::settle();
        const QLabel* r = s->readout();
        const QString first_line = r->text().section('\n', 0, 0);
        SCOPED_TRACE(first_line.toStdString());
        EXPECT_GE(r->width(), r->fontMetrics().horizontalAdvance(first_line));
        const QRect in_strip(r->mapTo(s, QPoint(0, 0)), r->size());
        EXPECT_TRUE(s->rect().contains(in_strip));
    }
}

TEST_F(home_page_test, fader_drag_writes_with_the_switch_bits_kept) {
    const uint16_t id = param_id_of(kind_output, 3, output_fn::fader);
    push({{id, 0x4000 | 1000}});
    observer.nav_faders.clear();
    fader* f = home()->strip_of(kind_output, 3)->fader_control();
    const QPoint knob = f->knob_rect().center();
    test::drag(f, knob, {knob + QPoint(0, -20)});
    step();
    const uint16_t raw = written()[id];
    EXPECT_EQ(raw & 0xC000, 0x4000);
    EXPECT_GT(raw & 0x3FFF, 1000);
    EXPECT_EQ(fader_tenths(raw), f->value());
    ASSERT_FALSE(observer.nav_faders.empty());
    EXPECT_EQ(observer.nav_faders.back(), std::make_pair(int{kind_output}, 3));
}

TEST_F(home_page_test, badges_show_group_membership_after_a_burst) {
    // Group 0: strips 1 and 20; group 1: strips 20 and 32 (aux output 5).
    push({{param_id_of(kind_group, 0, group_fn::member_words_first), 0x0002},
          {param_id_of(kind_group, 0, group_fn::member_words_first + 1), 0x0010},
          {param_id_of(kind_group, 1, group_fn::member_words_first + 1), 0x0010},
          {param_id_of(kind_group, 1, group_fn::member_words_first + 2), 0x0001}});
    EXPECT_TRUE(home()->badges_pending());
    test::settle();
    EXPECT_FALSE(home()->badges_pending());
    auto badges = [this](int kind, int n) {
        mini_strip* s = home()->strip_of(kind, n);
        return std::make_pair(!s->badge(0)->isHidden(), !s->badge(1)->isHidden());
    };
    EXPECT_EQ(badges(kind_input, 1), std::make_pair(true, false));
    EXPECT_EQ(badges(kind_input, 20), std::make_pair(true, true));
    EXPECT_EQ(badges(kind_output, 4), std::make_pair(false, true));
    EXPECT_EQ(badges(kind_input, 0), std::make_pair(false, false));
}

class home_link_test : public home_page_test, public ::testing::WithParamInterface<int> {};

TEST_P(home_link_test, linked_input_pair_shows_one_icon_until_the_bit_clears) {
    const int k = GetParam();
    home()->link_timer().fire();
    push({{id_input_links, static_cast<uint16_t>(1u << k)}});
    EXPECT_EQ(home()->link_timer().interval(), link_icon_delay_ms);
    home()->link_timer().fire();
    ASSERT_EQ(home()->icons().shown_count(), 1);
    const mini_strip* s = home()->strip_of(kind_input, 2 * k);
    const QWidget* icon = home()->icons().icons()[0];
    EXPECT_TRUE(test::on_right_edge(icon, s)); // between the pair
    EXPECT_EQ(icon->geometry().center().y(), s->mapTo(home(), s->rect().center()).y());
    push({{id_input_links, 0}});
    EXPECT_EQ(home()->link_timer().interval(), link_icon_delay_ms);
    home()->link_timer().fire();
    EXPECT_EQ(home()->icons().shown_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(bits, home_link_test, ::testing::Values(0, 6, 10));

// Inputs 11 and 12 end one row and start the next: no edge between them to
// sit on, so no icon that would point out of the window.
TEST_F(home_page_test, a_pair_split_over_two_rows_has_no_icon) {
    push({{id_input_links, static_cast<uint16_t>(1u << 5)}});
    home()->link_timer().fire();
    EXPECT_EQ(home()->icons().shown_count(), 0);
}

TEST_F(home_page_test, output_links_have_no_icon_on_the_overview) {
    push({{id_output_links, 0x0001}});
    home()->link_timer().fire();
    EXPECT_EQ(home()->icons().shown_count(), 0);
}

// Beside the knob the fader takes the press and does nothing: the strip
// does not open its channel page, the level stays. Outside the fader the
// strip still opens it.
TEST_F(home_page_test, a_press_beside_the_knob_does_nothing) {
    const uint16_t id = param_id_of(kind_input, 4, input_fn::fader);
    mini_strip* s = home()->strip_of(kind_input, 4);
    fader* f = s->fader_control();
    const int before = f->value();
    const QRect knob = f->knob_rect();
    const int far_y = knob.center().y() > f->height() / 2 ? f->travel_top() : f->travel_bottom();
    for (const QPoint beside :
         {QPoint(knob.center().x(), far_y), QPoint(knob.left() - 4, knob.center().y())}) {
        test::press(f, beside);
        test::move_to(f, beside + QPoint(0, -30));
        test::release(f, beside + QPoint(0, -30));
        test::press(f, beside);
        test::release(f, beside);
    }
    step();
    EXPECT_EQ(ui_current_page_id(), page_home);
    EXPECT_EQ(f->value(), before);
    EXPECT_EQ(written().count(id), 0u);
    test::click(s->meters()[0]);
    EXPECT_EQ(ui_current_page_id(), page_input);
}

struct tap_case {
    int kind;
    int n;
    int page;
};

class home_tap_test : public home_page_test, public ::testing::WithParamInterface<tap_case> {};

TEST_P(home_tap_test, tap_opens_the_channel_page_and_resets_the_lights) {
    const tap_case c = GetParam();
    ASSERT_TRUE(engine.lights().light_get(6)); // the home page's light
    test::click(home()->strip_of(c.kind, c.n)->name_box());
    EXPECT_EQ(ui_current_page_id(), c.page);
    EXPECT_FALSE(engine.lights().light_get(6));
}

INSTANTIATE_TEST_SUITE_P(kinds, home_tap_test,
                         ::testing::Values(tap_case{kind_input, 4, page_input},
                                           tap_case{kind_effect, 0, page_efx},
                                           tap_case{kind_output, 8, page_output},
                                           tap_case{kind_group, 1, page_dca}));

TEST_F(home_page_test, first_entry_chooses_layer_one_later_entries_keep_the_choice) {
    EXPECT_EQ(mixer.last_layer, 0);
    mixer.last_layer = 2;
    ui_show_page(page_home_layer, 1);
    ui_show_page(page_home, 0);
    EXPECT_EQ(mixer.last_layer, 2);
}

TEST_F(home_page_test, entering_requests_faders_and_group_words) {
    ui_show_page(page_home_layer, 0);
    engine.clear_requests();
    ui_show_page(page_home, 0);
    for (uint16_t id :
         {param_id_of(kind_input, 25, input_fn::fader),
          param_id_of(kind_output, 9, output_fn::fader),
          param_id_of(kind_effect, 1, effect_fn::fader), param_id_of(kind_group, 0, group_fn::on),
          param_id_of(kind_group, 1, group_fn::member_words_last)})
        EXPECT_TRUE(requested(id)) << id;
    EXPECT_FALSE(requested(param_id_of(kind_input, 0, input_fn::mute)));
    EXPECT_FALSE(requested(id_input_links));
}

TEST_F(home_page_test, names_use_the_custom_name_and_a_smaller_font_for_two_lines) {
    names.set_chan_custom_name(0, "Lead\nVox");
    names.set_chan_custom_name(26, "Plate");
    engine.events().names_complete();
    EXPECT_EQ(home()->strip(0)->name_box()->text(), "Lead\nVox");
    EXPECT_EQ(home()->strip(0)->name_box()->font().pixelSize(), font_16().pixelSize());
    EXPECT_EQ(home()->strip_of(kind_effect, 0)->name_box()->text(), "Plate");
    EXPECT_EQ(home()->strip_of(kind_effect, 0)->name_box()->font().pixelSize(),
              font_22().pixelSize());
    EXPECT_EQ(home()->strip(1)->name_box()->text(),
              QString::fromStdString(channels.chan_name(kind_input, 1)));
    // Two lines or one, the faders of a row keep one travel at one height.
    test::settle();
    const fader* first = home()->strip(0)->fader_control();
    for (int slot = 1; slot < layer_slot_count; ++slot) {
        const fader* f = home()->strip(slot)->fader_control();
        EXPECT_EQ(f->mapTo(home(), QPoint(0, f->travel_top())).y(),
                  first->mapTo(home(), QPoint(0, first->travel_top())).y())
            << slot;
        EXPECT_EQ(f->travel_bottom() - f->travel_top(),
                  first->travel_bottom() - first->travel_top())
            << slot;
    }
}

// A name the mixer sends while the overview is shown appears with that frame,
// not only once every requested name has arrived (a late answer after the
// retries, or another client renaming a channel).
TEST_F(home_page_test, a_channel_name_that_arrives_later_shows_at_once) {
    receive(vk_test::frame(cmd_chan_name, vk_test::text_payload(20, "Keys")));
    EXPECT_EQ(home()->strip_of(kind_input, 20)->name_box()->text(), "Keys");
    EXPECT_EQ(home()->strip_of(kind_input, 21), nullptr); // shown by the stereo strip above
    EXPECT_EQ(home()->strip(0)->name_box()->text(),
              QString::fromStdString(channels.chan_name(kind_input, 0)));
}

} // namespace
} // namespace vk
