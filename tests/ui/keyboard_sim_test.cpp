// The desktop key map on the real program's window, against a simulated
// mixer on loopback: layer and overview keys switch pages, arrows pick a
// strip and move its fader, M and S toggle its mute and solo, and what they
// write reaches the mixer; Enter and Esc open and leave the channel page; F1
// shows the map with every binding.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "app/application.h"
#include "mixer_page_support.h"
#include "mixer_sim_support.h"
#include "model/param_table.h"
#include "pages/mixer/input_page.h"
#include "platform/surface_window.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/key_map.h"
#include "ui/key_map_overlay.h"
#include "ui/mixer_actions.h"
#include "ui/nav_bar.h"
#include "ui/ui_root.h"
#include "ui/ui_tr.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/fader_taper.h"
#include "ui/widgets/focus_frame.h"

namespace vk {
namespace {

class keyboard_sim_test : public test::mixer_sim_fixture {
protected:
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&session->window(), static_cast<Qt::Key>(key), modifiers);
        test::settle();
    }
    layer_view* layers() const { return layer_page::view(mixer_session::page(page_home_layer)); }
    // True once the mixer holds what the program's table holds for `id`.
    bool mixer_has_table_value(uint16_t id) {
        const int want = session->app().table().param_get(id);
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

} // namespace
} // namespace vk
