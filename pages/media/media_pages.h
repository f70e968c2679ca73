// The media player page as the rest of the program reaches it: its
// registration, which also registers its media link handlers.
#pragma once

namespace vk {

class page_registry;
class player_desk;
struct media_env;
struct page_services;

// Registers the player page (6) working with `s` and `env`, which the caller
// keeps for the run, and gives the media link the page's handlers. Without a
// media link the page stays a placeholder.
void media_pages_register(page_registry& registry, page_services& s, media_env& env);

// The desk of the registered player page, or null.
player_desk* media_player_desk(const page_registry& registry);

} // namespace vk
