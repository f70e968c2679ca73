// The settings pages as the rest of the program reaches them: their
// registration, and what the administration messages, the panel's scene keys
// and the language view ask of them.
#pragma once

#include <string>

namespace vk {

class page_registry;
struct page_services;
struct settings_env;

// Registers the settings page (7) and its scenes (8), language (13) and
// system (15) views, working with `s` and `env`, which the caller keeps for
// the run; the channel copy (9) and network (12) views stay placeholders.
void settings_pages_register(page_registry& registry, page_services& s, settings_env& env);

// The following do nothing for a page that has not been created.

// The settings page's menu and header in the current language.
void settings_shell_retranslate();
// The system view's device name and firmware version.
void system_page_set_device_name(const std::string& name);
void system_page_set_firmware_version(const std::string& version);

// The panel's scene keys: call or save scene index + 1 (index 0 ... 15);
// false while a call or save is pending (or the settings pages are not
// registered). The scenes view, once it exists, checks the scene's tile.
bool scene_call_step(int index);
bool scene_save_step(int index);

} // namespace vk
