/*
 * Builds the factory parameter table: param_count zeroed slots, which defaults_build then fills
 * for a default-constructed channel_model.
 */
#include "tools/sim/factory_image.h"

#include "model/channel_model.h"
#include "model/factory_defaults.h"
#include "tools/sim/protocol_ids.h"

namespace vk::sim {

std::vector<uint16_t> factory_table() {
    std::vector<uint16_t> table(param_count);
    const channel_model channels;
    defaults_build(table.data(), table.size(), channels);
    return table;
}

} // namespace vk::sim
