// The program's pages by id, as the shell registers them.
#pragma once

namespace vk {

class page_registry;
struct media_env;
struct page_services;
struct settings_env;

// Registers the program's seventeen pages (ids 0 to 19 but 10, 11 and 14).
// A page not built yet is a placeholder under its id and name, so navigation
// works end to end; without `services` (a tool showing only the shell) the
// mixer pages are placeholders too, without `settings` the settings pages,
// and without `media` the player page.
void program_pages_register(page_registry& registry, page_services* services,
                            settings_env* settings = nullptr, media_env* media = nullptr);

} // namespace vk
