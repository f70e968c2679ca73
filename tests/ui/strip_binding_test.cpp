// One strip binding for every channel strip, on the layers and on the channel
// pages, over the real engine: a switch toggles the stored value whatever the
// button showed, a write the edit gate refuses stores nothing and the strip
// shows the table again, and a change from the table redraws the strip
// without writing anything back.
#include "mixer_page_support.h"
#include "model/channel_roles.h"
#include "model/edit_gate.h"
#include "pages/mixer/channel_page.h"
#include "ui/base/hscroll_area.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/label_button.h"

namespace vk {
namespace {

// Drives the mixer's channel strips over the real engine, on the layer pages and on the channel
// pages, through one set of parameterised tests. Each test first brings the strip for its case on
// screen. It then puts values in the table with push, or clicks the strip's buttons, and compares
// the table, the recorded writes and the strip itself. Expected button states go through the roles
// of the channel kind, so the same checks fit inputs, outputs, groups and effects.
struct host_case {
    const char* name;
    int page; // page_home_layer: the channel's layer strip
    int kind;
    int n;
};

// GoogleTest puts this string in the test's full name, so it may hold only letters, digits and
// underscores and must be unique among the cases.
std::string case_name(const ::testing::TestParamInfo<host_case>& info) {
    return info.param.name;
}

class strip_binding_test : public test::mixer_page_test,
                           public ::testing::WithParamInterface<host_case> {
protected:
    // Returns null when the channel has no place on a layer or the page has no channel view, so
    // callers assert on the result first. On a layer the strip is also scrolled into view, since
    // the tests click it with real mouse events.
    channel_strip* show_strip() {
        if (c.page == page_home_layer) {
            const std::optional<strip_place> place = strip_place_of(c.kind, c.n);
            if (!place) return nullptr;
            ui_show_page(page_home_layer, place->layer);
            test::settle();
            channel_strip* s = layers()->strip(place->layer, place->slot);
            layers()->area(place->layer)->scroll_into_view(s, false);
            test::settle();
            return s;
        }
        ui_show_page(c.page, c.n);
        test::settle();
        auto* v = page_of<channel_page_view>::view(page_widget(c.page));
        return v != nullptr ? v->strip() : nullptr;
    }
    uint16_t id(int function) const { return param_id_of(c.kind, c.n, function); }

    const host_case c = GetParam();
    // Initialised from c.kind, so it must stay declared after c: members are initialised in
    // declaration order.
    const channel_roles& roles = channel_roles_of(c.kind);
};

TEST_P(strip_binding_test, mute_writes_the_toggled_stored_value_whatever_the_button_showed) {
    channel_strip* s = show_strip();
    ASSERT_NE(s, nullptr);
    const uint16_t mute = id(roles.mute);
    for (const uint16_t stored : {uint16_t{0}, uint16_t{1}}) {
        for (const bool button_lit : {false, true}) {
            SCOPED_TRACE(testing::Message() << "stored " << stored << " lit " << button_lit);
            push({{mute, stored}});
            // Sets the button apart from the table. With 1 stored and the button unlit, a toggle
            // of the button's state would write 1 again; the expected write is 0.
            s->set_mute(button_lit);
            test::click(s->mute_button());
            step();
            const uint16_t toggled = stored != 0 ? 0 : 1;
            EXPECT_EQ(table.param_get(mute), toggled);
            EXPECT_EQ(written()[mute], toggled);
            EXPECT_EQ(s->mute_on(), mute_lit(roles, toggled));
        }
    }
}

TEST_P(strip_binding_test, a_refused_write_stores_nothing_and_the_strip_shows_the_table) {
    channel_strip* s = show_strip();
    ASSERT_NE(s, nullptr);
    // Mute starts at 1 because an accepted click would store 0, which makes a refusal visible in
    // the table.
    push({{id(roles.mute), 1}, {id(roles.monitor), monitor_word(roles, false, monitor_on_level)}});
    edit_gate gate;
    gate.set_offline(true);
    table.set_edit_gate(&gate);
    std::vector<label_button*> buttons = {s->mute_button()};
    if (!s->solo_button()->isHidden()) buttons.push_back(s->solo_button());
    for (label_button* b : buttons)
        test::click(b);
    // The gate is a local and the table holds a pointer to it, so it is taken out before the test
    // ends.
    table.set_edit_gate(nullptr);
    EXPECT_EQ(table.param_get(id(roles.mute)), 1);
    EXPECT_TRUE(table.write_set().empty());
    EXPECT_EQ(s->mute_on(), mute_lit(roles, 1));
    EXPECT_FALSE(s->solo_on());
}

TEST_P(strip_binding_test, a_change_from_the_table_redraws_the_strip_and_writes_nothing) {
    channel_strip* s = show_strip();
    ASSERT_NE(s, nullptr);
    port->sent.clear();
    push({{id(roles.fader), 900}, {id(roles.mute), 0}, {id(roles.monitor), roles.monitor_on}});
    step();
    // The control uses another scale than the table: a stored 900 reads -300.
    EXPECT_EQ(s->fader_control()->value(), -300);
    EXPECT_EQ(s->mute_on(), mute_lit(roles, 0));
    EXPECT_TRUE(s->solo_on());
    EXPECT_TRUE(writes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    strips, strip_binding_test,
    ::testing::Values(host_case{"layer_input", page_home_layer, kind_input, 3},
                      host_case{"layer_stereo_input", page_home_layer, kind_input, 20},
                      host_case{"layer_output", page_home_layer, kind_output, 1},
                      host_case{"layer_group", page_home_layer, kind_group, 0},
                      host_case{"input_page", page_input, kind_input, 6},
                      host_case{"efx_page", page_efx, kind_effect, 1},
                      host_case{"output_page", page_output, kind_output, 2}),
    case_name);

} // namespace
} // namespace vk
