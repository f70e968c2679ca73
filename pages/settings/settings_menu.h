// The settings menu: its five entries in order, and the names of the settings
// views by page number, which give both an entry's label and the title above
// the view.
#pragma once

#include <string>

namespace vk {

struct settings_menu_item {
    int page;
    const char* icon;
};

constexpr int settings_menu_count = 5;
extern const settings_menu_item settings_menu[settings_menu_count];

// The name of settings view `page` in the current language; "undef" for a
// number that has no settings view.
std::string settings_view_title(int page);

} // namespace vk
