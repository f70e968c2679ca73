// The mixer layer pages as the rest of the program reaches them: their
// registration, and what the engine's panel keys and name reads ask of them.
#pragma once

#include <cstdint>

namespace vk {

class page_registry;
struct page_services;

// Registers the overview (0), the layer page (1), the input page (2), the
// output page (3), the effects page (4), the group page (5), the dynamics
// overlays (16, 17), the aux output group popup (18) and the bus sends
// overlay (19), working with `s`, in place of whatever was registered under
// those ids.
void mixer_pages_register(page_registry& registry, page_services& s);

// The following act on the pages of the root switcher, and do nothing for a
// page that has not been created.

// Every channel name has arrived: the overview's and the layer page's strip names.
void mixer_strip_names_refresh();
// The layer page shows its next layer (panel key 7 while it is shown).
void layer_page_next_layer();
// Panel keys from 8 on and encoder turns for the layer page.
void layer_page_key(uint32_t key);
void layer_page_encoder(int encoder, int steps);

// The mixer changed the headphone level (with the table loaded): the
// headphone popup on the surface shows it for two seconds.
void mixer_headphone_level_changed();
class headphone_popup;
// The popup on the surface, created on first use; null without a surface.
headphone_popup* mixer_headphone_popup();

} // namespace vk
