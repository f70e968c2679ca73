/*
 * Turns key presses into mixer actions. The key gate passes a press to handle, which looks it up
 * in the key map and gives the action to run. Actions that work on any page are done there, and
 * the rest go to run_on_layer if a layer page is shown. The returned bool travels back to the gate
 * and tells whether the key was used. Page changes go through the navigation bar when there is
 * one.
 */
#include "app/key_control.h"

#include <QKeyEvent>

#include "pages/mixer/layer_page.h"
#include "ui/base/shell_context.h"
#include "ui/kit/page_services.h"
#include "ui/shell/key_gate.h"
#include "ui/shell/key_map_overlay.h"
#include "ui/shell/nav_bar.h"
#include "ui/shell/ui_root.h"

namespace vk {

namespace {

// Null when no page or another kind of page is shown, which makes run return false for the layer
// actions.
layer_view* shown_layer_page() {
    return dynamic_cast<layer_view*>(ui_current_page());
}

// The navigation bar of the shell the pages show in, or null.
nav_bar* shown_bar(const page_services& s) {
    return s.shell != nullptr ? s.shell->bar.data() : nullptr;
}

} // namespace

key_control::key_control(QWidget* window, page_services& services)
    : QObject(window), window_(window), services_(services) {
    new key_gate(
        window, [this](const QKeyEvent& k) { return handle(k.key(), k.modifiers()); }, this);
}

key_control::~key_control() {
    key_map_overlay_close();
}

bool key_control::handle(int key, Qt::KeyboardModifiers modifiers) {
    const std::optional<key_action> action = key_action_of(key, modifiers);
    return action && run(*action);
}

bool key_control::run(key_action action) {
    switch (action) {
    case key_action::layer_1:
    case key_action::layer_2:
    case key_action::layer_3:
        // Needs the three layer actions to stay consecutive in the enum: layer_3 minus layer_1
        // gives layer 2, counted from 0.
        show_layer(static_cast<int>(action) - static_cast<int>(key_action::layer_1));
        return true;
    case key_action::overview:
        choose_tab(nav_tab_home);
        return true;
    case key_action::show_map:
        key_map_overlay_toggle();
        return true;
    default:
        break;
    }
    layer_view* layers = shown_layer_page();
    return layers != nullptr && run_on_layer(*layers, action);
}

bool key_control::run_on_layer(layer_view& layers, key_action action) {
    switch (action) {
    case key_action::strip_left:
        layers.select_step(-1);
        return true;
    case key_action::strip_right:
        layers.select_step(1);
        return true;
    case key_action::fader_up:
    case key_action::fader_down:
    case key_action::fader_up_fine:
    case key_action::fader_down_fine: {
        // The action is split into direction and step size: fader_down_fine gives up = false and
        // fine = true, so the call is fader_step(-1, true).
        const bool up = action == key_action::fader_up || action == key_action::fader_up_fine;
        const bool fine =
            action == key_action::fader_up_fine || action == key_action::fader_down_fine;
        layers.fader_step(up ? 1 : -1, fine);
        return true;
    }
    case key_action::mute:
        layers.toggle_selected_mute();
        return true;
    case key_action::solo:
        layers.toggle_selected_solo();
        return true;
    case key_action::open_channel:
        layers.open_selected();
        return true;
    case key_action::back:
        choose_tab(nav_tab_home);
        return true;
    default:
        return false;
    }
}

// As a click on the navigation bar's tab, so the bar shows where the user is.
void key_control::choose_tab(int tab) {
    if (nav_bar* bar = shown_bar(services_)) {
        bar->choose(tab);
        return;
    }
    // Without a bar only the home tab has an effect here; show_layer handles the layers itself in
    // that case.
    if (tab == nav_tab_home) ui_show_page(page_home, 0);
}

void key_control::show_layer(int layer) {
    if (shown_bar(services_) != nullptr) {
        choose_tab(nav_tab_layer1 + layer);
        return;
    }
    // With a bar, the layer memory set in application::setup records the choice. Without one it
    // must be written here.
    services_.last_layer = layer;
    ui_show_page(page_home_layer, layer);
}

} // namespace vk
