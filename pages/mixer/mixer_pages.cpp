#include "pages/mixer/mixer_pages.h"

#include <QPointer>
#include <memory>

#include "model/param_table.h"
#include "model/param_vocab.h"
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
#include "ui/headphone_popup.h"
#include "ui/page_registry.h"
#include "ui/page_services.h"
#include "ui/switcher_lookup.h"
#include "ui/ui_root.h"
#include "ui/ui_surface.h"

namespace vk {

namespace {

page_ops* root_ops(int id) {
    const view_switcher* root = ui_root_switcher();
    return root != nullptr ? root->registry.get(id) : nullptr;
}

page_services* services_ = nullptr;
QPointer<headphone_popup> headphone_;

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
    registry.add(std::make_unique<home_page>(s));
    registry.add(std::make_unique<layer_page>(s));
    registry.add(std::make_unique<view_page<dca_view>>(s));
    registry.add(std::make_unique<input_page>(s));
    registry.add(std::make_unique<chinfo_page>(s));
    registry.add(std::make_unique<charts_page>(s));
    registry.add(std::make_unique<outcomp_page>(s));
    registry.add(std::make_unique<efx_page>(s));
    registry.add(std::make_unique<output_page>(s));
    registry.add(std::make_unique<outlink_page>(s));
    s.return_to_bus = [](const channel_return& bus) { return return_to_bus(bus); };
    services_ = &s;
}

void mixer_strip_names_refresh() {
    if (QWidget* page = ui_root_page(page_home))
        if (home_view* v = home_page::view(page)) v->refresh_names();
    if (QWidget* page = ui_root_page(page_home_layer))
        if (layer_view* v = layer_page::view(page)) v->refresh_texts();
}

void layer_page_next_layer() {
    if (QWidget* page = ui_root_page(page_home_layer))
        if (layer_view* v = layer_page::view(page)) v->next_layer();
}

void layer_page_key(uint32_t key) {
    QWidget* page = ui_root_page(page_home_layer);
    page_ops* ops = root_ops(page_home_layer);
    if (page != nullptr && ops != nullptr) ops->key(page, key);
}

void layer_page_encoder(int encoder, int steps) {
    QWidget* page = ui_root_page(page_home_layer);
    page_ops* ops = root_ops(page_home_layer);
    if (page != nullptr && ops != nullptr) ops->encoder(page, encoder, steps);
}

void mixer_headphone_level_changed() {
    if (services_ == nullptr || mixer_headphone_popup() == nullptr) return;
    headphone_->show_level(
        QString::fromStdString(param_text(services_->table, id_headphone_level)));
}

headphone_popup* mixer_headphone_popup() {
    QWidget* surface = ui_surface();
    if (headphone_ == nullptr && surface != nullptr) headphone_ = new headphone_popup(surface);
    return headphone_;
}

} // namespace vk
