/*
 * Builds the widget tree on the surface. ui_setup prepares the surface and the fonts, then hands
 * over to ui_root_create, which also works alone and therefore sets the surface itself. The
 * navigation bar, the switcher and the first page follow in that order.
 */
#include "ui/shell/ui_root.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/focus_frame.h"

#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/theme.h"
#include "ui/base/ui_surface.h"
#include "ui/kit/navigation.h"
#include "ui/kit/page_registry.h"
#include "ui/kit/page_view.h"
#include "ui/shell/busy_overlay.h"
#include "ui/shell/nav_bar.h"

namespace vk {

namespace {

const std::vector<int> root_page_ids = {page_home, page_home_layer, page_input,  page_output,
                                        page_efx,  page_dca,        page_player, page_setting};

void paint_surface_black(QWidget* surface) {
    QPalette pal = surface->palette();
    pal.setColor(QPalette::Window, Qt::black);
    surface->setPalette(pal);
    // A plain child widget doesn't paint its palette's window colour unless this is on.
    surface->setAutoFillBackground(true);
}

} // namespace

QWidget* ui_setup(QWidget* surface, bool nav_bar_enabled, page_registry& registry,
                  const nav_bar_factory& make_nav_bar) {
    ui_set_surface(surface);
    a11y_install();
    focus_frame_track_keyboard(surface);
    // Must come before font_20() is asked for below.
    fonts_init();
    surface->setFont(font_20());
    paint_surface_black(surface);
    // An empty factory, the default argument, tests false and selects the program's own bar.
    const nav_bar_factory factory = make_nav_bar ? make_nav_bar : nav_bar_factory(nav_bar_create);
    return ui_root_create(surface, nav_bar_enabled, factory, registry);
}

QWidget* ui_root_create(QWidget* surface, bool nav_bar_enabled, const nav_bar_factory& make_nav_bar,
                        page_registry& registry) {
    ui_set_surface(surface);
    auto* root = new QWidget(surface);
    box(root).size(pct(100), pct(100)).column();
    busy_overlay_create();
    // Comes before the switcher so that the bar is the column's first child and sits on top.
    if (nav_bar_enabled && make_nav_bar) make_nav_bar(root);
    auto* switcher = view_switcher_create(root, root_page_ids, registry);
    box(switcher).width(pct(100)).height(grow(1)).pad(0).bg(theme::black, 0).radius(0).border(0);
    // ui_show_page takes only a page id, so the switcher has to be registered before the first
    // page is asked for.
    ui_set_root_switcher(switcher);
    root->show();
    ui_show_page(page_home, 0);
    return root;
}

} // namespace vk
