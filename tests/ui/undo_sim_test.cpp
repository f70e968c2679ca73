// Undo, redo and the recall preview in the program connected to a simulated
// mixer on loopback: a fader drag goes back and forth at the mixer with the
// keys, a change made by someone else is not overwritten, undoing a recall
// puts the mixer's whole table back as it was, and a cancelled preview sends
// nothing.
#include <QTest>
#include <QWheelEvent>
#include <array>

#include "app/application.h"
#include "mixer_page_support.h"
#include "mixer_sim_support.h"
#include "model/param_names.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "model/recall_preview.h"
#include "pages/settings/recall_preview_panel.h"
#include "pages/settings/scenes_page.h"
#include "pages/settings/setting_page.h"
#include "platform/surface_window.h"
#include "scripted_dialogs.h"
#include "ui/mixer_actions.h"
#include "ui/switcher_lookup.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/pan_slider.h"
#include "ui_test_support.h"

namespace vk {
namespace {

const uint16_t fader_3 = param_id_of(kind_input, 2, input_fn::fader);

class undo_sim_test : public test::mixer_sim_fixture {
protected:
    param_table& table() { return session->app().table(); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        QTest::keyClick(&session->window(), k, mods);
    }
    bool sim_holds(uint16_t id, int value) {
        return mixer_session::run_until([&] { return session->sim_value(id) == value; }, wait_ms);
    }
    std::array<int, param_count> sim_table() {
        std::array<int, param_count> out{};
        for (int id = 0; id < param_count; ++id)
            out[static_cast<size_t>(id)] = session->sim_value(id);
        return out;
    }
    bool writes_done() {
        return mixer_session::run_until([&] { return table().write_set().empty(); }, wait_ms);
    }
    layer_view* layers() const { return layer_page::view(mixer_session::page(page_home_layer)); }
    scenes_view* scenes() const {
        auto* shell = view_page<setting_view>::view(mixer_session::page(page_setting));
        return dynamic_cast<scenes_view*>(
            view_page_ops::view_of(view_switcher_page(shell->views(), page_set_mode)));
    }
    // Scene 4 holds `stored` for each id; the mixer runs with `live` values.
    std::vector<std::string> scene_setup(const std::vector<uint16_t>& ids, int stored, int live) {
        std::vector<std::string> out;
        for (uint16_t id : ids)
            out.push_back("set " + std::to_string(id) + " " + std::to_string(stored));
        out.push_back("save 4");
        for (uint16_t id : ids)
            out.push_back("set " + std::to_string(id) + " " + std::to_string(live));
        return out;
    }
};

TEST_F(undo_sim_test, a_fader_drag_undoes_and_redoes_at_the_mixer_with_the_keys) {
    start({"--meters", "0"});
    mixer_session::click(bar()->tab(nav_tab_layer1));
    test::settle();
    fader* f = layers()->strip_of(kind_input, 2)->fader_control();
    const uint16_t before = table().param_get(fader_3);
    const QPoint knob = f->knob_rect().center();
    mixer_session::drag(f, knob, knob + QPoint(0, -90));
    const uint16_t after = table().param_get(fader_3);
    ASSERT_NE(after, before);
    ASSERT_TRUE(sim_holds(fader_3, after));
    // The whole drag is one step, and the button says what it undoes.
    EXPECT_EQ(session->app().undo().history().undo_size(), 1u);
    EXPECT_TRUE(session->app().undo().button()->label()->text().startsWith("Undo: Input 3 fader"));

    key(Qt::Key_Z);
    EXPECT_TRUE(sim_holds(fader_3, before));
    EXPECT_TRUE(
        mixer_session::run_until([&] { return f->value() == fader_tenths(before); }, wait_ms));
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(sim_holds(fader_3, after));
    key(Qt::Key_Z);
    EXPECT_TRUE(sim_holds(fader_3, before));
    key(Qt::Key_Y);
    EXPECT_TRUE(sim_holds(fader_3, after));
    // The navigation bar's button undoes too.
    mixer_session::click(session->app().undo().button());
    EXPECT_TRUE(sim_holds(fader_3, before));
    EXPECT_EQ(session->app().undo().button()->label()->text(), "Undo");
}

// The wheel turns the encoder, which moves the chosen pan: a run of notches
// is one step.
TEST_F(undo_sim_test, a_run_of_wheel_notches_is_one_step) {
    start({"--meters", "0"});
    mixer_session::click(bar()->tab(nav_tab_layer1));
    test::settle();
    channel_strip* strip = layers()->strip_of(kind_input, 0);
    mixer_session::click(strip->pan_control()); // chooses the pan the encoder moves
    const uint16_t pan = param_id_of(kind_input, 0, input_fn::balance);
    const uint16_t before = table().param_get(pan);
    const size_t steps = session->app().undo().history().undo_size();
    for (int notch = 0; notch < 5; ++notch) {
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(layers(), &wheel);
    }
    ASSERT_NE(table().param_get(pan), before);
    ASSERT_TRUE(
        mixer_session::run_until([&] { return !session->app().undo().wheel_open(); }, wait_ms));
    EXPECT_EQ(session->app().undo().history().undo_size(), steps + 1);
    key(Qt::Key_Z);
    EXPECT_EQ(table().param_get(pan), before);
    EXPECT_TRUE(sim_holds(pan, before));
}

TEST_F(undo_sim_test, undo_refuses_to_overwrite_a_change_made_on_the_mixer) {
    start({"--meters", "0"});
    table().param_set(fader_3, 1234);
    ASSERT_TRUE(sim_holds(fader_3, 1234));
    ASSERT_EQ(session->sim_command("set " + std::to_string(fader_3) + " 999").substr(0, 2), "ok");
    ASSERT_TRUE(
        mixer_session::run_until([&] { return table().param_get(fader_3) == 999; }, wait_ms));
    key(Qt::Key_Z);
    EXPECT_TRUE(mixer_session::run_until(
        [] { return test::toast_text().startsWith("Not undone: Input 3 · fader"); }, wait_ms))
        << test::toast_text().toStdString();
    EXPECT_TRUE(table().write_set().empty());
    EXPECT_EQ(session->sim_value(fader_3), 999);
}

TEST_F(undo_sim_test, undoing_a_recall_puts_the_mixers_table_back) {
    std::vector<uint16_t> ids = {fader_3, param_id_of(kind_input, 7, input_fn::mute),
                                 param_id_of(kind_output, 1, output_fn::delay),
                                 param_id_of(kind_effect, 0, effect_fn::param1), id_main_follow};
    // Enough for the write-back to show its progress.
    for (int n = 0; n < 12; ++n)
        for (int k = 0; k < 6; ++k)
            ids.push_back(param_id_of(kind_input, n, input_fn::aux_send_first + k));
    start({"--meters", "0"}, scene_setup(ids, 3, 40));
    const std::array<int, param_count> before = sim_table();
    ASSERT_TRUE(session->app().engine().mode_recall_pending() == 0);
    session->app().engine().mode_recall(4);
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return session->app().engine().table_loaded() && table().param_get(fader_3) == 3; },
        wait_ms));
    ASSERT_TRUE(mixer_session::run_until([&] { return !table().read_set().pending(); }, wait_ms));
    EXPECT_EQ(session->app().undo().history().undo_label(), "Recall scene 4");

    key(Qt::Key_Z);
    EXPECT_TRUE(mixer_session::run_until(
        [] { return test::toast_text() == "Written back: 77 parameters"; }, wait_ms))
        << test::toast_text().toStdString();
    ASSERT_TRUE(writes_done());
    const std::array<int, param_count> after = sim_table();
    std::vector<int> differing;
    for (int id = 0; id < param_count; ++id)
        if (after[static_cast<size_t>(id)] != before[static_cast<size_t>(id)])
            differing.push_back(id);
    // Only the mixer's own scene number stays at the recalled scene.
    EXPECT_EQ(differing, std::vector<int>{id_current_mode});
}

TEST_F(undo_sim_test, the_preview_lists_what_the_call_changes_and_cancel_sends_nothing) {
    const std::vector<uint16_t> ids = {fader_3, param_id_of(kind_input, 7, input_fn::mute),
                                       param_id_of(kind_output, 1, output_fn::delay)};
    start({"--meters", "0"}, scene_setup(ids, 3, 40));
    mixer_session::click(bar()->tab(nav_tab_settings));
    test::settle();
    mixer_session::click(scenes()->tile(4));
    mixer_session::click(scenes()->button(scene_call));
    recall_preview_panel* p = scenes()->preview();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return p->current_stage() == recall_preview_panel::stage::ready; }, wait_ms));
    EXPECT_EQ(p->count_label()->text(), "3 parameters change on 3 channels");
    for (uint16_t id : ids)
        EXPECT_TRUE(p->list_label()->text().contains(
            QString::fromStdString(param_change_text({id, 40, 3})).toHtmlEscaped()))
            << param_label(id);

    mixer_session::click(p->cancel_button());
    EXPECT_EQ(session->app().engine().mode_recall_pending(), 0);
    EXPECT_TRUE(table().write_set().empty());
    EXPECT_EQ(session->sim_command("mode"), "ok mode 1");
    EXPECT_EQ(session->sim_value(fader_3), 40);
}

} // namespace
} // namespace vk
