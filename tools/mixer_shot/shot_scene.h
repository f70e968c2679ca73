// The mix the pictures show, as simulator control commands: the mix in
// progress, or the one at the edges of what the pages show (edge_scene.h),
// each with the settings, media and sends the other pictures need. Shared
// by vkm50-mixer-shot and the layout check, which looks at the same mix.
#pragma once

#include <string>
#include <vector>

namespace vk::shot {

enum class scene { mix, edges };

// The commands in the order they are sent; `lang` is the program's language.
std::vector<std::string> shot_scene_commands(scene which, const std::string& lang);

} // namespace vk::shot
