// The output page over the real engine: the aux and main looks, the aux
// output group popup and the main strip's routing selector, the tiles, the
// band row, the sends overlay and the way back to it, and the headphone
// level popup. What every channel page does alike is in
// channel_page_test.cpp.
#include <QLabel>

#include <set>

#include "mixer_page_support.h"
#include "model/channel_model.h"
#include "model/translation.h"
#include "model/value_convert.h"
#include "pages/mixer/chinfo_page.h"
#include "pages/mixer/input_page.h"
#include "pages/mixer/mixer_pages.h"
#include "pages/mixer/outlink_page.h"
#include "pages/mixer/output_page.h"
#include "ui/base/hscroll_area.h"
#include "ui/kit/arrow_scroll_row.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/switcher_lookup.h"
#include "ui/shell/headphone_popup.h"
#include "ui/widgets/band_tab.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/chinfo_strip.h"
#include "ui/widgets/eq_graph.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/routing_selector.h"
#include "ui/widgets/value_cell.h"

namespace vk {
namespace {

// Opens the output page for aux and main channels over an engine fed by push(), then reads its
// widgets or clicks them and checks the parameter table. Values go both ways: pushed parameters
// must appear on the strip, tiles and popups, and clicks or encoder steps must end up in the
// table. The overlay holds the group popup and the sends, so tests check both its current page and
// whether it is shown. The headphone test replaces the popup's clock to control time exactly.
constexpr int main_output = output_fn::main_output;

uint16_t out(int n, int f) {
    return static_cast<uint16_t>(param_id_of(kind_output, n, f));
}

class output_page_test : public test::mixer_page_test {
protected:
    output_view* output() const { return output_page::view(page_widget(page_output)); }
    void show_output(int n) {
        ui_show_page(page_output, n);
        test::settle();
    }
    // Returns null unless the overlay is shown and on the group page, so callers can stop at an
    // assertion instead of reading the view of another page.
    outlink_view* open_group_popup() {
        test::click(output()->group_button());
        test::settle();
        overlay_switcher* sw = output()->overlay();
        if (!sw->shown() || sw->current_id() != page_outlink) return nullptr;
        return outlink_page::view(view_switcher_page(sw->switcher(), page_outlink));
    }
};

TEST_F(output_page_test, aux_and_main_outputs_differ_in_meters_group_button_and_routing) {
    // 5 is binary 101: bits 0 and 2, so the main output follows the first and third aux outputs.
    push({{id_main_follow, 5}});
    const auto short_name = [this](int n) {
        return QString::fromStdString(table.channels().chan_short_name(kind_output, n));
    };
    // The aux case expects no badges although the mask is set, because the mask belongs to the
    // main output alone.
    const struct {
        int n;
        bool group_button;
        int meter_layout;
        std::vector<QString> badges;
    } cases[] = {
        {3, false, 0, {}},
        {main_output, true, 1, {short_name(0), short_name(2)}},
    };
    for (const auto& c : cases) {
        show_output(c.n);
        channel_strip* strip = output()->strip();
        EXPECT_EQ(output()->group_button()->isVisible(), c.group_button) << c.n;
        EXPECT_EQ(strip->meter_layout(), c.meter_layout) << c.n;
        // Stops the test on null, as the next lines use the pointer.
        ASSERT_NE(strip->routing(), nullptr);
        EXPECT_TRUE(strip->routing()->isVisible()) << c.n;
        EXPECT_TRUE(strip->meter_widget(0)->isVisible()) << c.n;
        EXPECT_EQ(strip->routing()->shown_badges(), c.badges) << c.n;
        EXPECT_FALSE(output()->overlay()->shown());
        EXPECT_EQ(output()->overlay()->current_id(), page_outcomp); // prepared hidden
    }
}

TEST_F(output_page_test, the_group_popup_shows_and_writes_the_main_follow_mask) {
    push({{id_main_follow, 5}});
    show_output(main_output);
    outlink_view* popup = open_group_popup();
    ASSERT_NE(popup, nullptr);
    for (int k = 0; k < output_fn::aux_count; ++k)
        EXPECT_EQ(popup->output_button(k)->isChecked(), k == 0 || k == 2) << k;
    // Toggles bit 5, worth 32, and keeps the two already set: 5 + 32 = 37.
    test::click(popup->output_button(5));
    EXPECT_EQ(table.param_get(id_main_follow), 37);
    // The strip follows what was written; the close button hides the popup.
    EXPECT_EQ(output()->strip()->routing()->shown_badges().size(), 3u);
    test::click(popup->close_button());
    EXPECT_FALSE(output()->overlay()->shown());
}

TEST_F(output_page_test, bits_above_the_six_outputs_are_written_as_zero) {
    // Bit 0 is set along with the upper eight bits. Clicking button 1 keeps bit 0, adds 2 and
    // drops the upper bits, giving 3 and not 0xFF03.
    push({{id_main_follow, 0xFF01}});
    show_output(main_output);
    outlink_view* popup = open_group_popup();
    ASSERT_NE(popup, nullptr);
    test::click(popup->output_button(1));
    EXPECT_EQ(table.param_get(id_main_follow), 3);
}

TEST_F(output_page_test, tiles_show_delay_phase_and_shift_and_the_encoder_steps_them) {
    push({{out(1, output_fn::freq_shift), 0}, {out(1, output_fn::phase), 1}});
    show_output(1);
    // A shift of 0 is shown as the translated word for off, not as a digit; after one step the
    // tile shows the number.
    EXPECT_EQ(output()->shift_tile()->value(), QString::fromUtf8(vk::tr("关")).toStdString());
    test::click(output()->shift_tile());
    EXPECT_EQ(output()->selection().selected_id(), out(1, output_fn::freq_shift));
    EXPECT_TRUE(output()->selection().entry_allowed());
    // The encoder works on the selected tile, so the click above has to come first. One step takes
    // the shift from 0 to 1.
    output()->encoder(0, 1);
    EXPECT_EQ(table.param_get(out(1, output_fn::freq_shift)), 1);
    EXPECT_EQ(output()->shift_tile()->value(), "1");
    test::click(output()->phase_tile());
    // Phase can be selected but not typed in, unlike the shift.
    EXPECT_FALSE(output()->selection().entry_allowed());
}

TEST_F(output_page_test, band_arrows_scroll_the_seven_tabs_and_hide_at_the_ends) {
    show_output(0);
    arrow_scroll_row* row = output()->band_row();
    // Which arrows show depends on the laid-out width, so they are not read until the area has
    // one.
    ASSERT_TRUE(wait_for([&] { return row->area()->width() > 0; }));
    EXPECT_TRUE(row->left_arrow()->isHidden());
    ASSERT_FALSE(row->right_arrow()->isHidden()); // seven 136 px tabs do not fit
    test::click(row->right_arrow());
    // The arrows are checked when the scrolling has come to rest. A single click is enough to
    // reach the end here, which swaps the two arrows.
    ASSERT_TRUE(wait_for([&] { return !row->area()->animating(); }));
    EXPECT_TRUE(row->right_arrow()->isHidden());
    EXPECT_FALSE(row->left_arrow()->isHidden());
}

TEST_F(output_page_test, a_channel_page_opened_from_the_sends_returns_with_them_shown) {
    show_output(main_output);
    test::click(output()->input_button());
    ASSERT_EQ(output()->overlay()->current_id(), page_chinfo);
    chinfo_view* sends =
        chinfo_page::view(view_switcher_page(output()->overlay()->switcher(), page_chinfo));
    EXPECT_EQ(sends->bus().kind, kind_output);
    EXPECT_EQ(sends->bus().n, main_output);
    // Leaves for the input page from inside the overlay. Going back must restore three things: the
    // output page, its channel, and the overlay with the sends.
    test::click(sends->cell(5));
    ASSERT_EQ(ui_current_page_id(), page_input);
    test::click(input_page::view(page_widget(page_input))->back_button());
    EXPECT_EQ(ui_current_page_id(), page_output);
    EXPECT_EQ(output()->channel(), main_output);
    EXPECT_TRUE(output()->overlay()->shown());
    EXPECT_EQ(output()->overlay()->current_id(), page_chinfo);
}

TEST_F(output_page_test, headphone_changes_keep_the_box_until_two_seconds_after_the_last) {
    headphone_popup* popup = mixer_headphone_popup();
    ASSERT_NE(popup, nullptr);
    // The popup now reads the test's clock, so time passes for it only through run().
    popup->clock().drive_manually([this] { return clock.now_ms(); });
    // Moves the time first and then runs what has fallen due; a timer would not fire from the
    // advance alone.
    const auto run = [&](uint32_t ms) {
        clock.advance(ms);
        popup->clock().run_due();
    };
    push({{id_headphone_level, 1000}}); // before the table is loaded: nothing
    EXPECT_FALSE(popup->isVisible());
    go_live();
    push({{id_headphone_level, 1100}});
    ASSERT_TRUE(popup->isVisible());
    const QString first = popup->label()->text();
    // Compares just the first four characters, since the text goes on with the level in place of
    // %s.
    EXPECT_TRUE(first.startsWith(QString::fromUtf8(vk::tr("耳机音量: %s")).left(4)));
    run(1500);
    push({{id_headphone_level, 1200}});
    EXPECT_NE(popup->label()->text(), first);
    // This is 1500 + 1900 = 3400 ms after the first change but 1900 ms after the second, so the
    // box is still up only if the second change restarted the two seconds. Another 200 ms makes
    // 2100 and hides it.
    run(1900);
    EXPECT_TRUE(popup->isVisible());
    run(200);
    EXPECT_FALSE(popup->isVisible());
}

} // namespace
} // namespace vk
