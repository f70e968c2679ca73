// The desktop keys on the layer page: a strip selected with the arrows, and
// the key map shown with F1.
#pragma once

#include <string>

namespace vk {
class mixer_session;
}

namespace vk::shot {

// Ctrl+1, Right, Right, Up on the window (layer 1, input 1 selected and its
// fader one point up): DIR/layer1_keys_LANG.png; then F1:
// DIR/key_map_LANG.png. The map is closed again with Esc.
bool key_map_shots(mixer_session& session, const std::string& dir, const std::string& lang);

} // namespace vk::shot
