// The effects page of the program against a simulated mixer on loopback:
// opened from the layer 3 strip of effect 2, a user type picked through the
// popup reaches the mixer as type, first and second parameter, in this order
// and with the type's defaults; programs turned on the encoder reach the
// mixer once each and bring the unit's effect type back to the tile.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <sstream>

#include "app/application.h"
#include "mixer_sim_support.h"
#include "model/effect_table.h"
#include "model/param_table.h"
#include "model/param_vocab.h"
#include "model/protocol_engine.h"
#include "pages/mixer/efx_page.h"
#include "pages/mixer/layer_page.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/kit/navigation.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/choice_popup.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/value_cell.h"

namespace vk {
namespace {

class efx_sim_test : public test::mixer_sim_fixture {
protected:
    // One notch of the wheel, turned away from the user: the encoder's +1.
    void wheel_up() {
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, notch),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(efx(), &wheel);
    }

    static constexpr int notch = 120;
};

TEST_F(efx_sim_test, a_user_type_picked_in_the_popup_reaches_the_mixer_with_its_defaults) {
    const uint16_t program = id_effect_program_first + 1;
    const uint16_t type = param_id_of(kind_effect, 1, effect_fn::effect_type);
    const uint16_t first = param_id_of(kind_effect, 1, effect_fn::param1);
    const uint16_t second = param_id_of(kind_effect, 1, effect_fn::param2);
    start({"--meters", "0"},
          {"set " + std::to_string(program) + " 20 " + std::to_string(type) + " 17 " +
           std::to_string(first) + " 5 " + std::to_string(second) + " 5"});
    open_effect(1);
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return session->app().table().param_get(program) == 20; }, wait_ms));

    mixer_session::click(efx()->effect_tile());
    ASSERT_TRUE(efx()->edit_image()->isVisible());
    ASSERT_EQ(session->sim_command("writes clear"), "ok");
    mixer_session::click(efx()->edit_image());
    choice_popup* types = efx()->type_popup();
    ASSERT_TRUE(types->isVisible());
    mixer_session::click(types->entry(9)); // type 26, defaults 70 and 50
    mixer_session::click(types->confirm_button());
    ASSERT_TRUE(mixer_session::run_until(
        [&] {
            return session->sim_value(type) == 26 && session->sim_value(first) == 70 &&
                   session->sim_value(second) == 50;
        },
        wait_ms));

    std::vector<int> order;
    for (const test::received_write& w : sim_writes())
        if (w.id == type || w.id == first || w.id == second) order.push_back(w.id);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 3),
              (std::vector<int>{type, first, second}));
    EXPECT_EQ(efx()->effect_tile()->value(), effect_name(26));
}

// A mixer that reloads its effect on every program write, and answers a few
// cadences late, hears each program once; a second copy goes out only as the
// retry of a write left unanswered.
// Each program the mixer takes brings its own effect type, which the page
// reads back, so the tile names the type the mixer loaded.
TEST_F(efx_sim_test, programs_turned_on_the_encoder_are_written_once_and_bring_their_type) {
    const uint16_t program = id_effect_program_first;
    const uint16_t type = param_id_of(kind_effect, 0, effect_fn::effect_type);
    const int first_program = 5;
    const int last_program = 17;
    const int loaded_type = 13;
    const int answer_delay_ms = 50;
    start({"--meters", "0"},
          {"set " + std::to_string(program) + " " + std::to_string(first_program) + " " +
           std::to_string(type) + " " + std::to_string(first_program)});
    open_effect(0);
    const param_table& table = session->app().table();
    // The page's own reads of the unit are answered.
    ASSERT_TRUE(mixer_session::run_until([&] { return !table.read_set().test(type); }, wait_ms));
    ASSERT_EQ(efx()->effect_tile()->value(), effect_name(first_program));
    mixer_session::click(efx()->effect_tile());
    ASSERT_EQ(efx()->selection().selected_id(), program);
    // The mixer's effect changes with the program, without a word to anyone,
    // and its answers take a few cadences to come back.
    ASSERT_EQ(sim("poke " + std::to_string(type) + " " + std::to_string(loaded_type)), "ok");
    ASSERT_EQ(session->sim_command("faults delay=" + std::to_string(answer_delay_ms)).substr(0, 2),
              "ok");
    ASSERT_EQ(session->sim_command("writes clear"), "ok");
    const uint64_t retried_before =
        session->app().engine().health().snapshot().counts.writes_retried;

    for (int p = first_program + 1; p <= last_program; ++p) {
        wheel_up();
        ASSERT_TRUE(mixer_session::run_until(
            [&] { return session->sim_value(program) == p && !table.write_set().test(program); },
            wait_ms))
            << "program " << p;
    }
    EXPECT_TRUE(mixer_session::run_until(
        [&] { return efx()->effect_tile()->value() == effect_name(loaded_type); }, wait_ms));

    std::vector<int> written;
    for (const test::received_write& w : sim_writes())
        if (w.id == program) written.push_back(w.value);
    const uint64_t retried =
        session->app().engine().health().snapshot().counts.writes_retried - retried_before;
    EXPECT_EQ(written.size(), static_cast<size_t>(last_program - first_program) + retried);
    written.erase(std::unique(written.begin(), written.end()), written.end());
    std::vector<int> expected;
    for (int p = first_program + 1; p <= last_program; ++p)
        expected.push_back(p);
    EXPECT_EQ(written, expected);
}

} // namespace
} // namespace vk
