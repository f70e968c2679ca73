// The bus sends overlay: every source's send into one bus (an output or an
// effect), shown in the inner switcher of that bus's page.
#pragma once

namespace vk {

class overlay_switcher;

// Sets the overlay's bus (kind_output or kind_effect, number n) and shows it
// in `sw` over the host page. Called by the host page's "输入" button and when
// a channel page returns to that bus.
void chinfo_show_bus(overlay_switcher& sw, int kind, int n);

} // namespace vk
