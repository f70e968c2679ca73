/*
 * Adds the settings page and its views to the registry, handing those that need more than the page
 * services their part of settings_state: the desk, the copier or the settings record. It also
 * gives the language view a way to refresh the menu without knowing setting_view.
 */
#include "pages/settings/settings_pages.h"

#include "pages/settings/copy_page.h"
#include "pages/settings/language_page.h"
#include "pages/settings/network_page.h"
#include "pages/settings/scenes_page.h"
#include "pages/settings/setting_page.h"
#include "pages/settings/settings_state.h"
#include "pages/settings/system_page.h"
#include "ui/kit/page_registry.h"
#include "ui/kit/switcher_lookup.h"

namespace vk {

void settings_pages_register(page_registry& registry, page_services& s, settings_state& state) {
    registry.add<setting_view>(s);
    registry.add<scenes_view>(s, state.desk());
    registry.add<copy_view>(s, state.copier());
    registry.add<network_view>(s);
    registry.add<language_view>(s, state.env());
    // The change-password dialog covers the system view.
    registry.add(system_view::page, system_view::name, [&s, &state](QWidget* slot) {
        // Made by hand instead of through add<system_view>, because the dialogs must also be told
        // which view they cover.
        auto* view = new system_view(s, slot, state.env());
        state.dialogs().set_system_view(view);
        return view;
    });
}

void settings_shell_retranslate() {
    if (setting_view* s = page_of<setting_view>::view(ui_root_page(page_setting))) s->retranslate();
}

} // namespace vk
