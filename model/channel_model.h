// The channel model: the 40 strips with their kinds, stereo pair roles and
// layers, the fixed layer table, and the display numbering of inputs and
// outputs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/param_desc.h"

namespace vk {

constexpr int strip_count = 40;
constexpr int layer_count = 3;
constexpr int layer_slot_count = 11;
constexpr uint8_t no_layer = 0xFF;
constexpr uint8_t no_number = 0xFF;

enum pair_role : uint8_t {
    pair_mono = 0,
    pair_first = 1,  // left channel of a stereo pair
    pair_second = 2, // right channel
};

struct strip_info {
    uint8_t kind = kind_none;
    uint8_t n = 0;
    uint8_t pair = pair_mono;
    uint8_t layer = no_layer;
    uint8_t unnumbered = 0; // 1: left out of the display numbering
};

struct layer_slot {
    uint8_t kind;
    uint8_t n;
    uint8_t stereo;
    uint8_t reserved;
    uint8_t unnumbered;
};

struct layer_def {
    const char* name;
    layer_slot entries[layer_slot_count];
};

// The three layers "LAYER1" ... "LAYER3" and the channel of each of their slots.
const std::array<layer_def, layer_count>& layer_table();

// The strip of a channel: n for inputs, n + 26 for effects, n + 28 for outputs,
// n + 38 for groups, 0 for other kinds. (Output 8 is strip 36.)
int chan_strip(int kind, int n);

class channel_model {
public:
    // Builds the strips and the numbering.
    channel_model();

    // Builds the strip table and the numbering; only the first call does anything.
    void chan_build();

    // The kind and number of a strip; false when strip > 39 or the strip has kind 0.
    bool chan_from_strip(int strip, int& kind, int& n) const;
    // True when the channel's strip is the first (left) of a stereo pair.
    bool chan_is_pair(int kind, int n) const;
    // The strip record; nullptr outside 0 ... 39.
    const strip_info* strip(int strip) const;

    // The number shown for a channel (counted from 0): the display numbering for
    // inputs 0 ... 21 and outputs 0 ... 5, n itself otherwise.
    int display_number(int kind, int n) const;
    int input_number(int n) const;  // no_number when n is not numbered
    int output_number(int n) const; // no_number when n is not numbered

    // Channel names (translated through tr) and short names (untranslated); empty
    // for unknown kinds and channel numbers out of range.
    std::string chan_name(int kind, int n) const;
    std::string chan_short_name(int kind, int n) const;

private:
    void build_numbering();

    std::array<strip_info, strip_count> strips_{};
    std::array<uint8_t, 22> input_number_{};
    std::array<uint8_t, 6> output_number_{};
    bool built_ = false;
};

// True when n names an existing channel of `kind` (1 ... 4).
bool chan_valid(int kind, int n);

} // namespace vk
