// Saving a picture of the program's surface for vkm50-mixer-shot.
#pragma once

#include <QRect>
#include <functional>
#include <string>

namespace vk {
class channel_strip;
class mixer_session;
} // namespace vk

namespace vk::shot {

// Writes the surface to `path` as PNG and says so on standard output; false,
// with a message on standard error, when the file cannot be written. With a
// sink set, hands the surface to the sink instead.
bool save_shot(mixer_session& session, const std::string& path);

// The same for the part `area` of the surface.
bool save_shot_area(mixer_session& session, const QRect& area, const std::string& path);

// Where save_shot hands each picture; an empty sink writes files.
using shot_sink = std::function<bool(mixer_session& session, const std::string& path)>;
void set_shot_sink(shot_sink sink);

// Through the navigation bar's tab `layer_tab` to a layer (scrolled to its
// end when asked), settled: the strip of channel (kind, n) there, or null.
channel_strip* reach_layer_strip(int layer_tab, bool scroll_to_end, int kind, int n);

} // namespace vk::shot
