// The three channel pages (input, effects, output) over the real engine, held
// to the one contract they share: the equaliser reset and bypass, the strip's
// MUTE and SOLO, the ways in and back, and the overlay that hears every page
// operation.
#include "mixer_page_support.h"
#include "model/channel_roles.h"
#include "pages/mixer/channel_page.h"
#include "platform/input_map.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/name_box.h"

namespace vk {
namespace {

struct page_case {
    const char* name;
    int kind;
    int page;
    int n;
    int overlay;          // a page of the page's overlay switcher
    size_t reset_ids;     // how many ids the equaliser reset writes
    uint16_t monitor;     // the monitor word before SOLO is pressed (lit)
    uint16_t monitor_off; // what SOLO writes to switch it off
    uint16_t monitor_on;  // and to switch it on again
};

std::string case_name(const ::testing::TestParamInfo<page_case>& info) {
    return info.param.name;
}

// What an overlay page heard from its host.
struct spy_counts {
    int enters = 0;
    int leaves = 0;
    int keys = 0;
    int encoders = 0;
    int changes = 0;
};

// An overlay page that counts what its host passes on.
class spy_view : public page_view {
public:
    spy_view(QWidget* slot, spy_counts& counts) : page_view(slot), counts_(counts) {}
    void enter() override { ++counts_.enters; }
    void leave() override { ++counts_.leaves; }
    void key(uint32_t) override { ++counts_.keys; }
    void encoder(int, int) override { ++counts_.encoders; }
    void param_changed(uint16_t, uint16_t, bool) override { ++counts_.changes; }

private:
    spy_counts& counts_;
};

class channel_page_contract : public test::mixer_page_test,
                              public ::testing::WithParamInterface<page_case> {
protected:
    channel_page_view* view() const {
        return dynamic_cast<channel_page_view*>(
            page_of<channel_page_view>::view(page_widget(c.page)));
    }
    uint16_t id(int function) const { return param_id_of(c.kind, c.n, function); }
    void show() {
        ui_show_page(c.page, c.n);
        test::settle();
    }
    void desktop_key(uint32_t key) { ui_notify_key(key | desktop_key_flag); }

    const page_case c = GetParam();
    const channel_roles& roles = channel_roles_of(c.kind);
};

TEST_P(channel_page_contract, reset_writes_the_equaliser_range_with_its_defaults_and_nothing_else) {
    std::vector<std::pair<uint16_t, uint16_t>> changed;
    for (int f = 0; f < roles.count; ++f)
        changed.emplace_back(id(f), static_cast<uint16_t>(table.param_default(id(f)) ^ 1));
    push(changed);
    show();
    port->sent.clear();
    test::click(view()->reset_button());
    step();
    std::map<uint16_t, uint16_t> expected;
    for (int f = roles.eq.reset_first; f <= roles.eq.reset_last; ++f)
        expected[id(f)] = table.param_default(id(f));
    EXPECT_EQ(expected.size(), c.reset_ids);
    EXPECT_EQ(written(), expected);
    for (int f = 0; f < roles.count; ++f) {
        if (expected.count(id(f)) == 0) {
            EXPECT_EQ(table.param_get(id(f)), table.param_default(id(f)) ^ 1) << f;
        }
    }
}

// The title names the channel as its strip does, with the user's name under
// it, and stays clear of the back image above it.
TEST_P(channel_page_contract, the_title_names_the_channel_and_the_users_name) {
    show();
    const QString own = QString::fromStdString(table.channels().chan_name(c.kind, c.n));
    name_box* title = view()->title();
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->shown_lines(), QStringList{own});
    const int strip = chan_strip(c.kind, c.n);
    names.set_chan_custom_name(strip, "Bass");
    ui_notify_channel_name(strip, "Bass");
    EXPECT_EQ(title->shown_lines(), (QStringList{own, "Bass"}));
    EXPECT_FALSE(title->geometry().intersects(view()->back_button()->geometry()));
}

TEST_P(channel_page_contract, bypass_writes_the_equaliser_switch_from_its_state) {
    push({{id(roles.eq.on), 1}});
    show();
    label_button* bypass = view()->bypass_button();
    EXPECT_FALSE(bypass->isChecked());
    test::click(bypass);
    EXPECT_EQ(table.param_get(id(roles.eq.on)), 0);
    push({{id(roles.eq.on), 1}});
    EXPECT_FALSE(bypass->isChecked());
}

TEST_P(channel_page_contract, strip_mute_and_solo_write_their_words_and_show_them) {
    push({{id(roles.mute), 1}, {id(roles.monitor), c.monitor}});
    show();
    channel_strip* s = view()->strip();
    EXPECT_TRUE(s->enter_button()->isHidden());
    EXPECT_FALSE(s->mute_on());
    EXPECT_TRUE(s->solo_on());
    const struct {
        QWidget* button;
        int function;
        uint16_t written;
        bool lit;
    } clicks[] = {{s->mute_button(), roles.mute, 0, true},
                  {s->mute_button(), roles.mute, 1, false},
                  {s->solo_button(), roles.monitor, c.monitor_off, false},
                  {s->solo_button(), roles.monitor, c.monitor_on, true}};
    for (const auto& k : clicks) {
        test::click(k.button);
        EXPECT_EQ(table.param_get(id(k.function)), k.written) << k.function;
        EXPECT_EQ(k.button == s->mute_button() ? s->mute_on() : s->solo_on(), k.lit);
    }
    step();
    EXPECT_EQ(written()[id(roles.mute)], 1);
    EXPECT_EQ(written()[id(roles.monitor)], c.monitor_on);
}

// From a layer strip's ENTER and back to that layer, by the back image or Esc.
TEST_P(channel_page_contract, layer_enter_opens_the_channel_and_back_returns_to_that_layer) {
    const std::optional<strip_place> place = strip_place_of(c.kind, c.n);
    ASSERT_TRUE(place.has_value());
    for (const bool by_key : {false, true}) {
        ui_show_page(page_home_layer, place->layer);
        test::settle();
        test::click(layers()->strip(place->layer, place->slot)->enter_button());
        ASSERT_EQ(ui_current_page_id(), c.page);
        EXPECT_EQ(view()->channel(), c.n);
        if (by_key)
            desktop_key(ui_key_esc);
        else
            test::click(view()->back_button());
        EXPECT_EQ(ui_current_page_id(), page_home_layer);
        EXPECT_EQ(layers()->shown_layer(), place->layer) << by_key;
    }
}

// Back keeps the layer shown before; a bus that opened the page gets it back once.
TEST_P(channel_page_contract, back_keeps_the_layer_or_returns_once_to_the_bus_that_opened_it) {
    ui_show_page(page_home_layer, 2);
    show();
    test::click(view()->back_button());
    EXPECT_EQ(ui_current_page_id(), page_home_layer);
    EXPECT_EQ(layers()->shown_layer(), 2);

    std::vector<channel_return> asked;
    mixer.return_to_bus = [&](const channel_return& t) {
        asked.push_back(t);
        return true;
    };
    mixer.return_target = {kind_output, 3};
    show();
    EXPECT_EQ(view()->return_target().kind, kind_output);
    EXPECT_EQ(mixer.return_target.kind, kind_none); // taken
    test::click(view()->back_button());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, kind_output);
    EXPECT_EQ(asked[0].n, 3);

    // Opened again without a bus: back to the layers.
    ui_show_page(page_home_layer, 0);
    show();
    test::click(view()->back_button());
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(ui_current_page_id(), page_home_layer);
}

// While the overlay is shown it takes the encoder and the keys; it hears every
// change, and leave and enter with the page. Leaving keeps it open under the
// hidden page; the update that follows the next enter closes it.
TEST_P(channel_page_contract, the_overlay_hears_every_page_operation_and_outlives_leave) {
    spy_counts counts;
    spy_counts* spy = &counts;
    registry.add(c.overlay, "spy", [&counts](QWidget* slot) { return new spy_view(slot, counts); });
    show();
    overlay_switcher* overlay = view()->overlay();
    overlay->show_page(c.overlay, c.n);
    ASSERT_TRUE(overlay->shown());
    view()->encoder(0, 1);
    desktop_key(ui_key_up);
    push({{id(roles.fader), 900}});
    EXPECT_EQ(spy->encoders, 1);
    EXPECT_EQ(spy->keys, 1);
    EXPECT_GE(spy->changes, 1);

    const int enters = spy->enters;
    ui_show_page(page_home_layer, 0);
    EXPECT_EQ(spy->leaves, 1);
    EXPECT_TRUE(overlay->shown());
    EXPECT_FALSE(overlay->isVisible());
    show();
    EXPECT_EQ(spy->enters, enters + 1);
    EXPECT_FALSE(overlay->shown());

    // Esc closes the overlay and stays on the page.
    overlay->show_page(c.overlay, c.n);
    desktop_key(ui_key_esc);
    EXPECT_FALSE(overlay->shown());
    EXPECT_EQ(ui_current_page_id(), c.page);
}

INSTANTIATE_TEST_SUITE_P(
    pages, channel_page_contract,
    ::testing::Values(page_case{"input", kind_input, page_input, 6, page_charts, 26, 0x8000 | 700,
                                0xC000 | 700, input_monitor_on},
                      page_case{"efx", kind_effect, page_efx, 1, page_chinfo, 26, monitor_on_level,
                                0, monitor_on_level},
                      page_case{"output", kind_output, page_output, 2, page_outcomp, 34,
                                monitor_on_level, 0, monitor_on_level}),
    case_name);

} // namespace
} // namespace vk
