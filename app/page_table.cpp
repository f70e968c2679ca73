#include "app/page_table.h"

#include <memory>

#include "pages/media/media_pages.h"
#include "pages/mixer/mixer_pages.h"
#include "pages/settings/settings_pages.h"
#include "ui/page_registry.h"
#include "ui/placeholder_page.h"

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
                            settings_env* settings, media_env* media) {
    for (const page_entry& page : program_pages)
        registry.add(std::make_unique<placeholder_page>(page.id, page.name));
    if (services == nullptr) return;
    mixer_pages_register(registry, *services);
    if (settings != nullptr) settings_pages_register(registry, *services, *settings);
    if (media != nullptr) media_pages_register(registry, *services, *media);
}

} // namespace vk
