#include "pages/settings/settings_pages.h"

#include <memory>

#include "pages/settings/language_page.h"
#include "pages/settings/scene_desk.h"
#include "pages/settings/scenes_page.h"
#include "pages/settings/setting_page.h"
#include "pages/settings/settings_view_page.h"
#include "pages/settings/system_page.h"
#include "ui/page_registry.h"
#include "ui/switcher_lookup.h"
#include "ui/ui_root.h"

namespace vk {

namespace {

// The scenes view's page operations own the desk, which lives from start-up.
class scenes_page : public view_page_ops {
public:
    scenes_page(page_services& s, settings_env& env)
        : view_page_ops(scenes_view::page, scenes_view::name), services_(s), desk_(s, env) {}

    void create(QWidget* page, int) override { (new scenes_view(services_, page, desk_))->show(); }
    scene_desk& desk() { return desk_; }

private:
    page_services& services_;
    scene_desk desk_;
};

setting_view* shell() {
    return view_page<setting_view>::view(ui_root_page(page_setting));
}

system_view* system_page() {
    setting_view* s = shell();
    if (s == nullptr) return nullptr;
    return settings_view_page<system_view, settings_env>::view(
        view_switcher_page(s->views(), page_set_sys));
}

scene_desk* desk() {
    const view_switcher* root = ui_root_switcher();
    auto* page =
        root != nullptr ? dynamic_cast<scenes_page*>(root->registry.get(page_set_mode)) : nullptr;
    return page != nullptr ? &page->desk() : nullptr;
}

} // namespace

void settings_pages_register(page_registry& registry, page_services& s, settings_env& env) {
    registry.add(std::make_unique<view_page<setting_view>>(s));
    registry.add(std::make_unique<scenes_page>(s, env));
    registry.add(std::make_unique<settings_view_page<language_view, settings_env>>(s, env));
    registry.add(std::make_unique<settings_view_page<system_view, settings_env>>(s, env));
}

void settings_shell_retranslate() {
    if (setting_view* s = shell()) s->retranslate();
}

void system_page_set_device_name(const std::string& name) {
    if (system_view* v = system_page()) v->set_device_name(name);
}

void system_page_set_firmware_version(const std::string& version) {
    if (system_view* v = system_page()) v->set_firmware_version(version);
}

bool scene_call_step(int index) {
    scene_desk* d = desk();
    return d != nullptr && d->call_step(index);
}

bool scene_save_step(int index) {
    scene_desk* d = desk();
    return d != nullptr && d->save_step(index);
}

} // namespace vk
