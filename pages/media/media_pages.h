// The media player page as the rest of the program reaches it: its
// registration.
#pragma once

namespace vk {

class page_registry;
class player_desk;
struct page_services;

// Registers the player page (6) working with `s` and `desk`, which the
// caller keeps for the run; the desk holds the media link's handlers.
void media_pages_register(page_registry& registry, page_services& s, player_desk& desk);

} // namespace vk
