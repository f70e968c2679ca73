/*
 * Reports a parameter's out-of-range raw value to the console once, remembering the reported ids
 * in one flag each.
 */
#include "model/value_range_log.h"

#include "base/console_log.h"
#include "model/param_desc.h"
#include "model/value_limits.h"

namespace vk {

value_range_log::value_range_log() : logged_(param_count, false) {}

void value_range_log::check(uint16_t id, uint16_t raw) {
    if (id >= logged_.size() || logged_[id]) return;
    const int type = param_type(id);
    if (value_in_range(type, raw)) return;
    // Set only on a report, so in-range values do not use up the id's one message.
    logged_[id] = true;
    log_printf("value out of range: id %u = %u (type %d), shown at the range's end\n",
               static_cast<unsigned>(id), static_cast<unsigned>(raw), type);
}

} // namespace vk
