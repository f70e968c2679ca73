/*
 * Hands engine notices on to the navigation bar, the identity message and the loading overlay.
 */
#include "ui/shell_observer.h"

#include "ui/identity_message.h"
#include "ui/loading_overlay.h"
#include "ui/nav_bar.h"

namespace vk {

void shell_observer::nav_fader(int kind, int n, double value) {
    nav_bar_fader_changed(nav_bar_get(), kind, n, value);
}

void shell_observer::identity_blocked(const char* text) {
    identity_message_show(text);
}

void shell_observer::loading_overlay_close() {
    // Unqualified, the name would find this method and recurse.
    vk::loading_overlay_close();
}

} // namespace vk
