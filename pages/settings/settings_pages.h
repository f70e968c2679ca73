// The settings pages as the rest of the program reaches them: their
// registration, and what the language view asks of them.
#pragma once

namespace vk {

class page_registry;
class settings_state;
struct page_services;

// Registers the settings page (7) and its scenes (8), channel copy (9),
// network (12), language (13) and system (15) views, working with `s` and
// `state`, which the caller keeps for the run.
void settings_pages_register(page_registry& registry, page_services& s, settings_state& state);

// The settings page's menu and header in the current language; nothing while
// the page has not been created.
void settings_shell_retranslate();

} // namespace vk
