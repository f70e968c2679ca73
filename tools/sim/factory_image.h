// The parameter values the simulated mixer leaves the factory with.
#pragma once

#include <cstdint>
#include <vector>

namespace vk::sim {

std::vector<uint16_t> factory_table();

} // namespace vk::sim
