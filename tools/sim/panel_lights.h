// The panel lights a client sends: 101 words, word j arriving as the pair
// (157 + j, value); light b is bit b mod 16 of word b / 16.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/sim/frame_util.h"

namespace vk::sim {

class panel_lights {
public:
    static constexpr uint16_t first_id = 157;
    static constexpr int word_count = 101;

    // Stores the light words among `pairs`; false when there was none.
    bool apply(const std::vector<id_value>& pairs);
    uint16_t word(int j) const { return words_[j]; }
    bool light(int b) const { return b >= 0 && b < 32 && (words_[b / 16] >> (b % 16) & 1); }
    // "W0 W1 on=a,b,..." with the two light words in hex and the lit lights.
    std::string text() const;

private:
    std::array<uint16_t, word_count> words_{};
};

} // namespace vk::sim
