// The settings pages as the rest of the program reaches them: their
// registration, and what the administration messages, the panel's scene keys
// and the language view ask of them.
#pragma once

#include <string>
#include <vector>

namespace vk {

class admin_dialogs;
class page_registry;
struct page_services;
struct settings_env;

// Registers the settings page (7) and its scenes (8), channel copy (9),
// network (12), language (13) and system (15) views, working with `s` and
// `env`, which the caller keeps for the run. Unless `env` names dialogs of
// its own, the system view's buttons open the password, lock and
// factory-reset dialogs registered here.
void settings_pages_register(page_registry& registry, page_services& s, settings_env& env);

// The following do nothing for a page that has not been created.

// The settings page's menu and header in the current language.
void settings_shell_retranslate();
// The system view's device name and firmware version.
void system_page_set_device_name(const std::string& name);
void system_page_set_firmware_version(const std::string& version);

// The network view: a key of the mixer's answers, the networks of a scan,
// and the result of a settings command.
void network_page_answer(const std::string& key, const std::string& value);
void network_page_networks(const std::vector<std::string>& names);
void network_page_result(const std::string& text);

// The password, lock and factory-reset dialogs (they exist from registration
// on): the mixer's lock state changed, the password was changed, the factory
// reset was answered.
admin_dialogs* settings_admin_dialogs();
void settings_lock_state_changed(bool locked);
void settings_password_changed();
void settings_factory_reset_finished();

// The engine has sent every write: the channel copy is no longer busy.
void settings_channel_copy_idle();

// The panel's scene keys: call or save scene index + 1 (index 0 ... 15);
// false while a call or save is pending (or the settings pages are not
// registered). The scenes view, once it exists, checks the scene's tile.
bool scene_call_step(int index);
bool scene_save_step(int index);

} // namespace vk
