/*
 * Holds the fixed table behind the settings menu and turns a page number into its translated name,
 * looked up at each call so that it follows the current language.
 */
#include "pages/settings/settings_menu.h"

#include "model/translation.h"
#include "ui/kit/page_ids.h"

namespace vk {

// The scenes page has to stay first: setting_view::enter() checks entry 0 and shows page_set_mode.
const settings_menu_item settings_menu[settings_menu_count] = {
    {page_set_mode, "res/setting/png_icon_mode.png"},
    {page_set_copy, "res/setting/png_icon_copy.png"},
    {page_network, "res/setting/png_icon_network.png"},
    {page_set_lang, "res/setting/png_icon_lang.png"},
    {page_set_sys, "res/setting/png_icon_setting.png"},
};

std::string settings_view_title(int page) {
    switch (page) {
    case page_set_mode:
        return tr("模式");
    case page_set_copy:
        return tr("复制");
    case page_network:
        return tr("网络");
    case page_set_lang:
        return tr("语言");
    case page_set_sys:
        return tr("系统");
    default:
        return "undef";
    }
}

} // namespace vk
