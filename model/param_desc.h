// The parameter ids and their constant descriptors.
//
// The mixer's state is a flat table of 2619 unsigned 16-bit parameters. Each id
// has a descriptor telling its channel class and index, its function number in
// that channel's block and its value type.
#pragma once

#include <cstdint>

namespace vk {

constexpr int param_count = 2619;
constexpr uint16_t param_last_id = 2618;
constexpr uint16_t param_none = 0xFFFF;

// Channel classes of the descriptor (also the channel kinds of the strips).
enum chan_kind : int {
    kind_none = 0, // class 0: global parameters
    kind_input = 1,
    kind_effect = 2,
    kind_output = 3,
    kind_group = 4,
};

constexpr int input_count = 26;
constexpr int effect_count = 2;
constexpr int output_count = 10;
constexpr int group_count = 2;

// Where a class's channel blocks start and how long each block is.
struct class_block {
    uint16_t base;
    uint16_t stride;
    uint16_t channels;
};

// The block geometry of kinds 1 ... 4; nullptr for any other kind.
const class_block* class_block_of(int kind);

struct param_desc {
    uint8_t class_index; // bits 5-7 class, bits 0-4 channel index
    uint8_t func;        // function number within the channel's block
    uint8_t type;        // value type 0 ... 37
    uint8_t reserved;
};

// The descriptor of `id`; an all-zero descriptor for ids above 2618.
const param_desc& param_descriptor(uint16_t id);

// base + stride * n + f for kinds 1 ... 4; 2293 (no parameter) for any other kind.
uint16_t param_id_of(int kind, int n, int f);

inline bool param_valid(int id) {
    return id >= 0 && id <= param_last_id;
}
int param_class(uint16_t id);
int param_index(uint16_t id);
int param_func(uint16_t id);
int param_type(uint16_t id);
// Ids 2 ... 53 carry two 8-bit meter readings each.
bool param_is_meter(uint16_t id);

} // namespace vk
