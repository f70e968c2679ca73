/*
 * Connects a page's view to its switcher slot and to the engine. A view fills its slot, is found
 * again by a cast over the slot's children, and can request the values it shows.
 * ui_request_shown_params does that for the whole root page at once.
 */
#include "ui/kit/page_view.h"

#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "ui/base/box.h"
#include "ui/kit/navigation.h"
#include "ui/kit/page_services.h"
#include "ui/kit/view_switcher.h"

namespace vk {

page_view::page_view(page_services& s, QWidget* host) : page_view(host) {
    services_ = &s;
}

page_view::page_view(QWidget* host) : QWidget(host) {
    box(this).size(pct(100), pct(100));
}

// Needs the constructor that takes page_services; services_ is null in a view built from a host
// alone.
engine_events& page_view::events() const {
    return services_->engine.events();
}

void page_view::request_shown() const {
    for (uint16_t id : shown_ids())
        services_->table.param_request(id);
}

// page_view has no meta-object of its own: findChild would take any widget
// for one.
page_view* page_view::in(QWidget* slot) {
    if (slot == nullptr) return nullptr;
    for (QObject* child : slot->children())
        if (auto* v = dynamic_cast<page_view*>(child)) return v;
    return nullptr;
}

void ui_request_shown_params() {
    const view_switcher* root = ui_root_switcher();
    QWidget* page = root != nullptr ? root->current_page.data() : nullptr;
    if (page == nullptr) return;
    // The search is recursive, so views in nested switchers are found too; isVisibleTo(page) drops
    // those inside a hidden slot or overlay.
    for (const QWidget* w : page->findChildren<QWidget*>())
        if (const auto* v = dynamic_cast<const page_view*>(w); v != nullptr && v->isVisibleTo(page))
            v->request_shown();
}

} // namespace vk
