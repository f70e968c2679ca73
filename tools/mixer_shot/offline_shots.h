// The offline marking: the mixer goes away under the running program.
#pragma once

#include <string>

namespace vk {
class mixer_session;
}

namespace vk::shot {

// Stops the simulator and, once the marking shows, writes
// DIR/offline_layer1_LANG.png (layer 1) and DIR/offline_input_LANG.png
// (input 1's page, with the message of a refused fader move); then restarts
// the simulator with slow answers and writes DIR/offline_resync_LANG.png
// while the table is read again, and DIR/offline_health_LANG.png with the
// health panel opened over it. Leaves the program reconnected.
bool offline_shots(mixer_session& session, const std::string& dir, const std::string& lang);

} // namespace vk::shot
