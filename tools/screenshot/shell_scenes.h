// The screenshot tool's scenes of the navigation bar and the device list.
#pragma once

#include <map>
#include <string>

namespace vk::shot {

using option_map = std::map<std::string, std::string>;

// -tab N (clicks navigation tab N), -online 0|1, -faders DB,DB,... (the
// mini bars' levels in bar order, repeated as needed).
void apply_nav_options(const option_map& options);

// -devlist 1: opens the device list, runs its scan to the end and, with
// -check N, checks entry N. False when the scan did not end in time.
bool open_device_list(const option_map& options);

} // namespace vk::shot
