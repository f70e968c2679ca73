// The bus sends overlay of the program against a simulated mixer on
// loopback, over the output page: aux 3's overlay (output 2)
// follows a send changed on the mixer; a tap on a cell opens the input page,
// a send changed there reaches the mixer, and the back image comes back to
// the overlay, which shows the new level. A send switched off on the mixer
// shows off, its level still readable, on the overlay and on the send tile.
#include "app/application.h"
#include "mixer_sim_support.h"
#include "model/param_table.h"
#include "model/param_vocab.h"
#include "model/value_convert.h"
#include "model/value_text.h"
#include "pages/mixer/chinfo_page.h"
#include "pages/mixer/input_page.h"
#include "tools/mixer_session/bus_page.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/kit/navigation.h"
#include "ui/widgets/adjust_column.h"
#include "ui/widgets/chinfo_strip.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/value_cell.h"

namespace vk {
namespace {

constexpr int bus = 2; // aux output 3
constexpr int source = 5;

uint16_t aux_send(int n) {
    return static_cast<uint16_t>(param_id_of(kind_input, n, input_fn::aux_send_first + bus));
}

class chinfo_sim_test : public test::mixer_sim_fixture {
protected:
    chinfo_view* open_overlay() {
        return bus_page_open_sends(session->app().services(), kind_output, bus);
    }
    // The level the cell of input n shows once the overlay has caught up.
    bool cell_shows(chinfo_view* v, int n, uint16_t raw) {
        const QString text = QString::fromStdString(value_text(vt_fader, raw & level_bits_mask));
        return mixer_session::run_until(
            [&] { return v->isVisible() && v->cell(n)->db_label(false)->text() == text; }, wait_ms);
    }
};

TEST_F(chinfo_sim_test, a_send_changed_on_the_input_page_shows_on_the_overlay_again) {
    start({"--meters", "0"}, {"set " + std::to_string(aux_send(source)) + " 1100",
                              "set " + std::to_string(aux_send(1)) + " 1000"});
    chinfo_view* v = open_overlay();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(cell_shows(v, source, 1100));
    EXPECT_TRUE(cell_shows(v, 1, 1000));

    // Someone moves input 2's send on the mixer.
    ASSERT_EQ(session->sim_command("set " + std::to_string(aux_send(1)) + " 1150"), "ok");
    EXPECT_TRUE(cell_shows(v, 1, 1150));

    mixer_session::click(v->cell(source));
    ASSERT_EQ(ui_current_page_id(), page_input);
    input_view* input = input_page::view(mixer_session::page(page_input));
    ASSERT_EQ(input->channel(), source);
    mixer_session::click(input->send_tile(bus));
    for (int i = 0; i < 3; ++i)
        mixer_session::click(input->adjuster()->plus());
    const param_table& table = session->app().table();
    const uint16_t raised = table.param_get(aux_send(source));
    ASSERT_GT(raised, 1100);
    EXPECT_TRUE(mixer_session::run_until(
        [&] { return session->sim_value(aux_send(source)) == raised; }, wait_ms));

    mixer_session::click(input->back_button());
    ASSERT_EQ(ui_current_page_id(), page_output);
    EXPECT_EQ(v->bus().kind, kind_output);
    EXPECT_EQ(v->bus().n, bus);
    EXPECT_TRUE(cell_shows(v, source, raised));
}

// Bit 14 switches a send off and keeps its level: the overlay's cell and the
// input page's send tile show the level dimmed with "OFF" beside it, until
// the mixer switches the send on again.
TEST_F(chinfo_sim_test, a_send_switched_off_shows_off_with_its_level) {
    const uint16_t level = 1138; // -6.2 dB
    const uint16_t off = level_set_bit14(level);
    const std::string send = std::to_string(aux_send(source));
    start({"--meters", "0"}, {"set " + send + " " + std::to_string(off)});
    chinfo_view* v = open_overlay();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(cell_shows(v, source, level));
    chinfo_strip* cell = v->cell(source);
    EXPECT_TRUE(cell->level_off(false));
    EXPECT_TRUE(cell->off_label()->isVisibleTo(cell));
    EXPECT_EQ(cell->off_label()->text(), "OFF");
    EXPECT_FALSE(v->cell(1)->level_off(false));
    EXPECT_FALSE(v->cell(1)->off_label()->isVisibleTo(v->cell(1)));

    mixer_session::click(cell);
    ASSERT_EQ(ui_current_page_id(), page_input);
    input_view* input = input_page::view(mixer_session::page(page_input));
    value_cell* tile = input->send_tile(bus);
    ASSERT_TRUE(mixer_session::run_until([&] { return tile->off_tag() == "OFF"; }, wait_ms));
    EXPECT_EQ(tile->value(), "-6.2dB");
    EXPECT_TRUE(tile->dimmed());
    EXPECT_FALSE(input->send_tile(bus + 1)->dimmed());

    ASSERT_EQ(session->sim_command("set " + send + " " + std::to_string(level)), "ok");
    EXPECT_TRUE(mixer_session::run_until([&] { return !tile->dimmed(); }, wait_ms));
    EXPECT_EQ(tile->value(), "-6.2dB");
    mixer_session::click(input->back_button());
    ASSERT_EQ(ui_current_page_id(), page_output);
    EXPECT_TRUE(mixer_session::run_until([&] { return v->isVisible() && !cell->level_off(false); },
                                         wait_ms));
    EXPECT_FALSE(cell->off_label()->isVisibleTo(cell));
}

} // namespace
} // namespace vk
