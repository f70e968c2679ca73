/*
 * Puts the sends overlay on a plain page registered under the output page's id. Page events that
 * reach the host are forwarded to the page inside its overlay switcher. bus_host_install must run
 * first: it registers the page and sets the services' return hook, which then leads to
 * bus_host_open.
 */
#include "tools/mixer_session/bus_host.h"

#include <memory>

#include "pages/mixer/chinfo_page.h"
#include "ui/box.h"
#include "ui/overlay_switcher.h"
#include "ui/page_registry.h"
#include "ui/page_services.h"
#include "ui/switcher_lookup.h"
#include "ui/theme.h"
#include "ui/ui_root.h"

namespace vk {

namespace {

using bus_host_page = view_page<bus_host_view>;

// Null until the root switcher has a page under this id.
bus_host_view* shown_host() {
    QWidget* page = ui_root_page(page_output);
    return page != nullptr ? bus_host_page::view(page) : nullptr;
}

} // namespace

bus_host_view::bus_host_view(page_services& s, QWidget* host) : page_view(s, host) {
    box(this).bg(theme::channel_page_bg);
    overlay_ = new overlay_switcher(this, {page_chinfo});
}

void bus_host_view::leave() {
    overlay_->forward([](page_ops& ops, QWidget* p) { ops.leave(p); });
}

void bus_host_view::param_changed(uint16_t id, uint16_t value, bool pushed) {
    overlay_->forward([=](page_ops& ops, QWidget* p) { ops.param_changed(p, id, value, pushed); });
}

void bus_host_view::channel_name(int strip, const char* text) {
    overlay_->forward([=](page_ops& ops, QWidget* p) { ops.channel_name(p, strip, text); });
}

void bus_host_install(page_registry& registry, page_services& s) {
    registry.add(std::make_unique<bus_host_page>(s));
    // The hook captures nothing, so it does not depend on the lifetime of the registry or the
    // services. It reports success when an overlay view came back.
    s.return_to_bus = [](const channel_return& target) {
        return bus_host_open(target.kind, target.n) != nullptr;
    };
}

chinfo_view* bus_host_open(int kind, int n) {
    ui_show_page(page_output, n);
    bus_host_view* host = shown_host();
    // A host can exist from an earlier visit while another page is still current, so both the view
    // and the current page id are checked before the overlay is touched.
    if (host == nullptr || ui_current_page_id() != page_output) return nullptr;
    chinfo_show_bus(*host->overlay(), kind, n);
    return chinfo_page::view(view_switcher_page(host->overlay()->switcher(), page_chinfo));
}

} // namespace vk
