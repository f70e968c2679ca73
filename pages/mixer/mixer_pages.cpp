#include "pages/mixer/mixer_pages.h"

#include "model/param_table.h"
#include "model/param_vocab.h"
#include "model/protocol_engine.h"
#include "model/value_text.h"

#include "pages/mixer/chinfo_page.h"
#include "pages/mixer/dca_page.h"
#include "pages/mixer/dynamics_page.h"
#include "pages/mixer/efx_page.h"
#include "pages/mixer/home_page.h"
#include "pages/mixer/input_page.h"
#include "pages/mixer/layer_page.h"
#include "pages/mixer/outlink_page.h"
#include "pages/mixer/output_page.h"
#include "ui/base/shell_context.h"
#include "ui/base/ui_surface.h"
#include "ui/kit/page_registry.h"
#include "ui/kit/page_services.h"
#include "ui/kit/switcher_lookup.h"
#include "ui/shell/headphone_popup.h"
#include "ui/shell/ui_root.h"

namespace vk {

namespace {

void show_headphone_level(const param_table& table) {
    if (headphone_popup* popup = mixer_headphone_popup())
        popup->show_level(QString::fromStdString(param_text(table, id_headphone_level)));
}

// Shows bus page `page` with `n`, creating it first when it was never shown.
template <class Page> auto* bus_view(int page, int n) {
    auto* v = Page::view(ui_root_page(page));
    if (v == nullptr) { // never shown yet: nothing of its own to keep
        ui_show_page(page, n);
        v = Page::view(ui_root_page(page));
    }
    return v;
}

// A channel page opened from a bus's sends overlay goes back to that effects
// or output page with the overlay shown.
bool return_to_bus(const channel_return& bus) {
    if (bus.kind == kind_effect) {
        efx_view* efx = bus_view<efx_page>(page_efx, bus.n);
        if (efx == nullptr) return false;
        efx->show_sends_again(bus.n);
        return true;
    }
    if (bus.kind == kind_output) {
        output_view* out = bus_view<output_page>(page_output, bus.n);
        if (out == nullptr) return false;
        out->show_sends_again(bus.n);
        return true;
    }
    return false;
}

} // namespace

void mixer_pages_register(page_registry& registry, page_services& s) {
    registry.add<home_view>(s);
    registry.add<layer_view>(s);
    registry.add<dca_view>(s);
    registry.add<input_view>(s);
    registry.add<chinfo_view>(s);
    registry.add<charts_view>(s);
    registry.add<outcomp_view>(s);
    registry.add<efx_view>(s);
    registry.add<output_view>(s);
    registry.add<outlink_view>(s);
    s.return_to_bus = [](const channel_return& bus) { return return_to_bus(bus); };
    // The popup shows every headphone level the mixer pushes, from now on.
    if (s.shell != nullptr)
        s.shell->headphone_follow = s.engine.events().headphone_level.connect(
            [&table = s.table] { show_headphone_level(table); });
}

headphone_popup* mixer_headphone_popup() {
    shell_context* shell = shell_current();
    QWidget* surface = ui_surface();
    if (shell == nullptr) return nullptr;
    if (shell->headphone == nullptr && surface != nullptr)
        shell->headphone = new headphone_popup(surface);
    return shell->headphone;
}

} // namespace vk
