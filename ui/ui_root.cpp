/*
 * Builds the root column on a surface and gives the rest of the program one way to reach the page
 * on show. ui_setup prepares the surface, font and background, then ui_root_create adds the bar
 * and the root switcher, records the switcher in the current shell and shows the home page. Page
 * changes and notifications look the switcher up there again on each call, so they do nothing
 * until it is recorded.
 */
#include "ui/ui_root.h"
#include "ui/accessibility.h"
#include "ui/widgets/focus_frame.h"

#include "ui/box.h"
#include "ui/busy_overlay.h"
#include "ui/fonts.h"
#include "ui/nav_bar.h"
#include "ui/obj_helpers.h"
#include "ui/page_registry.h"
#include "ui/page_view.h"
#include "ui/shell_context.h"
#include "ui/theme.h"
#include "ui/ui_surface.h"

namespace vk {

namespace {

const std::vector<int> root_page_ids = {page_home, page_home_layer, page_input,  page_output,
                                        page_efx,  page_dca,        page_player, page_setting};

view_switcher* root_slot() {
    shell_context* shell = shell_current();
    return shell != nullptr ? shell->root.data() : nullptr;
}

void paint_surface_black(QWidget* surface) {
    QPalette pal = surface->palette();
    pal.setColor(QPalette::Window, Qt::black);
    surface->setPalette(pal);
    // A child widget does not paint its own background by default, so the palette colour alone
    // would not show.
    surface->setAutoFillBackground(true);
}

} // namespace

QWidget* ui_setup(QWidget* surface, bool nav_bar_enabled, page_registry& registry,
                  const nav_bar_factory& make_nav_bar) {
    ui_set_surface(surface);
    a11y_install();
    focus_frame_track_keyboard(surface);
    fonts_init();
    surface->setFont(font_20());
    paint_surface_black(surface);
    // An empty std::function tests false, so the default argument selects nav_bar_create.
    const nav_bar_factory factory = make_nav_bar ? make_nav_bar : nav_bar_factory(nav_bar_create);
    return ui_root_create(surface, nav_bar_enabled, factory, registry);
}

QWidget* ui_root_create(QWidget* surface, bool nav_bar_enabled, const nav_bar_factory& make_nav_bar,
                        page_registry& registry) {
    ui_set_surface(surface);
    auto* root = new QWidget(surface);
    box(root).size(pct(100), pct(100)).column();
    busy_overlay_create();
    if (nav_bar_enabled && make_nav_bar) make_nav_bar(root);
    auto* switcher = view_switcher_create(root, root_page_ids, registry);
    // The constructor asks for the full parent height; grow(1) takes what the bar leaves instead.
    box(switcher).width(pct(100)).height(grow(1)).pad(0).bg(theme::black, 0).radius(0).border(0);
    // Must come before ui_show_page, which finds the switcher through the shell and would
    // otherwise show nothing.
    if (shell_context* shell = shell_current()) shell->root = switcher;
    root->show();
    ui_show_page(page_home, 0);
    return root;
}

view_switcher* ui_root_switcher() {
    return root_slot();
}

void ui_show_page(int id, int argument) {
    if (view_switcher* root = root_slot()) view_switcher_show(root, id, argument);
}

page_view* ui_current_page() {
    return view_switcher_current(root_slot());
}

int ui_current_page_id() {
    view_switcher* root = root_slot();
    return root != nullptr ? view_switcher_current_id(root) : page_id_none;
}

void ui_notify_param_changed(uint16_t id, uint16_t value, bool pushed) {
    view_switcher_forward(root_slot(), [=](page_view& v) { v.param_changed(id, value, pushed); });
}

void ui_notify_channel_name(int strip, const char* text) {
    // The capture holds the pointer, not the text; the function runs before this call returns, so
    // the text must stay valid that long.
    view_switcher_forward(root_slot(), [=](page_view& v) { v.channel_name(strip, text); });
}

void ui_notify_mode_name(int mode, const char* text) {
    view_switcher_forward(root_slot(), [=](page_view& v) { v.mode_name(mode, text); });
}

void ui_notify_key(uint32_t key) {
    view_switcher_forward(root_slot(), [=](page_view& v) { v.key(key); });
}

void ui_notify_encoder(int encoder, int steps) {
    view_switcher_forward(root_slot(), [=](page_view& v) { v.encoder(encoder, steps); });
}

} // namespace vk
