#include "model/channel_copy.h"

#include "model/param_table.h"
#include "model/param_vocab.h"

namespace vk {

channel_copy::channel_copy(param_table& table, std::function<void(uint16_t id)> written)
    : table_(table), written_(std::move(written)) {}

bool channel_copy::copy_input_channel(int target, int source) {
    if (target == source || target < 0 || source < 0 || target >= copy_input_channels ||
        source >= copy_input_channels)
        return false;
    // A linked partner follows the source already: copying would fight the link.
    if ((target ^ source) == 1 && table_.chan_link_get(kind_input, target)) return false;
    copy_block(param_id_of(kind_input, target, 0), param_id_of(kind_input, source, 0),
               input_fn::count);
    return true;
}

bool channel_copy::copy_output_channel(int target, int source) {
    if (target == source || target < 0 || source < 0 || target >= copy_output_channels ||
        source >= copy_output_channels)
        return false;
    copy_block(param_id_of(kind_output, target, 0), param_id_of(kind_output, source, 0),
               output_fn::count);
    return true;
}

// Ascending ids, each through the quiet setter so partners and linked
// channels follow as for any user change.
void channel_copy::copy_block(uint16_t target_first, uint16_t source_first, int count) {
    busy_ = true;
    for (int f = 0; f < count; ++f) {
        const auto id = static_cast<uint16_t>(target_first + f);
        table_.param_set_quiet(id, table_.param_get(static_cast<uint16_t>(source_first + f)));
        if (written_) written_(id);
    }
}

} // namespace vk
