// Saving a picture of the program's surface for vkm50-mixer-shot.
#pragma once

#include <string>

namespace vk {
class mixer_session;
}

namespace vk::shot {

// Writes the surface to `path` as PNG and says so on standard output; false,
// with a message on standard error, when the file cannot be written.
bool save_shot(mixer_session& session, const std::string& path);

} // namespace vk::shot
