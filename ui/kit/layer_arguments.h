// The update arguments of the layer page besides the layers 0 ... 2, for the
// pages and the UI code that show it.
#pragma once

namespace vk {

constexpr int layer_argument_last = -1; // the layer last chosen with the navigation bar
constexpr int layer_argument_keep = -2; // keep the shown layer (channel pages' back buttons)

} // namespace vk
