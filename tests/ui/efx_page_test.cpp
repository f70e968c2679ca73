// The effects page over the real engine: the two popups and what they write,
// the program tile and its edit image, the encoder on the program, the
// strip's name, the sends overlay and the way back to it. What every channel
// page does alike is in channel_page_test.cpp.
#include "mixer_page_support.h"
#include "model/effect_table.h"
#include "model/translation.h"
#include "model/value_convert.h"
#include "pages/mixer/chinfo_page.h"
#include "pages/mixer/efx_page.h"
#include "pages/mixer/input_page.h"
#include "ui/base/press_timing.h"
#include "ui/base/text_entry.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/view_switcher.h"
#include "ui/widgets/adjust_column.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/chinfo_strip.h"
#include "ui/widgets/choice_popup.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/value_cell.h"

namespace vk {
namespace {

// The tests push a program number and an effect type, show an effect unit's page and click through
// its popups, tiles and strip, then compare the table, the sent frames and the texts on screen.
// Two numberings run through them: programs 1 to 16 are factory programs and 17 to 32 user ones,
// while types count from 1 across both units, sixteen to each. Which popup opens, what it checks
// and whether the edit image appears all follow from these two values. The last tests leave the
// page and come back, to check that its overlay and return target survive.
uint16_t fx(int n, int f) {
    return static_cast<uint16_t>(param_id_of(kind_effect, n, f));
}

// Program ids are consecutive, one per unit, and lie outside the per-channel fields that fx()
// addresses.
uint16_t program_of(int n) {
    return static_cast<uint16_t>(id_effect_program_first + n);
}

class efx_page_test : public test::mixer_page_test {
protected:
    efx_view* efx() const { return efx_page::view(page_widget(page_efx)); }
    void show_efx(int n) {
        ui_show_page(page_efx, n);
        test::settle();
    }
    // True as soon as one parameter in the range was requested, so a false result proves that none
    // of them was.
    bool asked_for_parameters(int n) const {
        for (int f = effect_fn::param1; f <= effect_fn::params_last; ++f)
            if (requested(fx(n, f))) return true;
        return false;
    }
};

// ---- the popups ----

class efx_unit_test : public efx_page_test, public ::testing::WithParamInterface<int> {};

TEST_P(efx_unit_test, popups_list_the_units_sixteen_types) {
    const int n = GetParam();
    // Types start at 1, so this is the unit's fifth type: 5 for unit 0 and 21 for unit 1.
    const int factory_type = effect_fn::types_per_unit * n + 5;
    push({{program_of(n), 3}, {fx(n, effect_fn::effect_type), factory_type}});
    show_efx(n);
    choice_popup* programs = efx()->program_popup();
    for (int i = 0; i < choice_popup::entry_count; ++i) {
        // Entry i counts from 0 and types from 1. On unit 1, entry 0 is type 17, yet the program
        // popup still numbers it "1.".
        const int type = effect_fn::types_per_unit * n + i + 1;
        EXPECT_EQ(programs->entry(i)->label()->text(),
                  QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromUtf8(effect_name(type))));
        EXPECT_EQ(efx()->type_popup()->entry(i)->label()->text(),
                  QString::fromUtf8(effect_name(type)));
    }
    // A factory program checks the entry of its type; "确认" writes entry k as program k.
    test::click(efx()->choose_label());
    ASSERT_TRUE(programs->isVisible());
    // Type 5 of the unit is entry 4. The program is 3, so a popup that went by the program number
    // would check entry 2 instead.
    EXPECT_EQ(programs->checked(), 4);
    test::click(programs->entry(8));
    test::click(programs->confirm_button());
    EXPECT_FALSE(programs->isVisible());
    // Entry 8 stands for program 9 on both units; the unit's type offset must not get into the
    // program number.
    EXPECT_EQ(table.param_get(program_of(n)), 9);
}

// Unit 1 is needed as well, since on unit 0 the type offset is zero and leaving it out would go
// unnoticed.
INSTANTIATE_TEST_SUITE_P(units, efx_unit_test, ::testing::Values(0, 1));

TEST_F(efx_page_test, cancel_and_the_backdrop_close_a_popup_without_writing) {
    // Program 20 is a user program, so it has no entry among the sixteen factory ones.
    push({{program_of(0), 20}});
    show_efx(0);
    choice_popup* programs = efx()->program_popup();
    // The popup itself stands for the backdrop in this list. In that round the click goes to the
    // surface near its top left corner, away from the popup's buttons.
    for (QWidget* closer :
         {static_cast<QWidget*>(programs->cancel_button()), static_cast<QWidget*>(programs)}) {
        test::click(efx()->choose_label());
        ASSERT_TRUE(programs->isVisible());
        EXPECT_FALSE(programs->title()->text().isEmpty());
        EXPECT_LT(programs->cancel_button()->x(), programs->confirm_button()->x());
        EXPECT_EQ(programs->checked(), choice_popup::none); // a user program checks nothing
        // Picks an entry before closing, so that there is a choice a faulty close could write.
        test::click(programs->entry(2));
        if (closer == programs)
            test::click_at(surface.get(), QPoint(5, 5));
        else
            test::click(closer);
        EXPECT_FALSE(programs->isVisible());
        EXPECT_EQ(table.param_get(program_of(0)), 20);
    }
}

// ---- picking a user program's type ----

struct type_case {
    int n;
    int entry; // 0 ... 15
    // Always 16 * n + entry + 1: unit 1 with entry 9 gives type 26.
    int type;
    // The raw defaults expected in param1 and param2 once this type is chosen.
    int first;
    int second;
};

class efx_type_test : public efx_page_test, public ::testing::WithParamInterface<type_case> {};

TEST_P(efx_type_test, a_user_type_writes_type_then_its_defaults_without_asking_for_them) {
    const type_case c = GetParam();
    // A user program, whose type may be changed. The starting type is the unit's second, which is
    // why entry 1 is checked when the popup opens.
    push({{program_of(c.n), 20}, {fx(c.n, effect_fn::effect_type), 16 * c.n + 2}});
    show_efx(c.n);
    test::click(efx()->effect_tile());
    ASSERT_TRUE(efx()->edit_image()->isVisible());
    // Opening the page may leave its own read requests and frames behind. Both are dropped here,
    // so the checks below see only what the choice causes.
    table.read_set().clear_all();
    port->sent.clear();

    test::click(efx()->edit_image());
    choice_popup* types = efx()->type_popup();
    ASSERT_TRUE(types->isVisible());
    EXPECT_EQ(types->checked(), 1);
    test::click(types->entry(c.entry));
    test::click(types->confirm_button());
    EXPECT_FALSE(types->isVisible());
    // The defaults are written from the program's side, so the page must not ask for parameters
    // after its own change of type.
    EXPECT_FALSE(asked_for_parameters(c.n));
    step();
    // The whole list is compared, so an extra or repeated write fails too. For unit 1 and entry 2,
    // the writes are type 19, then 8, then 80.
    const std::vector<std::pair<uint16_t, uint16_t>> expected = {
        {fx(c.n, effect_fn::effect_type), c.type},
        {fx(c.n, effect_fn::param1), c.first},
        {fx(c.n, effect_fn::param2), c.second}};
    EXPECT_EQ(writes(), expected);
    EXPECT_EQ(efx()->effect_tile()->value(), effect_name(c.type));
    // Both parameter titles depend on the type, so they have to change together with the effect's
    // name.
    EXPECT_EQ(efx()->param_tile(0)->title(), effect_label_a(c.type));
    EXPECT_EQ(efx()->param_tile(1)->title(), effect_label_b(c.type));

    // A type changed on the mixer brings its parameters from the mixer.
    push({{fx(c.n, effect_fn::effect_type), 16 * c.n + 1}});
    EXPECT_TRUE(asked_for_parameters(c.n));
}

INSTANTIATE_TEST_SUITE_P(types, efx_type_test,
                         ::testing::Values(type_case{1, 0, 17, 0, 78}, type_case{1, 2, 19, 8, 80},
                                           type_case{1, 9, 26, 70, 50},
                                           type_case{1, 11, 28, 25, 50},
                                           type_case{0, 10, 11, 78, 50},
                                           type_case{0, 13, 14, 35, 50}));

// ---- the edit image ----

struct program_case {
    int program;
    // Given by hand for each case instead of being worked out from program, so the test does not
    // repeat the rule it checks.
    bool user;
};

class efx_program_test : public efx_page_test,
                         public ::testing::WithParamInterface<program_case> {};

TEST_P(efx_program_test, only_a_user_program_shows_the_edit_image_and_takes_a_long_press) {
    const program_case c = GetParam();
    // The type is the same in every case, so only the program number can make the difference.
    push({{program_of(0), c.program}, {fx(0, effect_fn::effect_type), 3}});
    show_efx(0);
    EXPECT_FALSE(efx()->edit_image()->isVisible()); // nothing selected
    // A long press selects the tile whatever the program; it opens the type popup only for a user
    // program.
    long_press(efx()->effect_tile());
    EXPECT_EQ(efx()->selection().selected(), efx()->effect_tile());
    EXPECT_EQ(efx()->type_popup()->isVisible(), c.user);
    // The edit image needs both conditions, a selected tile and a user program.
    EXPECT_EQ(efx()->edit_image()->isVisible(), c.user);
    if (c.user) {
        // Type 3 on unit 0 is entry 2.
        EXPECT_EQ(efx()->type_popup()->checked(), 2);
    }
    // User programs are numbered from 1 again: 17 is titled as user 1 and 32 as user 16.
    const std::string title =
        c.user ? QString::asprintf(tr("效果(用户%d)"), c.program - 16).toStdString()
               : QString::asprintf(tr("效果%d"), c.program).toStdString();
    EXPECT_EQ(efx()->effect_tile()->title(), title);
}

// 16 and 17 sit on either side of the border between factory and user programs, and 32 is the last
// program.
INSTANTIATE_TEST_SUITE_P(programs, efx_program_test,
                         ::testing::Values(program_case{5, false}, program_case{16, false},
                                           program_case{17, true}, program_case{32, true}));

// ---- the encoder on the program ----

TEST_F(efx_page_test, stepping_the_program_from_16_to_17_sends_it_at_once) {
    // Starts on the last factory program, so a single step crosses into the user programs and
    // changes the title and the edit image as well.
    push({{program_of(0), 16}});
    show_efx(0);
    test::click(efx()->effect_tile());
    EXPECT_EQ(efx()->selection().selected_id(), program_of(0));
    EXPECT_EQ(efx()->effect_tile()->title(), QString::asprintf(tr("效果%d"), 16).toStdString());
    port->sent.clear();
    test::click(efx()->adjuster()->plus());
    EXPECT_EQ(table.param_get(program_of(0)), 17);
    EXPECT_EQ(efx()->effect_tile()->title(),
              QString::asprintf(tr("效果(用户%d)"), 1).toStdString());
    EXPECT_TRUE(efx()->edit_image()->isVisible());
    // Sent before any write cadence ran.
    const std::vector<std::pair<uint16_t, uint16_t>> now = writes();
    // Exactly one write, without a call to step(). A write that waited for the next tick would
    // leave the list empty here.
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0], std::make_pair(program_of(0), uint16_t{17}));

    // At the top nothing changes, so nothing is sent at once.
    push({{program_of(0), 32}});
    port->sent.clear();
    efx()->encoder(0, 1);
    EXPECT_TRUE(writes().empty());
}

// ---- the strip ----

TEST_F(efx_page_test, clearing_effect_1s_name_restores_its_own_name) {
    // Unit index 0 is shown to the user as effect 1.
    show_efx(0);
    QLabel* name = efx()->strip()->name_label();
    test::click(name);
    ASSERT_TRUE(text_entry_is_open());
    test::type_and_enter(text_entry_box(), QStringLiteral("Hall"));
    EXPECT_EQ(names.chan_custom_name(chan_strip(kind_effect, 0)), "Hall");
    // Lets the first entry finish closing before the label is clicked again.
    test::settle();
    test::click(name);
    ASSERT_TRUE(text_entry_is_open());
    text_entry_box()->clear();
    // Return is sent by itself after clearing the box, so an empty text is what gets confirmed.
    QTest::keyClick(text_entry_box(), Qt::Key_Return);
    const std::string own = QString::asprintf(tr("效果器%d"), 1).toStdString();
    // The name store ends up holding the unit's own name and not an empty string, and the label
    // shows the same text.
    EXPECT_EQ(names.chan_custom_name(chan_strip(kind_effect, 0)), own);
    EXPECT_EQ(name->text().toStdString(), own);
}

// ---- the sends overlay and the ways back ----

TEST_F(efx_page_test, input_button_shows_the_sends_overlay_for_this_effect) {
    show_efx(1);
    // Selects a send tile first, so the later check shows that opening the overlay clears the
    // selection.
    test::click(efx()->send_tile(0));
    overlay_switcher* overlay = efx()->overlay();
    EXPECT_FALSE(overlay->shown());
    test::click(efx()->input_button());
    EXPECT_TRUE(overlay->shown());
    EXPECT_EQ(overlay->current_id(), page_chinfo);
    EXPECT_EQ(efx()->selection().selected(), nullptr);
    // The overlay shows this effect's bus, without effect cells, and sees a
    // change of any input's send into it.
    QWidget* page = nullptr;
    view_switcher_current(overlay->switcher(), &page);
    chinfo_view* sends = chinfo_page::view(page);
    ASSERT_NE(sends, nullptr);
    EXPECT_EQ(sends->bus().kind, kind_effect);
    EXPECT_EQ(sends->bus().n, 1);
    EXPECT_FALSE(sends->cell(bus_source_inputs + 1)->isVisible());
    // Run before the push so that the stale mark checked below is due to the new send value and
    // not to the opening.
    sends->tick();
    // Input 4's send into effect 1: the sends are consecutive by effect, so the unit number is
    // added to the first one.
    push({{static_cast<uint16_t>(param_id_of(kind_input, 4, input_fn::effect_send_first + 1)), 5}});
    EXPECT_TRUE(sends->sends_stale());
    // Leaving the page takes it off the screen.
    ui_show_page(page_home_layer, 0);
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(efx_page_test, a_channel_page_opened_from_the_overlay_returns_to_it) {
    // The effects page itself opened from an output's overlay.
    mixer.return_target = {kind_output, 3};
    show_efx(1);
    test::click(efx()->input_button());
    // The overlay opens input 5 with this effect as its bus.
    mixer.return_target = {kind_effect, 1};
    ui_show_page(page_input, 5);
    test::settle();
    ASSERT_EQ(ui_current_page_id(), page_input);
    // Only visibility is lost when the page is left; which overlay was open is remembered for the
    // way back.
    EXPECT_FALSE(efx()->overlay()->isVisible());
    // Back leads to the bus the input page was opened for, effect 1, and so to the effects page
    // with its sends overlay open again.
    test::click(input_page::view(page_widget(page_input))->back_button());

    EXPECT_EQ(ui_current_page_id(), page_efx);
    EXPECT_EQ(efx()->channel(), 1);
    EXPECT_TRUE(efx()->overlay()->shown());
    EXPECT_EQ(efx()->overlay()->current_id(), page_chinfo);
    EXPECT_EQ(efx()->return_target().kind, kind_output); // its own target kept
    EXPECT_EQ(efx()->return_target().n, 3);
    // An output's bus is the output page's.
    EXPECT_TRUE(mixer.return_to_bus(channel_return{kind_output, 2}));
    EXPECT_EQ(ui_current_page_id(), page_output);
}

} // namespace
} // namespace vk
