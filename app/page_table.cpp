/*
 * Fills the page registry in two rounds. Each id first gets a placeholder, then the mixer,
 * settings and media modules register their own pages, so the order of the rounds must stay. An id
 * without a real page can still be opened.
 */
#include "app/page_table.h"

#include "pages/media/media_pages.h"
#include "pages/mixer/mixer_pages.h"
#include "pages/settings/settings_pages.h"
#include "ui/kit/page_registry.h"
#include "ui/kit/placeholder_page.h"

namespace vk {

namespace {

struct page_entry {
    int id;
    const char* name;
};

constexpr page_entry program_pages[] = {
    {page_home, "home"},         {page_home_layer, "home_layer"},
    {page_input, "input"},       {page_output, "output"},
    {page_efx, "efx"},           {page_dca, "dca"},
    {page_player, "player"},     {page_setting, "setting"},
    {page_set_mode, "set_mode"}, {page_set_copy, "set_copy"},
    {page_network, "network"},   {page_set_lang, "set_lang"},
    {page_set_sys, "set_sys"},   {page_charts, "charts"},
    {page_outcomp, "outcomp"},   {page_outlink, "outlink"},
    {page_chinfo, "chinfo"},
};

} // namespace

void program_pages_register(page_registry& registry, page_services* services,
                            settings_state* settings, player_desk* player) {
    for (const page_entry& page : program_pages)
        registry.add(page.id, page.name, [name = page.name](QWidget* slot) {
            return new placeholder_view(slot, name);
        });
    // Without services the function ends here, even if settings or player is given.
    if (services == nullptr) return;
    mixer_pages_register(registry, *services);
    if (settings != nullptr) settings_pages_register(registry, *services, *settings);
    if (player != nullptr) media_pages_register(registry, *services, *player);
}

} // namespace vk
