// The mixer layer pages as the rest of the program reaches them: their
// registration and the headphone popup.
#pragma once

namespace vk {

class page_registry;
struct page_services;

// Registers the overview (0), the layer page (1), the input page (2), the
// output page (3), the effects page (4), the group page (5), the dynamics
// overlays (16, 17), the aux output group popup (18) and the bus sends
// overlay (19), working with `s`, in place of whatever was registered under
// those ids. From then on, each headphone level the mixer pushes (with the
// table loaded) shows in the headphone popup for two seconds.
void mixer_pages_register(page_registry& registry, page_services& s);

class headphone_popup;
// The popup on the surface, created on first use; null without a surface.
headphone_popup* mixer_headphone_popup();

} // namespace vk
