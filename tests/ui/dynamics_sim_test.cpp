// The dynamics overlay of the program against a simulated mixer on loopback:
// opened from input 3's page, the compressor's knee dragged with real mouse
// events reaches the mixer as a threshold and a ratio write together (the
// engine sends a tick's writes in one frame, by id), the gate switched off
// reaches it too, and a change pushed by the mixer redraws the curve.
#include <algorithm>

#include "app/application.h"
#include "mixer_sim_support.h"
#include "model/param_table.h"
#include "model/param_vocab.h"
#include "model/value_convert.h"
#include "pages/mixer/dynamics_page.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/widgets/comp_graph.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/toggle_switch.h"
#include "ui/widgets/value_cell.h"

namespace vk {
namespace {

uint16_t in(int n, int f) {
    return static_cast<uint16_t>(param_id_of(kind_input, n, f));
}

std::string set_command(int id, int value) {
    return "set " + std::to_string(id) + " " + std::to_string(value);
}

class dynamics_sim_test : public test::mixer_sim_fixture {
protected:
    // Input 3's page, then its "噪声门／限幅" button.
    charts_view* open_charts() {
        open_input(3);
        mixer_session::click(input()->dynamics_button());
        if (!input()->overlay()->shown()) return nullptr;
        return charts_page::view(input()->overlay()->switcher()->current_page);
    }
    // Where the simulator logged `id` = `value`, or -1.
    static int logged_at(const std::vector<test::received_write>& w, uint16_t id, int value) {
        for (size_t i = 0; i < w.size(); ++i)
            if (w[i].id == id && w[i].value == value) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(dynamics_sim_test, knee_drag_reaches_the_mixer_as_threshold_and_ratio_in_one_frame) {
    start({"--meters", "0"}, {set_command(in(3, input_fn::limiter_on), 1),
                              set_command(in(3, input_fn::limiter_threshold), 0x8000 | 200),
                              set_command(in(3, input_fn::limiter_ratio), 40)});
    charts_view* v = open_charts();
    ASSERT_NE(v, nullptr);
    comp_graph* g = v->curve();
    ASSERT_TRUE(mixer_session::run_until([&] { return g->enabled(); }, wait_ms));
    ASSERT_EQ(session->sim_command("writes clear"), "ok");
    const QPoint knee = g->knee();
    mixer_session::drag(g, knee, knee + QPoint(-50, 0));
    const param_table& table = session->app().table();
    const uint16_t threshold = in(3, input_fn::limiter_threshold);
    const uint16_t ratio = in(3, input_fn::limiter_ratio);
    const int threshold_raw = table.param_get(threshold);
    const int ratio_raw = table.param_get(ratio);
    EXPECT_EQ(threshold_raw, value_to_raw(vt_dyn_threshold, g->threshold()));
    EXPECT_EQ(ratio_raw, 40);
    EXPECT_LT(g->threshold(), -20);
    ASSERT_TRUE(mixer_session::run_until(
        [&] {
            return session->sim_value(threshold) == threshold_raw &&
                   logged_at(sim_writes(), ratio, ratio_raw) >= 0;
        },
        wait_ms));
    // The first move's two writes went out together. (Later frames may carry
    // a threshold alone: the mixer's acknowledgement of a ratio it already
    // holds clears the ratio's repeated write.)
    const std::vector<test::received_write> w = sim_writes();
    const auto first = std::find_if(
        w.begin(), w.end(), [&](const test::received_write& t) { return t.id == threshold; });
    ASSERT_NE(first, w.end());
    EXPECT_TRUE(std::any_of(w.begin(), w.end(), [&](const test::received_write& r) {
        return r.frame == first->frame && r.id == ratio;
    }));
}

TEST_F(dynamics_sim_test, gate_switched_off_reaches_the_mixer) {
    start({"--meters", "0"}, {set_command(in(3, input_fn::gate_on), 1)});
    charts_view* v = open_charts();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(mixer_session::run_until([&] { return v->gate_switch()->isChecked(); }, wait_ms));
    mixer_session::click(v->gate_switch());
    EXPECT_TRUE(mixer_session::run_until(
        [&] { return session->sim_value(in(3, input_fn::gate_on)) == 0; }, wait_ms));
    EXPECT_FALSE(v->gate_switch()->isChecked());
}

TEST_F(dynamics_sim_test, a_push_from_the_mixer_redraws_the_curve) {
    start({"--meters", "0"}, {set_command(in(3, input_fn::limiter_on), 1)});
    charts_view* v = open_charts();
    ASSERT_NE(v, nullptr);
    comp_graph* g = v->curve();
    ASSERT_EQ(session->sim_command(set_command(in(3, input_fn::limiter_threshold), 0x8000 | 450) +
                                   " " + std::to_string(in(3, input_fn::limiter_ratio)) + " 100"),
              "ok");
    EXPECT_TRUE(mixer_session::run_until([&] { return g->threshold() == -45 && g->ratio() == 10; },
                                         wait_ms));
    EXPECT_EQ(v->ratio_tile()->value(), "1 : 10.0");
    ASSERT_EQ(session->sim_command(set_command(in(3, input_fn::limiter_on), 0)), "ok");
    EXPECT_TRUE(mixer_session::run_until(
        [&] { return !g->enabled() && !v->limiter_switch()->isChecked(); }, wait_ms));
}

} // namespace
} // namespace vk
