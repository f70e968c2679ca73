// The program's pages by id, as the shell registers them.
#pragma once

namespace vk {

class page_registry;
class player_desk;
class settings_state;
struct page_services;

// Registers the program's seventeen pages (ids 0 to 19 but 10, 11 and 14).
// A page not built yet is a placeholder under its id and name, so navigation
// works end to end; without `services` (a tool showing only the shell) the
// mixer pages are placeholders too, without `settings` the settings pages,
// and without `player` the player page.
void program_pages_register(page_registry& registry, page_services* services,
                            settings_state* settings = nullptr, player_desk* player = nullptr);

} // namespace vk
