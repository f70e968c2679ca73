// The settings pages as the rest of the program reaches them: their
// registration, and what the language view asks of them.
#pragma once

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

// The settings page's menu and header in the current language; nothing while
// the page has not been created.
void settings_shell_retranslate();
// The password, lock and factory-reset dialogs (they exist from registration
// on and follow the mixer's answers themselves).
admin_dialogs* settings_admin_dialogs();

} // namespace vk
