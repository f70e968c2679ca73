#include "tools/sim/factory_image.h"

#include "tools/sim/protocol_ids.h"

namespace vk::sim {

std::vector<uint16_t> factory_table() {
    // All zero until the model's factory defaults can be built here.
    return std::vector<uint16_t>(param_count, 0);
}

} // namespace vk::sim
