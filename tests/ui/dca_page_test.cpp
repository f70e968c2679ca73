// The group page over the real engine: title, the group switch, member cells
// and the stereo pairs.
#include "mixer_page_support.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"

namespace vk {
namespace {

// Drives the group page with pushed parameter values and real clicks, and compares it with the
// parameter table. Values are checked both ways: a pushed member word must show as checked cells,
// while a click on a cell must change the table's member bits and what written() holds for that
// word. Checked states are read after test::settle(), because the page takes over changes later
// than the table does. The pair tests run one body over several strips, with and without a stereo
// partner.
class dca_page_test : public test::mixer_page_test {
protected:
    void show_group(int g) {
        ui_show_page(page_dca, g);
        test::settle();
    }
    // The cell of strip `s`.
    label_button* cell_of(int kind, int n) {
        // The cell is searched for because its index is not the strip number: index 21 shows input
        // 24 and index 29 output 5. Callers use the result unchecked, so ask only for a strip that
        // has a cell.
        for (int i = 0; i < dca_view::cell_count; ++i) {
            const strip_tag c = dca_view::cell_channel(i);
            if (c.kind == kind && c.n == n) return dca()->cell(i);
        }
        return nullptr;
    }
};

TEST_F(dca_page_test, cells_are_inputs_pc_effects_and_aux_outputs) {
    show_group(0);
    EXPECT_EQ(dca_view::cell_channel(0).n, 0);
    EXPECT_EQ(dca_view::cell_channel(20).n, 20);
    EXPECT_EQ(dca_view::cell_channel(21).n, 24);
    EXPECT_EQ(dca_view::cell_channel(22).kind, kind_effect);
    EXPECT_EQ(dca_view::cell_channel(24).kind, kind_output);
    EXPECT_EQ(dca_view::cell_channel(29).n, 5);
    EXPECT_EQ(dca()->cell(21)->label()->text(),
              QString::fromStdString(channels.chan_name(kind_input, 24)));
}

TEST_F(dca_page_test, title_and_cells_follow_the_group) {
    push({{param_id_of(kind_group, 1, group_fn::member_words_first),
           0x0009}}); // group 1: strips 0 and 3
    show_group(1);
    EXPECT_EQ(dca()->title()->text(), QString::fromStdString(channels.chan_name(kind_group, 1)));
    EXPECT_TRUE(cell_of(kind_input, 0)->isChecked());
    EXPECT_TRUE(cell_of(kind_input, 3)->isChecked());
    EXPECT_FALSE(cell_of(kind_input, 1)->isChecked());
    show_group(0);
    EXPECT_FALSE(cell_of(kind_input, 0)->isChecked());
    // Group 0 has to be on show before this call, as the refused number leaves the page where it
    // was.
    show_group(9); // no such group: the page keeps group 0
    EXPECT_EQ(dca()->group(), 0);
}

// The strip counts across kinds, so it can differ from n: output 5 is strip 33. Each member word
// holds 16 strips, and 33 / 16 = 2 gives the third word, 2251 + 2 = 2253.
struct pair_case {
    int kind;
    int n;
    int strip;     // the cell's strip
    int partner;   // -1: no stereo partner
    uint16_t word; // the member word holding the strip
};

class dca_pair_test : public dca_page_test, public ::testing::WithParamInterface<pair_case> {};

TEST_P(dca_pair_test, a_cell_toggles_its_strip_and_a_stereo_partner_together) {
    const pair_case c = GetParam();
    show_group(0);
    test::click(cell_of(c.kind, c.n));
    test::settle();
    EXPECT_TRUE(table.group_member_get(0, c.strip));
    if (c.partner >= 0) {
        EXPECT_TRUE(table.group_member_get(0, c.partner));
    }
    // The next strip outside the pair must stay out: 22 for the pair 20 and 21, but 8 for the
    // single strip 7.
    EXPECT_FALSE(table.group_member_get(0, c.strip + (c.partner >= 0 ? 2 : 1)));
    step();
    EXPECT_EQ(written()[c.word], table.param_get(c.word));
    EXPECT_TRUE(cell_of(c.kind, c.n)->isChecked());
    test::click(cell_of(c.kind, c.n));
    test::settle();
    EXPECT_FALSE(table.group_member_get(0, c.strip));
    if (c.partner >= 0) {
        EXPECT_FALSE(table.group_member_get(0, c.partner));
    }
    EXPECT_FALSE(cell_of(c.kind, c.n)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(cells, dca_pair_test,
                         ::testing::Values(pair_case{kind_input, 20, 20, 21, 2252},
                                           pair_case{kind_input, 24, 24, 25, 2252},
                                           pair_case{kind_input, 7, 7, -1, 2251},
                                           pair_case{kind_output, 5, 33, -1, 2253}));

TEST_F(dca_page_test, on_button_toggles_the_stored_switch) {
    show_group(1);
    EXPECT_FALSE(dca()->on_button()->isChecked());
    test::click(dca()->on_button());
    // Read before settling: the click stores the switch at once, and only the button's look waits.
    EXPECT_EQ(table.param_get(param_id_of(kind_group, 1, group_fn::on)), 1);
    test::settle();
    EXPECT_TRUE(dca()->on_button()->isChecked());
    push({{param_id_of(kind_group, 1, group_fn::on), 0}});
    test::settle();
    EXPECT_FALSE(dca()->on_button()->isChecked());
}

TEST_F(dca_page_test, changes_refresh_once_per_burst) {
    show_group(0);
    push({{param_id_of(kind_group, 0, group_fn::member_words_first), 0x0001},
          {param_id_of(kind_group, 0, group_fn::member_words_first + 1), 0x0001},
          {param_id_of(kind_group, 0, group_fn::on), 1}});
    // Must come before settle(), which lets the pending refresh run.
    EXPECT_TRUE(dca()->refresh_pending());
    test::settle();
    EXPECT_TRUE(cell_of(kind_input, 0)->isChecked());
    EXPECT_TRUE(cell_of(kind_input, 16)->isChecked());
    EXPECT_TRUE(dca()->on_button()->isChecked());
}

TEST_F(dca_page_test, back_returns_to_the_last_chosen_layer) {
    mixer.last_layer = 2;
    show_group(0);
    test::click(dca()->back_button());
    EXPECT_EQ(ui_current_page_id(), page_home_layer);
    EXPECT_EQ(layers()->shown_layer(), 2);
}

} // namespace
} // namespace vk
