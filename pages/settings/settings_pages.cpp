#include "pages/settings/settings_pages.h"

#include <memory>

#include "model/channel_copy.h"
#include "model/protocol_engine.h"
#include "pages/settings/admin_dialogs.h"
#include "pages/settings/copy_page.h"
#include "pages/settings/language_page.h"
#include "pages/settings/network_page.h"
#include "pages/settings/scene_desk.h"
#include "pages/settings/scenes_page.h"
#include "pages/settings/setting_page.h"
#include "pages/settings/settings_view_page.h"
#include "pages/settings/system_page.h"
#include "ui/page_registry.h"
#include "ui/page_services.h"
#include "ui/switcher_lookup.h"
#include "ui/ui_root.h"

namespace vk {

namespace {

// The scenes view's page operations own the desk, which lives from start-up
// and takes the panel's scene keys.
class scenes_page : public view_page_ops {
public:
    scenes_page(page_services& s, settings_env& env)
        : view_page_ops(scenes_view::page, scenes_view::name), services_(s), desk_(s, env),
          scene_keys_(s.engine.events().scene_key.connect([this](scene_key_press& k) {
              k.accepted = k.save ? desk_.save_step(k.index) : desk_.call_step(k.index);
          })) {}

    void create(QWidget* page, int) override { (new scenes_view(services_, page, desk_))->show(); }

private:
    page_services& services_;
    scene_desk desk_;
    scoped_connection scene_keys_;
};

// The channel copy view's page operations own the copy, which is no longer
// busy once the engine has sent every write.
class copy_page : public view_page_ops {
public:
    explicit copy_page(page_services& s)
        : view_page_ops(copy_view::page, copy_view::name), services_(s),
          copier_(s.table, [&s](uint16_t id) { nav_fader_follow(s, id); }),
          writes_idle_(s.engine.events().writes_idle.connect([this] { copier_.writes_sent(); })) {}

    void create(QWidget* page, int) override { (new copy_view(services_, page, copier_))->show(); }

private:
    page_services& services_;
    channel_copy copier_;
    scoped_connection writes_idle_;
};

// The system view's page operations own the dialogs of its buttons, which
// live from start-up: the lock form may be needed before the view is shown.
class system_page : public view_page_ops {
public:
    system_page(page_services& s, settings_env& env)
        : view_page_ops(system_view::page, system_view::name), services_(s), env_(env),
          dialogs_(s) {
        if (env_.system == nullptr) env_.system = &dialogs_;
    }

    void create(QWidget* page, int) override {
        auto* view = new system_view(services_, page, env_);
        dialogs_.set_system_view(view);
        view->show();
    }
    admin_dialogs& dialogs() { return dialogs_; }

private:
    page_services& services_;
    settings_env& env_;
    admin_dialogs dialogs_;
};

template <class Ops> Ops* root_ops(int id) {
    const view_switcher* root = ui_root_switcher();
    return root != nullptr ? dynamic_cast<Ops*>(root->registry.get(id)) : nullptr;
}

setting_view* shell() {
    return view_page<setting_view>::view(ui_root_page(page_setting));
}

admin_dialogs* dialogs() {
    auto* page = root_ops<system_page>(page_set_sys);
    return page != nullptr ? &page->dialogs() : nullptr;
}

} // namespace

void settings_pages_register(page_registry& registry, page_services& s, settings_env& env) {
    registry.add(std::make_unique<view_page<setting_view>>(s));
    registry.add(std::make_unique<scenes_page>(s, env));
    registry.add(std::make_unique<copy_page>(s));
    registry.add(std::make_unique<view_page<network_view>>(s));
    registry.add(std::make_unique<settings_view_page<language_view, settings_env>>(s, env));
    registry.add(std::make_unique<system_page>(s, env));
}

void settings_shell_retranslate() {
    if (setting_view* s = shell()) s->retranslate();
}

admin_dialogs* settings_admin_dialogs() {
    return dialogs();
}

} // namespace vk
