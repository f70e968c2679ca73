// The program's page ids: the root switcher's pages, the settings views and
// the channel pages' overlays.
#pragma once

namespace vk {

enum page_id : int {
    page_home = 0,
    page_home_layer = 1,
    page_input = 2,
    page_output = 3,
    page_efx = 4,
    page_dca = 5,
    page_player = 6,
    page_setting = 7,
    page_set_mode = 8,
    page_set_copy = 9,
    page_network = 12,
    page_set_lang = 13,
    page_set_sys = 15,
    page_charts = 16,
    page_outcomp = 17,
    page_outlink = 18,
    page_chinfo = 19,
};

// view_switcher_current_id() when no page is shown.
constexpr int page_id_none = 29;

} // namespace vk
