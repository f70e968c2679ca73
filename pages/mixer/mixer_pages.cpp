#include "pages/mixer/mixer_pages.h"

#include <memory>

#include "pages/mixer/chinfo_page.h"
#include "pages/mixer/dca_page.h"
#include "pages/mixer/dynamics_page.h"
#include "pages/mixer/efx_page.h"
#include "pages/mixer/home_page.h"
#include "pages/mixer/input_page.h"
#include "pages/mixer/layer_page.h"
#include "ui/page_registry.h"
#include "ui/page_services.h"
#include "ui/switcher_lookup.h"
#include "ui/ui_root.h"

namespace vk {

namespace {

page_ops* root_ops(int id) {
    const view_switcher* root = ui_root_switcher();
    return root != nullptr ? root->registry.get(id) : nullptr;
}

// A channel page opened from an effect's sends overlay goes back to that
// effects page with the overlay shown; other buses are not known here.
bool return_to_effect(const channel_return& bus) {
    if (bus.kind != kind_effect) return false;
    efx_view* efx = efx_page::view(ui_root_page(page_efx));
    if (efx == nullptr) { // never shown yet: nothing of its own to keep
        ui_show_page(page_efx, bus.n);
        efx = efx_page::view(ui_root_page(page_efx));
    }
    if (efx == nullptr) return false;
    efx->show_sends_again(bus.n);
    return true;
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
    s.return_to_bus = [](const channel_return& bus) { return return_to_effect(bus); };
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

void layer_page_refresh() {
    QWidget* page = ui_root_page(page_home_layer);
    page_ops* ops = root_ops(page_home_layer);
    if (page != nullptr && ops != nullptr && ui_current_page_id() == page_home_layer)
        ops->enter(page);
}

} // namespace vk
