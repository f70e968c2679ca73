// The connection health panel over a link that lost frames: a stretch of
// loss and damaged frames while the table is read and faders are written, a
// silence long enough for the watchdog, and the reconnection after it.
#pragma once

#include <string>

namespace vk {
class mixer_session;
}

namespace vk::shot {

// Writes DIR/health_panel_LANG.png, the panel opened from the link icon's
// context menu. False when a picture cannot be made.
bool health_panel_shot(mixer_session& session, const std::string& dir, const std::string& lang);

} // namespace vk::shot
