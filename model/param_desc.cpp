#include "model/param_desc.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace vk {

namespace {

constexpr int absent = -1; // function number that belongs to class 0

// Value types of an equaliser band: enable, frequency, gain, Q.
constexpr int band_types[4] = {0, 20, 21, 22};

// Value type of each function number, identical for every channel of a class:
// the leading functions as listed, then `bands` equaliser bands of four
// functions, then the trailing functions; the rest of the block is class 0.
template <std::size_t N>
constexpr std::array<int, N> class_types(std::initializer_list<int> head, int bands,
                                         std::initializer_list<int> tail) {
    std::array<int, N> t{};
    for (auto& v : t)
        v = absent;
    std::size_t f = 0;
    for (int v : head)
        t[f++] = v;
    for (int k = 0; k < bands; ++k) {
        for (int v : band_types)
            t[f++] = v;
    }
    for (int v : tail)
        t[f++] = v;
    return t;
}

// clang-format off
constexpr auto input_types = class_types<58>(
    {0, 0, 1, 4, 3, 33, 0, 2, 14,                              // f0 ... f8
     15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15,   // f9 ... f22: sends
     0, 0, 1, 11, 10, 12, 9, absent,                           // f23 ... f30
     13, 1, 1, 16, 18, 17, 19},                                // f31 ... f37
    4, {});

constexpr auto output_types = class_types<48>(
    {14, 33, 0, 34, 0, 32, 1, 11, 10, 12,                      // f0 ... f9
     9, 13, 15, 15, 1, 1, 16, 18, 17, 19},                     // f10 ... f19
    7, {});

constexpr auto effect_types = class_types<45>(
    {14, 0,                                                    // f0, f1
     15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15,           // f2 ... f13: sends
     1, 1, 16, 18, 17, 19},                                    // f14 ... f19
    4, {absent, absent, absent, absent, 23, 24, 25});          // f36 ... f42
// clang-format on

constexpr std::array<int, 9> group_types = {1, 14, 1, 1, 0, 0, 0, 0, 0};

constexpr class_block blocks[] = {
    {64, 58, input_count},    // kind 1: inputs
    {2088, 45, effect_count}, // kind 2: effects
    {1572, 48, output_count}, // kind 3: outputs
    {2247, 9, group_count},   // kind 4: groups
};

template <std::size_t N>
constexpr void fill_class(std::array<param_desc, param_count>& t, int kind,
                          const std::array<int, N>& types) {
    const class_block& b = blocks[kind - 1];
    for (int n = 0; n < b.channels; ++n) {
        for (int f = 0; f < static_cast<int>(N); ++f) {
            if (types[f] == absent) continue;
            param_desc& d = t[b.base + b.stride * n + f];
            d.class_index = static_cast<uint8_t>(kind << 5 | n);
            d.func = static_cast<uint8_t>(f);
            d.type = static_cast<uint8_t>(types[f]);
        }
    }
}

constexpr void set_global_type(std::array<param_desc, param_count>& t, int first, int last,
                               int type) {
    for (int id = first; id <= last; ++id)
        t[id].type = static_cast<uint8_t>(type);
}

constexpr std::array<param_desc, param_count> build_descriptors() {
    std::array<param_desc, param_count> t{};
    fill_class(t, kind_input, input_types);
    fill_class(t, kind_effect, effect_types);
    fill_class(t, kind_output, output_types);
    fill_class(t, kind_group, group_types);
    set_global_type(t, 2053, 2053, 15);
    set_global_type(t, 2055, 2055, 1);
    set_global_type(t, 2056, 2087, 37);
    set_global_type(t, 2265, 2266, 26);
    return t;
}

constexpr std::array<param_desc, param_count> descriptors = build_descriptors();
constexpr param_desc invalid_desc{};

} // namespace

const class_block* class_block_of(int kind) {
    if (kind < kind_input || kind > kind_group) return nullptr;
    return &blocks[kind - 1];
}

const param_desc& param_descriptor(uint16_t id) {
    return id <= param_last_id ? descriptors[id] : invalid_desc;
}

uint16_t param_id_of(int kind, int n, int f) {
    constexpr uint16_t no_parameter = 2293;
    const class_block* b = class_block_of(kind);
    if (b == nullptr) return no_parameter;
    return static_cast<uint16_t>(b->base + b->stride * n + f);
}

int param_class(uint16_t id) {
    return param_descriptor(id).class_index >> 5;
}
int param_index(uint16_t id) {
    return param_descriptor(id).class_index & 0x1F;
}
int param_func(uint16_t id) {
    return param_descriptor(id).func;
}
int param_type(uint16_t id) {
    return param_descriptor(id).type;
}
bool param_is_meter(uint16_t id) {
    return id >= 2 && id <= 53;
}

} // namespace vk
