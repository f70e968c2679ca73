// Reaches the bus sends overlay of a bus page for the tests and screenshots:
// the output page (an aux or the main output) or the effects page is shown
// with the overlay over it, the way a channel page returns to it.
#pragma once

namespace vk {

class chinfo_view;
struct page_services;

// Shows the page of bus (kind_output or kind_effect, n) with its sends
// overlay; the overlay, or null when it could not be shown.
chinfo_view* bus_page_open_sends(page_services& s, int kind, int n);

} // namespace vk
