// The navigation bar after a fader drag: its undo button names the step.
#pragma once

#include <string>

namespace vk {
class mixer_session;
}

namespace vk::shot {

// Drags input 3's fader on layer 1, then writes DIR/nav_undo.png (the bar).
bool undo_bar_shot(mixer_session& session, const std::string& dir);

} // namespace vk::shot
