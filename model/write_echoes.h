// The values lately written to the mixer, per id. A write acknowledgement
// names the value the mixer now holds: one of these is the answer to an
// earlier write of ours (the table has moved on since), any other value is
// one the mixer kept instead of ours.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vk {

class write_echoes {
public:
    // Writes of one id remembered; at the 20 ms cadence this covers answers
    // that come up to a third of a second late.
    static constexpr size_t kept = 16;

    write_echoes();

    // `value` of `id` went out in a write frame.
    void sent(uint16_t id, uint16_t value);
    // True when `value` is among the last values written to `id`.
    bool was_sent(uint16_t id, uint16_t value) const;
    // True when anything was ever written to `id`.
    bool any_sent(uint16_t id) const;

private:
    struct recent {
        std::array<uint16_t, kept> values{};
        uint8_t count = 0;
        uint8_t next = 0;
    };
    std::vector<recent> by_id_;
};

} // namespace vk
