// Values from the mixer outside their type's range. The screen shows them at
// the range's ends (value_shown); the console hears of each id once a run,
// so a mixer that keeps sending the same odd word does not flood it.
#pragma once

#include <cstdint>
#include <vector>

namespace vk {

class value_range_log {
public:
    value_range_log();

    // Logs `raw` of `id` when it lies outside the range of the id's value
    // type and `id` was not logged before.
    void check(uint16_t id, uint16_t raw);

private:
    std::vector<bool> logged_;
};

} // namespace vk
