// The layer page over the real engine: which strip a parameter reaches, what
// the strips write, the layer choice, the link icons, the pan selection.
#include "mixer_page_support.h"
#include "model/frame_command.h"
#include "model/translation.h"
#include "model/value_text.h"
#include "ui/base/hscroll_area.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/radio_group.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/pan_slider.h"
#include "ui/widgets/routing_selector.h"

namespace vk {
namespace {

// Shared fixture for the layer page tests below. A test typically shows a layer, feeds parameter
// words in with push() as if they had arrived, or clicks and drags the real widgets, then reads
// back the strips, the parameter table or the written words. Code counts layers, strips and
// channels from 0, while the prose comments often count from 1, so "layer 2" in a comment can be
// layer 1 in a call.
class layer_page_test : public test::mixer_page_test {
protected:
    // Goes through ui_show_page with the layer as the page argument, so the tests can also pass
    // layer_argument_last, layer_argument_keep or an out-of-range number. Settling before
    // returning lets callers measure widgets straight away.
    void show_layer(int layer) {
        ui_show_page(page_home_layer, layer);
        test::settle();
    }
    // Flattens the fader values layer by layer, so strip (l, s) sits at index l * layer_slot_count
    // + s. The reach test computes its expected index the same way, so the two must change
    // together.
    std::vector<int> fader_values() const {
        std::vector<int> out;
        for (int l = 0; l < layer_count; ++l)
            for (int s = 0; s < layer_slot_count; ++s)
                out.push_back(layers()->strip(l, s)->fader_control()->value());
        return out;
    }
};

// Inputs 21-23 and 25 have no strip; 20 and 24 are the stereo strips of layer 2.
struct reach_case {
    int input;
    int layer; // -1: no strip changes
    // Not read when layer is -1; those cases just carry 0.
    int slot;
};

class layer_reach_test : public layer_page_test,
                         public ::testing::WithParamInterface<reach_case> {};

// Takes a snapshot of every fader, pushes two words for one input and compares the whole vector
// again, so a value that lands on a wrong strip fails as surely as one that lands nowhere.
TEST_P(layer_reach_test, a_parameter_changes_only_the_strip_of_its_channel) {
    const reach_case c = GetParam();
    show_layer(1);
    const std::vector<int> before = fader_values();
    // The level word has its zero point at 1200, so 900 reads as 900 - 1200 = -300 on the fader.
    // For an input, mute word 0 means muted, hence mute_on() below.
    push({{param_id_of(kind_input, c.input, input_fn::fader), 900},
          {param_id_of(kind_input, c.input, input_fn::mute), 0}});
    std::vector<int> expected = before;
    // With layer -1 expected stays equal to before, which makes the comparison a check that
    // nothing moved.
    if (c.layer >= 0) {
        expected[static_cast<size_t>(c.layer * layer_slot_count + c.slot)] = -300;
        EXPECT_TRUE(layers()->strip(c.layer, c.slot)->mute_on());
    }
    EXPECT_EQ(fader_values(), expected);
}

// Besides the stereo inputs and those without a strip, inputs 0 and 11 check the first slot of the
// first two layers, where an error in the layer boundary would show.
INSTANTIATE_TEST_SUITE_P(inputs, layer_reach_test,
                         ::testing::Values(reach_case{20, 1, 9}, reach_case{24, 1, 10},
                                           reach_case{21, -1, 0}, reach_case{22, -1, 0},
                                           reach_case{23, -1, 0}, reach_case{25, -1, 0},
                                           reach_case{0, 0, 0}, reach_case{11, 1, 0}));

TEST_F(layer_page_test, fader_drag_keeps_the_switch_bits_and_moves_the_nav_bar) {
    show_layer(0);
    const uint16_t id = param_id_of(kind_input, 2, input_fn::fader);
    // The low 14 bits hold the level and the top two the switches: 0xC000 | 1200 is both switches
    // set with the fader at 0.
    push({{id, 0xC000 | 1200}});
    fader* f = layers()->strip(0, 2)->fader_control();
    ASSERT_EQ(f->value(), 0);
    // Cleared so that the entry checked at the end comes from the drag and not from showing the
    // page or the push.
    observer.nav_faders.clear();
    const QPoint knob = f->knob_rect().center();
    // The drag starts on the knob itself and goes 40 pixels down, which must lower the level below
    // 1200.
    test::drag(f, knob, {knob + QPoint(0, 40)});
    step();
    const uint16_t raw = written()[id];
    EXPECT_EQ(raw & 0xC000, 0xC000);
    EXPECT_LT(raw & 0x3FFF, 1200);
    // The word sent and the word kept in the table must agree, switch bits included.
    EXPECT_EQ(raw, table.param_get(id));
    EXPECT_EQ(layers()->strip(0, 2)->readout()->text(), strip_readout_text(f->value()));
    ASSERT_FALSE(observer.nav_faders.empty());
    EXPECT_EQ(observer.nav_faders.back(), std::make_pair(int{kind_input}, 2));
}

TEST_F(layer_page_test, solo_phantom_and_pan_write_their_words) {
    show_layer(0);
    channel_strip* s = layers()->strip(0, 1);
    // Bit 14 is inverted: clear means solo on. So 0x8000 | 700 reads as on, and the first click
    // gives 0x8000 | 0x4000 | 700 = 0xC000 | 700.
    push({{param_id_of(kind_input, 1, input_fn::monitor), 0x8000 | 700}});
    EXPECT_TRUE(s->solo_on());
    test::click(s->solo_button()); // off: bit 14 set, level and bit 15 kept
    EXPECT_EQ(table.param_get(param_id_of(kind_input, 1, input_fn::monitor)), 0xC000 | 700);
    EXPECT_FALSE(s->solo_on());
    test::click(s->solo_button());
    // Switching on again is expected to give the constant input_monitor_on, not a word worked out
    // from the 700 pushed above.
    EXPECT_EQ(table.param_get(param_id_of(kind_input, 1, input_fn::monitor)), input_monitor_on);
    test::click(s->phantom_button());
    EXPECT_EQ(table.param_get(param_id_of(kind_input, 1, input_fn::phantom)), 1);
    pan_slider* pan = s->pan_control();
    const QPoint centre = pan->rect().center();
    // A quarter of the width to the left of centre. The balance word is the pan plus 100, so
    // centre is 100 and a pan of -50 would be stored as 50.
    test::drag(pan, centre, {centre - QPoint(pan->width() / 4, 0)});
    EXPECT_LT(table.param_get(param_id_of(kind_input, 1, input_fn::balance)),
              100); // left of centre
    EXPECT_EQ(table.param_get(param_id_of(kind_input, 1, input_fn::balance)), 100 + s->pan());
}

// Group strips reuse the mute button as an on switch, so the polarity is the reverse of an
// input's: word 1 gives mute_on() true here, whereas an input's mute word 0 does.
TEST_F(layer_page_test, group_strip_switch_reads_on_and_writes_the_group_on_id) {
    show_layer(2);
    channel_strip* s = layers()->strip(2, 0);
    EXPECT_EQ(s->mute_button()->label()->text(), QString::fromUtf8(tr("开")));
    EXPECT_TRUE(s->solo_button()->isHidden());
    push({{param_id_of(kind_group, 0, group_fn::on), 1}});
    EXPECT_TRUE(s->mute_on());
    push({{param_id_of(kind_group, 0, group_fn::on), 0}});
    EXPECT_FALSE(s->mute_on());
    test::click(s->mute_button());
    EXPECT_EQ(table.param_get(param_id_of(kind_group, 0, group_fn::on)), 1);
    EXPECT_TRUE(s->mute_on());
}

TEST_F(layer_page_test, group_and_main_strips_show_members_and_followers) {
    show_layer(2);
    // Member words carry 16 strips each. The first two make up the selector's low word and the
    // third its high word, so bit 0 of word 2 stands for strip 32. The follow word starts at strip
    // 28: 0x0013 has bits 0, 1 and 4, giving strips 28 and 29 in the low word and strip 32 as bit
    // 0 of the high word.
    push({{param_id_of(kind_group, 0, group_fn::member_words_first), 0x0003},
          {param_id_of(kind_group, 0, group_fn::member_words_first + 2), 0x0001},
          {id_main_follow, 0x0013}});
    // Routing changes are gathered first and reach the selectors later, so the words can be read
    // only after settling.
    EXPECT_TRUE(layers()->routing_pending());
    test::settle();
    channel_strip* group = layers()->strip(2, 0);
    EXPECT_EQ(group->routing()->low_word(), 0x3u);
    EXPECT_EQ(group->routing()->high_word(), 0x1u);
    channel_strip* main = layers()->strip(2, 10);
    EXPECT_EQ(main->routing()->low_word(), 0x3u << 28);
    EXPECT_EQ(main->routing()->high_word(), 0x1u);
    EXPECT_FALSE(main->meter_widget(0)->isHidden());
}

// The widest groups, effect names and channel names, at two window sizes:
// every member badge shows inside its selector and strip, the overlays stay
// inside their strips after a resize, and every fader of the layer has the
// same travel at the same height whatever the names.
TEST_F(layer_page_test, overlays_and_fader_travel_fit_every_strip_after_a_resize) {
    // Every strip the group page offers: inputs 1-22 and PC/MP3, both
    // effects, the six aux outputs (strips 0-21 and 24-33).
    const int every[] = {0xFFFF, 0xFF3F, 0x0003};
    // The three words set 16 + 14 + 2 = 32 bits, but the selector is expected to show 30 badges,
    // so two of the bits bring no badge of their own.
    for (int w = 0; w < 3; ++w)
        push({{param_id_of(kind_group, 0, group_fn::member_words_first + w),
               static_cast<uint16_t>(every[w])}});
    // Group 2: inputs 1-10, effect 2 and aux output 1.
    push({{param_id_of(kind_group, 1, group_fn::member_words_first), 0x03FF},
          {param_id_of(kind_group, 1, group_fn::member_words_first + 1), 0x1800},
          {param_id_of(kind_effect, 0, effect_fn::effect_type), 27},
          {id_main_follow, 0x3F}});
    // A line break, a long single line and Chinese text: three ways a name could push the fader
    // below or above its neighbours'.
    names.set_chan_custom_name(chan_strip(kind_output, 0), "Monitor\nWedge");
    names.set_chan_custom_name(chan_strip(kind_output, 1), "In-Ear Mix Drummer Left");
    names.set_chan_custom_name(chan_strip(kind_output, 2), "舞台返听");
    engine.events().names_complete();
    show_layer(2);
    // The second size is smaller both ways, so overlays left at their old position would stick out
    // of their strips.
    for (const QSize size : {QSize(1280, 800), QSize(1100, 640)}) {
        surface->resize(size);
        test::settle();
        EXPECT_EQ(layers()->strip(2, 0)->routing()->shown_badges().size(), 30u)
            << "22 inputs, 6 outputs, 2 effects";
        EXPECT_EQ(layers()->strip(2, 1)->routing()->shown_badges().size(), 12u);
        for (int group = 0; group < group_count; ++group) {
            const routing_selector* sel = layers()->strip(2, group)->routing();
            for (const QRect& b : sel->shown_badge_rects())
                EXPECT_TRUE(sel->rect().contains(b)) << size.height();
        }
        for (int slot = 0; slot < layer_slot_count; ++slot) {
            channel_strip* s = layers()->strip(2, slot);
            for (QWidget* overlay :
                 {static_cast<QWidget*>(s->routing()), static_cast<QWidget*>(s->badge())}) {
                // A strip may lack a routing selector or an effect badge, in which case the
                // pointer is null. The containment check compares geometry() with the strip's
                // rect(), which works because geometry() is relative to the overlay's parent.
                if (overlay != nullptr) {
                    EXPECT_TRUE(s->rect().contains(overlay->geometry())) << slot;
                }
            }
            const fader* f = s->fader_control();
            const fader* first = layers()->strip(2, 0)->fader_control();
            // Equal length alone is not enough: the tops are also compared, each mapped into its
            // own strip, so that equal values line up across the layer.
            EXPECT_EQ(f->travel_bottom() - f->travel_top(),
                      first->travel_bottom() - first->travel_top())
                << slot;
            EXPECT_EQ(f->mapTo(s, QPoint(0, f->travel_top())).y(),
                      first->mapTo(layers()->strip(2, 0), QPoint(0, first->travel_top())).y())
                << slot;
        }
    }
}

TEST_F(layer_page_test, effect_strip_badge_names_the_effect) {
    show_layer(2);
    push({{param_id_of(kind_effect, 1, effect_fn::effect_type), 3}});
    EXPECT_EQ(layers()->strip(2, 3)->badge()->text(),
              QString::fromStdString(
                  param_text(table, param_id_of(kind_effect, 1, effect_fn::effect_type))));
    // Guards the comparison above, which would also hold if both texts were empty.
    EXPECT_FALSE(layers()->strip(2, 3)->badge()->text().isEmpty());
}

TEST_F(layer_page_test, layer_choice_follows_the_argument_and_the_last_chosen_layer) {
    show_layer(layer_argument_last);
    EXPECT_EQ(layers()->shown_layer(), 0); // nothing chosen yet: layer 1
    mixer.last_layer = 2;                  // a layer button of the navigation bar
    // Leaving the page first makes the next call a fresh entry, where layer_argument_last has to
    // look up the remembered layer.
    ui_show_page(page_home, 0);
    show_layer(layer_argument_last);
    EXPECT_EQ(layers()->shown_layer(), 2);
    show_layer(layer_argument_keep);
    EXPECT_EQ(layers()->shown_layer(), 2);
    // There is no layer 7; such an argument leaves the shown layer as it is.
    show_layer(7);
    EXPECT_EQ(layers()->shown_layer(), 2);
    show_layer(1);
    EXPECT_EQ(layers()->shown_layer(), 1);
    // The panel's layer key steps through the layers, not the memory.
    engine.keys().key_event(7);
    // The key goes from 1 to 2 and then wraps to 0, while last_layer stays at the 2 set by hand
    // above.
    EXPECT_EQ(layers()->shown_layer(), 2);
    engine.keys().key_event(7);
    EXPECT_EQ(layers()->shown_layer(), 0);
    EXPECT_EQ(mixer.last_layer, 2);
    ui_show_page(page_home, 0);
    // From another page the same key opens the layer page instead of stepping. It lands on the
    // remembered layer 2, not on layer 0, which was shown last.
    engine.keys().key_event(7);
    EXPECT_EQ(ui_current_page_id(), page_home_layer);
    EXPECT_EQ(layers()->shown_layer(), 2);
}

TEST_F(layer_page_test, entering_requests_every_strip_parameter) {
    // Drops earlier requests so that the ones found below were caused by entering the page.
    engine.clear_requests();
    show_layer(0);
    // A sample across the channel kinds rather than the full list. Input 25 has no strip of its
    // own, yet its balance is still requested, and so are words for channels on layers other than
    // the one shown.
    for (uint16_t id : {param_id_of(kind_input, 25, input_fn::balance),
                        param_id_of(kind_input, 3, input_fn::phantom),
                        param_id_of(kind_output, 9, output_fn::monitor),
                        param_id_of(kind_effect, 1, effect_fn::effect_type),
                        param_id_of(kind_group, 1, group_fn::member_words_last), id_main_follow})
        EXPECT_TRUE(requested(id)) << id;
    // Aux sends are not shown on the strips, so asking for them here would be needless traffic.
    EXPECT_FALSE(requested(param_id_of(kind_input, 3, input_fn::aux_send_first)));
}

// Bit k of the input link word: one icon on the right edge of strip 2k.
struct link_case {
    int bit;
    int layer;
    int slot;
};

class layer_link_test : public layer_page_test, public ::testing::WithParamInterface<link_case> {};

// Fires the link timer by hand instead of waiting, and checks both directions: the icon appears
// after the delay and goes away after the same delay.
TEST_P(layer_link_test, linked_pair_shows_one_icon_until_the_bit_clears) {
    const link_case c = GetParam();
    show_layer(c.layer);
    // Uses up a delay that entering the page may have started, so that the pending() check below
    // can be met only by the pushed word.
    layers()->link_timer().fire();
    push({{id_input_links, static_cast<uint16_t>(1u << c.bit)}});
    ASSERT_TRUE(layers()->link_timer().pending());
    EXPECT_EQ(layers()->link_timer().interval(), link_icon_delay_ms);
    layers()->link_timer().fire();
    const link_icons& icons = layers()->icons(c.layer);
    ASSERT_EQ(icons.shown_count(), 1);
    const channel_strip* s = layers()->strip(c.layer, c.slot);
    const QWidget* icon = icons.icons()[0];
    EXPECT_TRUE(test::on_right_edge(icon, s));            // between the pair
    for (int slot = 0; slot < layer_slot_count; ++slot) { // off every scale
        const fader* f = layers()->strip(c.layer, slot)->fader_control();
        // The fader's rectangle is mapped into the icon's parent, since the icon's geometry() is
        // given in those coordinates.
        EXPECT_FALSE(icon->geometry().intersects(
            QRect(f->mapTo(icon->parentWidget(), QPoint(0, 0)), f->size())))
            << slot;
    }
    push({{id_input_links, 0}});
    EXPECT_EQ(layers()->link_timer().interval(), link_icon_delay_ms);
    layers()->link_timer().fire();
    EXPECT_EQ(icons.shown_count(), 0);
    // The icon widget stays in the list and is merely hidden, so index 0 is still valid with a
    // shown count of 0.
    EXPECT_TRUE(icons.icons()[0]->isHidden());
}

// Bit 6 joins inputs 12 and 13. Layer 1 starts at input 11, so input 12 is slot 12 - 11 = 1; in
// the same way bit 10 gives input 20 and slot 9.
INSTANTIATE_TEST_SUITE_P(bits, layer_link_test,
                         ::testing::Values(link_case{0, 0, 0}, link_case{6, 1, 1},
                                           link_case{10, 1, 9}));

// Input 11 ends layer 1 and input 12 starts layer 2: no icon on either, as
// there is no edge between them to sit on.
TEST_F(layer_page_test, a_pair_split_over_two_layers_has_no_icon) {
    // Bit 5 joins inputs 10 and 11, counted from 0: the last slot of layer 0 and the first of
    // layer 1.
    push({{id_input_links, static_cast<uint16_t>(1u << 5)}});
    for (int layer : {0, 1}) {
        show_layer(layer);
        // Without firing, a count of 0 could simply mean that the icons had not been updated yet.
        layers()->link_timer().fire();
        EXPECT_EQ(layers()->icons(layer).shown_count(), 0) << layer;
    }
}

TEST_F(layer_page_test, arrows_show_where_the_layer_can_scroll_and_scroll_to_the_ends) {
    show_layer(0);
    hscroll_area* area = layers()->area(0);
    // The rest of the test needs a layer wider than its viewport; otherwise there would be nothing
    // to scroll.
    ASSERT_GT(area->widget()->width(), area->viewport()->width());
    EXPECT_TRUE(layers()->left_arrow()->isHidden());
    EXPECT_FALSE(layers()->right_arrow()->isHidden());
    test::click(layers()->right_arrow());
    // Jumps to the end of the scroll; until then the position and the arrows could still be those
    // of a scroll under way.
    area->finish_animation();
    EXPECT_FALSE(area->can_scroll_right());
    EXPECT_FALSE(layers()->left_arrow()->isHidden());
    EXPECT_TRUE(layers()->right_arrow()->isHidden());
    for (const channel_strip* s : {layers()->strip(0, 0), layers()->strip(0, 10)}) {
        const fader* f = s->fader_control(); // the arrows keep off the scales
        // The united rectangle spans from the left arrow to the right one, so a fader reaching
        // into that band is caught wherever it lies between them. A hidden arrow still has a
        // geometry and counts too.
        EXPECT_FALSE(layers()
                         ->left_arrow()
                         ->geometry()
                         .united(layers()->right_arrow()->geometry())
                         .intersects(QRect(f->mapTo(layers(), QPoint(0, 0)), f->size())));
    }
    test::click(layers()->left_arrow());
    area->finish_animation();
    EXPECT_EQ(area->scroll_x(), 0);
    EXPECT_TRUE(layers()->left_arrow()->isHidden());
}

TEST_F(layer_page_test, strips_are_between_142_and_240_pixels_wide) {
    show_layer(0);
    for (int s = 0; s < layer_slot_count; ++s) {
        EXPECT_GE(layers()->strip(0, s)->width(), 142);
        EXPECT_LE(layers()->strip(0, s)->width(), 240);
        // Strips fill the viewport's height exactly, so the layer scrolls sideways only.
        EXPECT_EQ(layers()->strip(0, s)->height(), layers()->area(0)->viewport()->height());
    }
}

TEST_F(layer_page_test, encoder_steps_the_pan_picked_by_a_tap) {
    show_layer(0);
    const uint16_t id = param_id_of(kind_input, 3, input_fn::balance);
    // Stored as 100 - 73 = 27, the pan plus 100.
    push({{id, 100 - 73}}); // L 73 %
    pan_slider* pan = layers()->strip(0, 3)->pan_control();
    // With no pan checked, the encoder must leave the word at 27.
    engine.keys().encoder_event(0, 1); // nothing picked yet
    EXPECT_EQ(table.param_get(id), 100 - 73);
    // A tap far from the knob picks the pan and leaves the sound as it was.
    const QPoint right_end(pan->width() - 2, pan->height() / 2);
    // Press and release at the same point, with no move between. The far right end would mean a
    // large jump if the tap were taken as a new position.
    test::press(pan, right_end);
    test::release(pan, right_end);
    step();
    EXPECT_EQ(layers()->pan_group().checked(), pan);
    EXPECT_TRUE(obj_has_checked(pan));
    EXPECT_EQ(layers()->strip(0, 3)->pan(), -73);
    // The unchanged value is not sent again either.
    EXPECT_EQ(written().count(id), 0u);
    const uint16_t before = table.param_get(id);
    engine.keys().encoder_event(0, 1);
    // Checks the direction only, as the size of one encoder step is not fixed here; the next line
    // ties the strip to the same word.
    EXPECT_GT(table.param_get(id), before);
    EXPECT_EQ(layers()->strip(0, 3)->pan(), table.param_get(id) - 100);
    ui_show_page(page_home, 0); // leaving clears the pick
    EXPECT_EQ(layers()->pan_group().checked(), nullptr);
}

TEST_F(layer_page_test, names_follow_the_custom_names_when_all_have_arrived) {
    show_layer(0);
    // Strip number 4 is input 4. Input 5 gets no custom name and must keep the one from the
    // channel table.
    names.set_chan_custom_name(4, "Snare");
    engine.events().names_complete();
    EXPECT_EQ(layers()->strip(0, 4)->name_label()->text(), "Snare");
    EXPECT_EQ(layers()->strip(0, 5)->name_label()->text(),
              QString::fromStdString(channels.chan_name(kind_input, 5)));
}

TEST_F(layer_page_test, a_channel_name_that_arrives_later_shows_at_once) {
    show_layer(2);
    const int slot = chan_strip(kind_output, 3);
    // Here the name comes in as a received frame holding the strip number and the text, with no
    // names_complete() after it, so the label has to follow the single name.
    receive(vk_test::frame(cmd_chan_name,
                           vk_test::text_payload(static_cast<uint8_t>(slot), "Wedge 4")));
    EXPECT_EQ(layers()->strip_of(kind_output, 3)->name_label()->text(), "Wedge 4");
}

TEST_F(layer_page_test, enter_opens_the_channel_page_and_resets_the_lights) {
    show_layer(2);
    // Slot 4 of this layer is an output strip and slot 0 a group strip, so the same button leads
    // to different pages; for the group, the page must also open on the right group.
    test::click(layers()->strip(2, 4)->enter_button());
    EXPECT_EQ(ui_current_page_id(), page_output);
    show_layer(layer_argument_keep);
    test::click(layers()->strip(2, 0)->enter_button());
    EXPECT_EQ(ui_current_page_id(), page_dca);
    EXPECT_EQ(dca()->group(), 0);
}

} // namespace
} // namespace vk
