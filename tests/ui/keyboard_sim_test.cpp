// The desktop key map on the real program's window, against a simulated
// mixer on loopback: layer and overview keys switch pages, arrows pick a
// strip and move its fader, M and S toggle its mute and solo, and what they
// write reaches the mixer; Enter and Esc open and leave the channel page; F1
// shows the map with every binding. Keys go to the topmost thing on screen:
// behind the unlock form or under a panel or popup no key, shortcut or wheel
// turn acts on the page, and Esc closes what covers it. Modifier keys pressed
// alone step no value.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include "app/application.h"
#include "mixer_page_support.h"
#include "mixer_sim_support.h"
#include "model/param_table.h"
#include "model/param_vocab.h"
#include "model/protocol_engine.h"
#include "model/undo_history.h"
#include "model/value_convert.h"
#include "pages/mixer/dynamics_page.h"
#include "pages/mixer/efx_page.h"
#include "pages/mixer/input_page.h"
#include "pages/mixer/kit/mixer_actions.h"
#include "pages/mixer/output_page.h"
#include "pages/settings/admin_dialogs.h"
#include "pages/settings/settings_state.h"
#include "platform/surface_window.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/base/image_icon.h"
#include "ui/base/text_entry.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/navigation.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/view_switcher.h"
#include "ui/shell/health_panel.h"
#include "ui/shell/key_map.h"
#include "ui/shell/key_map_overlay.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/choice_popup.h"
#include "ui/widgets/eq_graph.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/fader_taper.h"
#include "ui/widgets/focus_frame.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/text_field.h"
#include "ui/widgets/value_cell.h"

namespace vk {
namespace {

using key_press = std::pair<int, Qt::KeyboardModifiers>;

class keyboard_sim_test : public test::mixer_sim_fixture {
protected:
    // A key as the keyboard gives it: through the window system to the
    // focused control, or to the window when none has the focus.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(session->window().windowHandle(), static_cast<Qt::Key>(key), modifiers);
        test::settle();
    }
    void press_all(std::initializer_list<key_press> keys) {
        for (const key_press& k : keys)
            press(k.first, k.second);
    }
    // One wheel notch away from the user, over the middle of the window.
    void wheel_notch() {
        surface_window& window = session->window();
        const QPoint at(window.width() / 2, window.height() / 2);
        QWidget* under = window.childAt(at);
        if (under == nullptr) under = &window;
        QWheelEvent wheel(under->mapFrom(&window, QPointF(at)), window.mapToGlobal(QPointF(at)),
                          QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(under, &wheel);
        test::settle();
    }
    void right_click(QWidget* w) {
        QTest::mouseClick(w->window()->windowHandle(), Qt::RightButton, {},
                          w->mapTo(w->window(), w->rect().center()));
        test::settle();
    }
    // A click once `w` is laid out where a click in its middle reaches it.
    void click_laid_out(QWidget* w) {
        ASSERT_TRUE(mixer_session::run_until(
            [w] {
                QWidget* at = w->window()->childAt(w->mapTo(w->window(), w->rect().center()));
                return w->isVisible() && (at == w || w->isAncestorOf(at));
            },
            wait_ms));
        mixer_session::click(w);
    }
    param_table& table() { return session->app().table(); }
    std::vector<uint16_t> table_values() {
        std::vector<uint16_t> out;
        for (int id = 0; id < param_count; ++id)
            out.push_back(table().param_get(static_cast<uint16_t>(id)));
        return out;
    }
    QString undo_text() { return session->app().undo().button()->label()->text(); }
    // Nothing waits to be written, and two frames from the mixer later (the
    // engine has sent whatever it held by then) the mixer logged no write.
    ::testing::AssertionResult mixer_got_no_write() {
        if (!table().write_set().empty()) return ::testing::AssertionFailure() << "writes queued";
        int frames = 0;
        session->app().engine().set_frame_tap([&](const rx_frame&) { ++frames; });
        const bool heard = mixer_session::run_until([&] { return frames >= 2; }, wait_ms);
        session->app().engine().set_frame_tap({});
        if (!heard) return ::testing::AssertionFailure() << "no frame from the mixer";
        const std::vector<test::received_write> writes = sim_writes();
        if (!writes.empty())
            return ::testing::AssertionFailure() << writes.size() << " writes, the first "
                                                 << writes[0].id << "=" << writes[0].value;
        return ::testing::AssertionSuccess();
    }
    layer_view* layers() const { return layer_page::view(mixer_session::page(page_home_layer)); }
    output_view* output() const { return output_page::view(mixer_session::page(page_output)); }
    dynamics_view* dynamics() const {
        return charts_page::view(input()->overlay()->switcher()->current_page);
    }
    // True once the mixer holds what the program's table holds for `id`.
    bool mixer_has_table_value(uint16_t id) {
        const int want = table().param_get(id);
        return mixer_session::run_until([&] { return session->sim_value(id) == want; }, wait_ms);
    }
};

TEST(key_map_table, looks_keys_up_with_their_modifiers) {
    struct key_case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::optional<key_action> action;
    };
    const key_case cases[] = {
        {Qt::Key_1, Qt::ControlModifier, key_action::layer_1},
        {Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier, key_action::layer_3},
        {Qt::Key_1, Qt::NoModifier, std::nullopt},
        {Qt::Key_Up, Qt::NoModifier, key_action::fader_up},
        {Qt::Key_Up, Qt::ShiftModifier, key_action::fader_up_fine},
        {Qt::Key_Up, Qt::ControlModifier, std::nullopt},
        {Qt::Key_Enter, Qt::KeypadModifier, key_action::open_channel},
        {Qt::Key_M, Qt::ShiftModifier, std::nullopt},
        {Qt::Key_F1, Qt::NoModifier, key_action::show_map},
        {Qt::Key_Z, Qt::ControlModifier, key_action::undo},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, key_action::redo},
        {Qt::Key_Y, Qt::ControlModifier, key_action::redo},
        {Qt::Key_Backtab, Qt::ShiftModifier, key_action::focus_previous},
    };
    for (const key_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " modifiers " << c.modifiers);
        EXPECT_EQ(key_action_of(c.key, c.modifiers), c.action);
    }
    // Every binding is reachable from its own keys: no row shadows another.
    for (const key_binding& b : key_map())
        EXPECT_EQ(key_action_of(b.key, b.modifiers), b.action) << b.keys;
}

TEST_F(keyboard_sim_test, keys_move_the_selected_fader_and_toggle_mute_and_solo_on_the_mixer) {
    start({"--meters", "0"});
    press(Qt::Key_1, Qt::ControlModifier);
    ASSERT_EQ(ui_current_page_id(), page_home_layer);
    ASSERT_EQ(layers()->shown_layer(), 0);
    EXPECT_EQ(bar()->checked_tab(), bar()->tab(nav_tab_layer1));

    // Two strips right, one back, one right again: the layer's third strip.
    for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Right})
        press(key);
    channel_strip* s = layers()->selected_strip();
    ASSERT_EQ(s, layers()->strip(0, 2));
    EXPECT_EQ(layers()->selection_frame().target(), s);
    EXPECT_TRUE(layers()->selection_frame().isVisible());
    const strip_tag c = strip_tag_unpack(s->tag());
    ASSERT_EQ(c.kind, kind_input);

    const uint16_t fader_id = param_id_of(kind_input, c.n, input_fn::fader);
    const param_table& table = session->app().table();
    const int before = fader_tenths(table.param_get(fader_id));
    press(Qt::Key_Up);
    const int up = fader_tenths(table.param_get(fader_id));
    const auto& taper = fader_taper();
    EXPECT_GT(up, before);
    EXPECT_NE(std::find(taper.begin(), taper.end(), up), taper.end()) << up;
    EXPECT_EQ(s->fader_control()->value(), up);
    press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(fader_tenths(table.param_get(fader_id)), up - 1);
    EXPECT_EQ(s->fader_control()->value(), up - 1);
    EXPECT_TRUE(mixer_has_table_value(fader_id));

    struct toggle_case {
        int key;
        uint16_t id;
        bool (channel_strip::*lit)() const;
    };
    const toggle_case toggles[] = {
        {Qt::Key_M, param_id_of(kind_input, c.n, input_fn::mute), &channel_strip::mute_on},
        {Qt::Key_S, param_id_of(kind_input, c.n, input_fn::monitor), &channel_strip::solo_on},
    };
    for (const toggle_case& t : toggles) {
        SCOPED_TRACE(testing::Message() << "key " << t.key);
        const uint16_t raw = table.param_get(t.id);
        const bool lit = (s->*t.lit)();
        press(t.key);
        EXPECT_NE(table.param_get(t.id), raw);
        EXPECT_NE((s->*t.lit)(), lit);
        EXPECT_TRUE(mixer_has_table_value(t.id));
        // Back off again (a solo switched off keeps its level, so only the light
        // and the mixer are compared).
        press(t.key);
        EXPECT_EQ((s->*t.lit)(), lit);
        EXPECT_TRUE(mixer_has_table_value(t.id));
    }
}

TEST_F(keyboard_sim_test, keys_switch_pages_and_keep_the_input_page_keys) {
    start({"--meters", "0"});
    press(Qt::Key_2, Qt::ControlModifier);
    ASSERT_EQ(layers()->shown_layer(), 1);
    press(Qt::Key_Right);
    const channel_strip* s = layers()->selected_strip();
    const strip_tag c = strip_tag_unpack(s->tag());
    ASSERT_EQ(c.kind, kind_input);

    press(Qt::Key_Return);
    ASSERT_EQ(ui_current_page_id(), page_input);
    input_view* input = input_page::view(mixer_session::page(page_input));
    EXPECT_EQ(input->channel(), c.n);
    // Up and Down stay the input page's: they do not reach the layer's fader.
    const uint16_t fader_id = param_id_of(kind_input, c.n, input_fn::fader);
    const uint16_t fader_raw_before = session->app().table().param_get(fader_id);
    press(Qt::Key_Up);
    EXPECT_EQ(session->app().table().param_get(fader_id), fader_raw_before);

    press(Qt::Key_Escape);
    EXPECT_EQ(ui_current_page_id(), page_home_layer);
    EXPECT_EQ(layers()->shown_layer(), 1);
    press(Qt::Key_Escape);
    EXPECT_EQ(ui_current_page_id(), page_home);
    EXPECT_EQ(bar()->checked_tab(), bar()->tab(nav_tab_home));
    press(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(layers()->shown_layer(), 2);
    press(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(ui_current_page_id(), page_home);
}

TEST_F(keyboard_sim_test, f1_shows_every_binding_and_closes_with_f1_or_esc) {
    start({"--meters", "0"});
    press(Qt::Key_1, Qt::ControlModifier);
    for (int close_key : {Qt::Key_F1, Qt::Key_Escape}) {
        SCOPED_TRACE(testing::Message() << "close with " << close_key);
        press(Qt::Key_F1);
        key_map_overlay* overlay = key_map_overlay_shown();
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->isVisible());
        QStringList texts;
        for (const QLabel* l : overlay->findChildren<QLabel*>())
            texts << l->text();
        for (const key_binding& b : key_map()) {
            EXPECT_TRUE(texts.contains(QString::fromUtf8(b.keys))) << b.keys;
            EXPECT_TRUE(texts.contains(ui_tr(b.what))) << b.what;
        }
        // While the map shows, page keys do nothing.
        const strip_tag c = strip_tag_unpack(layers()->selected_strip()->tag());
        const uint16_t mute_id = param_id_of(c.kind, c.n, mute_function(c.kind));
        const uint16_t mute_raw = session->app().table().param_get(mute_id);
        press(Qt::Key_M);
        EXPECT_EQ(session->app().table().param_get(mute_id), mute_raw);
        press(close_key);
        EXPECT_EQ(key_map_overlay_shown(), nullptr);
        EXPECT_EQ(ui_current_page_id(), page_home_layer);
    }
}

TEST_F(keyboard_sim_test, tab_frames_the_focused_control_and_a_click_does_not) {
    start({"--meters", "0"});
    press(Qt::Key_1, Qt::ControlModifier);
    session->window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&session->window()));
    press(Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_NE(keyboard_focus_frame(), nullptr);
    EXPECT_EQ(keyboard_focus_frame()->target(), focused);
    EXPECT_TRUE(keyboard_focus_frame()->isVisible());
    press(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), focused);
    EXPECT_EQ(keyboard_focus_frame()->target(), QApplication::focusWidget());

    mixer_session::click(layers()->strip(0, 4)->solo_button());
    EXPECT_EQ(keyboard_focus_frame()->target(), nullptr);
    EXPECT_FALSE(keyboard_focus_frame()->isVisible());
}

// Behind the unlock form no key, shortcut or wheel turn reaches the page or
// the mixer, and nothing enters the undo history; the form's own field takes
// the password typed on the keyboard, and once unlocked the page is as it was.
TEST_F(keyboard_sim_test, nothing_but_the_unlock_form_takes_keys_while_the_mixer_is_locked) {
    start({"--meters", "0", "--password", "2468"});
    press(Qt::Key_1, Qt::ControlModifier);
    press(Qt::Key_Right);
    press(Qt::Key_Up); // a change for the undo button to name
    ASSERT_TRUE(mixer_session::run_until([&] { return table().write_set().empty(); }, wait_ms));
    const channel_strip* selected = layers()->selected_strip();
    const QString undo_before = undo_text();
    ASSERT_NE(undo_before, "Undo");
    const size_t steps = session->app().undo().history().undo_size();

    sim("lock on");
    lock_dialog& lock = session->app().settings_pages()->dialogs().lock();
    ASSERT_TRUE(
        mixer_session::run_until([&] { return lock.is_open() && lock.unlock_mode(); }, wait_ms));
    ASSERT_EQ(session->sim_command("writes clear"), "ok");
    const std::vector<uint16_t> values = table_values();
    press_all({{Qt::Key_2, Qt::ControlModifier},
               {Qt::Key_H, Qt::ControlModifier},
               {Qt::Key_Right, Qt::NoModifier},
               {Qt::Key_Up, Qt::NoModifier},
               {Qt::Key_Down, Qt::ShiftModifier},
               {Qt::Key_M, Qt::NoModifier},
               {Qt::Key_S, Qt::NoModifier},
               {Qt::Key_PageUp, Qt::NoModifier},
               {Qt::Key_Return, Qt::NoModifier},
               {Qt::Key_Escape, Qt::NoModifier},
               {Qt::Key_Z, Qt::ControlModifier},
               {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
               {Qt::Key_Y, Qt::ControlModifier},
               {Qt::Key_F1, Qt::NoModifier},
               {Qt::Key_Tab, Qt::NoModifier}});
    wheel_notch();
    wheel_notch();
    EXPECT_TRUE(lock.is_open());
    EXPECT_EQ(key_map_overlay_shown(), nullptr);
    EXPECT_EQ(ui_current_page_id(), page_home_layer);
    EXPECT_EQ(layers()->shown_layer(), 0);
    EXPECT_EQ(layers()->selected_strip(), selected);
    EXPECT_TRUE(table_values() == values);
    EXPECT_TRUE(mixer_got_no_write());
    EXPECT_EQ(undo_text(), undo_before);
    EXPECT_EQ(session->app().undo().history().undo_size(), steps);

    mixer_session::click(lock.password());
    ASSERT_TRUE(text_entry_is_open());
    for (char digit : std::string("2468"))
        QTest::keyClick(session->window().windowHandle(), digit);
    press(Qt::Key_Return);
    EXPECT_FALSE(text_entry_is_open());
    EXPECT_EQ(lock.password()->value(), "2468");
    mixer_session::click(lock.action_button());
    ASSERT_TRUE(mixer_session::run_until([&] { return !lock.is_open(); }, wait_ms));
    EXPECT_EQ(ui_current_page_id(), page_home_layer);
    EXPECT_EQ(layers()->shown_layer(), 0);
    EXPECT_EQ(layers()->selected_strip(), selected);
    EXPECT_EQ(undo_text(), undo_before);
}

// What covers the page takes the keys: under the connection panel on a layer
// or under an effect's program popup, the page's keys, undo and the wheel
// change nothing and send nothing; Esc closes what covers the page and leaves
// the page as it was, and the page's own keys act again.
TEST_F(keyboard_sim_test, keys_go_to_what_covers_the_page_and_esc_closes_it) {
    start({"--meters", "0"});
    struct cover_case {
        const char* name;
        std::function<void()> open; // a page with a selection, a change to undo, the cover
        std::function<bool()> shown;
    };
    const cover_case cases[] = {
        {"connection panel",
         [&] {
             press_all({{Qt::Key_1, Qt::ControlModifier},
                        {Qt::Key_Right, Qt::NoModifier},
                        {Qt::Key_Up, Qt::NoModifier}});
             right_click(bar()->link_icon());
         },
         [] { return health_panel_open() != nullptr && health_panel_open()->isVisible(); }},
        {"program popup",
         [&] {
             ui_show_page(page_efx, 0);
             click_laid_out(efx()->effect_tile());
             press(Qt::Key_Up);
             mixer_session::click(efx()->choose_label());
         },
         [&] { return efx()->program_popup()->isVisible(); }},
    };
    for (const cover_case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_TRUE(c.shown());
        ASSERT_TRUE(mixer_session::run_until([&] { return table().write_set().empty(); }, wait_ms));
        const int page = ui_current_page_id();
        const size_t steps = session->app().undo().history().undo_size();
        ASSERT_GT(steps, 0u);
        ASSERT_EQ(session->sim_command("writes clear"), "ok");
        const std::vector<uint16_t> values = table_values();
        press_all({{Qt::Key_M, Qt::NoModifier},
                   {Qt::Key_S, Qt::NoModifier},
                   {Qt::Key_Up, Qt::NoModifier},
                   {Qt::Key_Down, Qt::NoModifier},
                   {Qt::Key_PageDown, Qt::NoModifier},
                   {Qt::Key_Left, Qt::NoModifier},
                   {Qt::Key_Return, Qt::NoModifier},
                   {Qt::Key_2, Qt::ControlModifier},
                   {Qt::Key_Z, Qt::ControlModifier}});
        wheel_notch();
        EXPECT_TRUE(c.shown());
        EXPECT_EQ(ui_current_page_id(), page);
        EXPECT_TRUE(table_values() == values);
        EXPECT_TRUE(mixer_got_no_write());
        EXPECT_EQ(session->app().undo().history().undo_size(), steps);

        press(Qt::Key_Escape);
        EXPECT_TRUE(mixer_session::run_until([&] { return !c.shown(); }, wait_ms));
        EXPECT_EQ(ui_current_page_id(), page);
        press(Qt::Key_Up);
        EXPECT_FALSE(table_values() == values);
    }
}

// Ctrl, Alt and Shift pressed alone (as they are before every shortcut)
// leave the selected value of each channel page alone: nothing stored,
// nothing sent. Up, a documented key, steps it.
TEST_F(keyboard_sim_test, modifier_keys_alone_step_no_selected_value) {
    start({"--meters", "0"});
    struct page_case {
        const char* name;
        std::function<void()> select;
    };
    const page_case cases[] = {
        {"input gain",
         [&] {
             open_input(2);
             mixer_session::click(input()->gain_tile());
         }},
        {"dynamics threshold",
         [&] {
             mixer_session::click(input()->dynamics_button());
             ASSERT_TRUE(input()->overlay()->shown());
             click_laid_out(dynamics()->threshold_tile());
         }},
        {"output delay",
         [&] {
             ui_show_page(page_output, 1);
             click_laid_out(output()->delay_tile());
         }},
        {"effect parameter",
         [&] {
             ui_show_page(page_efx, 0);
             click_laid_out(efx()->param_tile(0));
         }},
    };
    for (const page_case& c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        ASSERT_TRUE(mixer_session::run_until([&] { return table().write_set().empty(); }, wait_ms));
        ASSERT_EQ(session->sim_command("writes clear"), "ok");
        const std::vector<uint16_t> values = table_values();
        for (int modifier : {Qt::Key_Control, Qt::Key_Alt, Qt::Key_Shift, Qt::Key_Meta})
            press(modifier);
        EXPECT_TRUE(table_values() == values);
        EXPECT_TRUE(mixer_got_no_write());
        press(Qt::Key_Up);
        EXPECT_FALSE(table_values() == values);
    }
}

// Ctrl+Z right after a band drag on the equaliser puts the band back where
// it was, in the program and at the mixer.
TEST_F(keyboard_sim_test, ctrl_z_after_an_eq_drag_puts_the_band_back) {
    start({"--meters", "0"});
    open_input(3);
    eq_graph* graph = input()->graph();
    graph->flush();
    eq_band* band = graph->band(1);
    const uint16_t freq =
        param_id_of(kind_input, 3, eq_band_fn(input_fn::band_first, 1, band_freq));
    const uint16_t gain =
        param_id_of(kind_input, 3, eq_band_fn(input_fn::band_first, 1, band_gain));
    const uint16_t freq_before = table().param_get(freq);
    const uint16_t gain_before = table().param_get(gain);
    const QPoint from = graph->marker_center(band);
    mixer_session::drag(graph, from, from + QPoint(60, -40));
    ASSERT_NE(table().param_get(freq), freq_before);
    ASSERT_NE(table().param_get(gain), gain_before);
    ASSERT_TRUE(mixer_has_table_value(freq) && mixer_has_table_value(gain));

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(table().param_get(freq), freq_before);
    EXPECT_EQ(table().param_get(gain), gain_before);
    EXPECT_TRUE(mixer_has_table_value(freq) && mixer_has_table_value(gain));
}

} // namespace
} // namespace vk
