/*
 * Opens a bus page's sends overlay through the services' return hook, then looks up the overlay
 * view in whichever page carries that bus. Each step that fails yields null.
 */
#include "tools/mixer_session/bus_page.h"

#include "pages/mixer/chinfo_page.h"
#include "pages/mixer/efx_page.h"
#include "pages/mixer/output_page.h"
#include "ui/kit/navigation.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/page_services.h"
#include "ui/kit/switcher_lookup.h"

namespace vk {

namespace {

// Effects have their own page; every other kind is looked up on the output page.
overlay_switcher* bus_overlay(int kind) {
    if (kind == kind_effect) {
        efx_view* v = efx_page::view(ui_root_page(page_efx));
        return v != nullptr ? v->overlay() : nullptr;
    }
    output_view* v = output_page::view(ui_root_page(page_output));
    return v != nullptr ? v->overlay() : nullptr;
}

} // namespace

chinfo_view* bus_page_open_sends(page_services& s, int kind, int n) {
    // The hook may be unset, so it is tested before it is called.
    if (!s.return_to_bus || !s.return_to_bus({kind, n})) return nullptr;
    overlay_switcher* sw = bus_overlay(kind);
    if (sw == nullptr || !sw->shown()) return nullptr;
    return chinfo_page::view(view_switcher_page(sw->switcher(), page_chinfo));
}

} // namespace vk
