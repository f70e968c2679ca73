// Undo, redo and the recall preview in the program connected to a simulated
// mixer on loopback: a fader drag goes back and forth at the mixer with the
// keys, every action on the pages is one step whatever it writes, the
// program's own writes are never steps, a change made by someone else is not
// overwritten, undoing a recall puts the mixer's whole table back as it was,
// and a cancelled preview sends nothing.
#include <QTest>
#include <QWheelEvent>
#include <array>
#include <functional>
#include <utility>

#include "app/application.h"
#include "mixer_page_support.h"
#include "mixer_sim_support.h"
#include "model/param_names.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "model/recall_preview.h"
#include "model/table_diff.h"
#include "pages/mixer/efx_page.h"
#include "pages/mixer/kit/mixer_actions.h"
#include "pages/settings/admin_dialogs.h"
#include "pages/settings/copy_page.h"
#include "pages/settings/lock_dialog.h"
#include "pages/settings/recall_preview_panel.h"
#include "pages/settings/scenes_page.h"
#include "pages/settings/setting_page.h"
#include "pages/settings/settings_state.h"
#include "platform/surface_window.h"
#include "scripted_dialogs.h"
#include "ui/base/text_entry.h"
#include "ui/base/toast.h"
#include "ui/kit/switcher_lookup.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/choice_popup.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/pan_slider.h"
#include "ui/widgets/text_field.h"
#include "ui/widgets/value_cell.h"
#include "ui_test_support.h"

namespace vk {
namespace {

const uint16_t fader_3 = param_id_of(kind_input, 2, input_fn::fader);

uint16_t in(int n, int f) {
    return static_cast<uint16_t>(param_id_of(kind_input, n, f));
}

std::string set_command(int id, int value) {
    return "set " + std::to_string(id) + " " + std::to_string(value);
}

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
    undo_history& history() { return session->app().undo().history(); }
    // Nothing left to write or read, and no recall under way.
    bool settled() {
        return mixer_session::run_until(
            [&] {
                protocol_engine& e = session->app().engine();
                return table().write_set().empty() && !table().read_set().pending() &&
                       e.mode_recall_pending() == 0 && e.table_loaded();
            },
            wait_ms);
    }
    // The ids whose values differ, leaving out the meters and the mixer's
    // own scene number.
    static std::vector<int> differing(const table_image& a, const table_image& b) {
        std::vector<int> out;
        for (int id = 0; id < param_count; ++id) {
            const auto i = static_cast<size_t>(id);
            if (a[i] != b[i] && !param_is_meter(static_cast<uint16_t>(id)) && id != id_current_mode)
                out.push_back(id);
        }
        return out;
    }
    setting_view* shell() const {
        return page_of<setting_view>::view(mixer_session::page(page_setting));
    }
    void open_settings_view(int entry, int view) {
        mixer_session::click(bar()->tab(nav_tab_settings));
        ASSERT_TRUE(
            mixer_session::run_until([] { return ui_current_page_id() == page_setting; }, wait_ms));
        mixer_session::click(shell()->entry(entry));
        ASSERT_TRUE(mixer_session::run_until(
            [&] { return view_switcher_current_id(shell()->views()) == view; }, wait_ms));
    }
    scenes_view* scenes() const {
        return page_of<scenes_view>::view(view_switcher_page(shell()->views(), page_set_mode));
    }
    copy_view* copier() const {
        return page_of<copy_view>::view(view_switcher_page(shell()->views(), page_set_copy));
    }

    // The effect page of `unit`, its effect tile, the edit image, the type
    // of `entry` in the popup, confirmed.
    void pick_effect_type(int unit, int entry) {
        open_effect(unit);
        mixer_session::click(efx()->effect_tile());
        mixer_session::click(efx()->edit_image());
        ASSERT_TRUE(efx()->type_popup()->isVisible());
        mixer_session::click(efx()->type_popup()->entry(entry));
        mixer_session::click(efx()->type_popup()->confirm_button());
    }
    // The channel copy view: output 1, the source it starts with, onto the
    // `targets`.
    void copy_outputs(const std::vector<int>& targets) {
        open_settings_view(copy_entry, page_set_copy);
        for (int n : targets)
            mixer_session::click(copier()->output_cell(n));
        mixer_session::click(copier()->output_copy());
    }
    // The scenes view: scene n, "call", the preview's confirmation once the
    // stored scene has been read.
    void recall_with_preview(int n) {
        open_settings_view(scenes_entry, page_set_mode);
        mixer_session::click(scenes()->tile(n));
        mixer_session::click(scenes()->button(scene_call));
        ASSERT_TRUE(mixer_session::run_until(
            [&] {
                return scenes()->preview() != nullptr &&
                       scenes()->preview()->current_stage() == recall_preview_panel::stage::ready;
            },
            wait_ms));
        mixer_session::click(scenes()->preview()->confirm_button());
        ASSERT_TRUE(mixer_session::run_until(
            [&] { return history().undo_label() == "Recall scene " + std::to_string(n); },
            wait_ms));
    }
    static constexpr int scenes_entry = 0;
    static constexpr int copy_entry = 1;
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
    EXPECT_TRUE(session->app().undo().button()->label()->text().startsWith("Undo: CH3 · fader"));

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

// Each action of the user through the pages, by real clicks, is one undo step
// however many values it writes, and one click on the undo button takes the
// whole of it back: the program's table is as before, and the mixer's holds
// the same.
TEST_F(undo_sim_test, each_action_on_the_pages_is_one_step_that_one_undo_takes_back) {
    std::vector<std::string> setup = scene_setup({fader_3, in(7, input_fn::mute)}, 3, 40);
    for (const std::string& c : {
             set_command(in(3, input_fn::hpf_freq), 120),
             set_command(in(3, input_fn::band_first + 2), 640),
             set_command(in(3, input_fn::preamp_gain), 30),
             set_command(in(3, input_fn::balance), 150),
             // Inputs 5 and 6 linked, panned hard left and right.
             set_command(id_input_links, 1 << 2),
             set_command(in(4, input_fn::balance), 0),
             set_command(in(5, input_fn::balance), 200),
             set_command(param_id_of(kind_output, 0, output_fn::fader), 900),
             set_command(param_id_of(kind_output, 0, output_fn::delay), 77),
             // A user program on effect 2, whose type may be picked.
             set_command(id_effect_program_first + 1, 20),
             set_command(param_id_of(kind_effect, 1, effect_fn::effect_type), 17),
         })
        setup.push_back(c);
    start({"--meters", "0"}, setup);
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"reset of input 4's equaliser",
         [&] {
             open_input(3);
             mixer_session::click(input()->reset_button());
         }},
        {"link of inputs 3 and 4",
         [&] {
             open_input(3);
             mixer_session::click(input()->link_button());
         }},
        {"unlink of inputs 5 and 6",
         [&] {
             open_input(4);
             mixer_session::click(input()->link_button());
         }},
        {"pick of an effect type", [&] { pick_effect_type(1, 9); }},
        {"copy of output 1 onto outputs 2 and 3",
         [&] {
             copy_outputs({1, 2});
         }},
        {"recall of scene 4", [&] { recall_with_preview(4); }},
    };
    for (const auto& [name, act] : actions) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(settled());
        const table_image before = table_snapshot(table());
        const size_t steps = history().undo_size();
        act();
        ASSERT_TRUE(settled());
        ASSERT_FALSE(differing(before, table_snapshot(table())).empty());
        EXPECT_EQ(history().undo_size(), steps + 1);

        mixer_session::click(session->app().undo().button());
        ASSERT_TRUE(settled());
        EXPECT_EQ(history().undo_size(), steps);
        EXPECT_EQ(differing(before, table_snapshot(table())), std::vector<int>{});
        EXPECT_TRUE(sim_agrees(table()));
    }
}

// Entering the media page claims the mixer's player and leaving it releases
// it: the program's own writes, which the history never holds, so Ctrl+Z
// cannot hand the player to another client.
TEST_F(undo_sim_test, the_player_claim_and_release_are_not_steps) {
    start({"--meters", "0"});
    mixer_session::click(bar()->tab(nav_tab_media));
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return table().param_get(id_player_claim) == 1 && table().write_set().empty(); },
        wait_ms));
    EXPECT_FALSE(history().can_undo());
    EXPECT_EQ(session->app().undo().button()->label()->text().toStdString(), "Undo");
    key(Qt::Key_Z);
    EXPECT_EQ(table().param_get(id_player_claim), 1);
    EXPECT_TRUE(table().write_set().empty());

    mixer_session::click(bar()->tab(nav_tab_layer1));
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return table().param_get(id_player_claim) == 0 && table().write_set().empty(); },
        wait_ms));
    EXPECT_FALSE(history().can_undo());
}

// A locked mixer: whatever still reaches a write (here the keys, which the
// unlock form does not take) is refused at the gate with the lock's message:
// nothing is stored, sent or recorded, and the undo key writes nothing back.
// The unlock form's own command still goes out.
TEST_F(undo_sim_test, a_locked_mixer_refuses_every_change_yet_hears_the_unlock) {
    start({"--meters", "0", "--password", "1234"});
    mixer_session::click(bar()->tab(nav_tab_layer1));
    test::settle();
    mixer_session::click(layers()->strip_of(kind_input, 0)->mute_button());
    ASSERT_TRUE(settled());
    const std::string label = history().undo_label();
    const size_t steps = history().undo_size();
    ASSERT_EQ(steps, 1u);
    lock_dialog& lock = session->app().settings_pages()->dialogs().lock();
    sim("lock on");
    ASSERT_TRUE(
        mixer_session::run_until([&] { return lock.is_open() && lock.unlock_mode(); }, wait_ms));
    ASSERT_EQ(session->sim_command("writes clear"), "ok");
    const table_image before = table_snapshot(table());

    key(Qt::Key_1);
    key(Qt::Key_Right, Qt::NoModifier);
    key(Qt::Key_M, Qt::NoModifier);
    key(Qt::Key_Up, Qt::NoModifier);
    key(Qt::Key_Z);
    EXPECT_TRUE(table().write_set().empty());
    EXPECT_EQ(differing(before, table_snapshot(table())), std::vector<int>{});
    EXPECT_EQ(history().undo_size(), steps);
    // Any later path to a write meets the same gate.
    toast_hide();
    table().param_set(fader_3, 1234);
    EXPECT_TRUE(toast_shows("Mixer locked: the change was not made"));
    EXPECT_NE(table().param_get(fader_3), 1234);
    EXPECT_TRUE(table().write_set().empty());

    mixer_session::click(lock.password());
    test::type_and_enter(text_entry_box(), "1234");
    mixer_session::click(lock.action_button());
    EXPECT_TRUE(mixer_session::run_until([&] { return !lock.is_open(); }, wait_ms));
    EXPECT_EQ(sim("get " + std::to_string(id_lock_state)), std::to_string(id_lock_state) + " 0");
    EXPECT_TRUE(sim_writes().empty());
    EXPECT_EQ(history().undo_label(), label);
    EXPECT_EQ(history().undo_size(), steps);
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
        [] { return test::toast_text().startsWith("Not undone: CH3 · fader"); }, wait_ms))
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
    // The mute goes from one "not muted" word to another: no change to show.
    EXPECT_EQ(p->count_label()->text(), "2 parameters change on 2 channels");
    for (uint16_t id : {ids[0], ids[2]})
        EXPECT_TRUE(p->list_label()->text().contains(
            QString::fromStdString(default_naming().change_line({id, 40, 3})).toHtmlEscaped()))
            << param_label(id);
    EXPECT_FALSE(p->list_label()->text().contains(
        QString::fromStdString(param_function_label(ids[1])) + QStringLiteral(":")));

    mixer_session::click(p->cancel_button());
    EXPECT_EQ(session->app().engine().mode_recall_pending(), 0);
    EXPECT_TRUE(table().write_set().empty());
    EXPECT_EQ(session->sim_command("mode"), "ok mode 1");
    EXPECT_EQ(session->sim_value(fader_3), 40);
}

} // namespace
} // namespace vk
