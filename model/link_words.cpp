// The link words of inputs and outputs and the group membership words.
#include "model/param_table.h"

namespace vk {

namespace {

constexpr int group_member_func = 4;  // functions 4 ... 8 hold the membership words
constexpr int group_member_bits = 80; // five words of 16 strips

// Kinds without a link word give param_none, which callers must test before using the id.
uint16_t link_word_id(int kind) {
    if (kind == kind_input) return id_input_links;
    if (kind == kind_output) return id_output_links;
    return param_none;
}

} // namespace

// Rewrites the whole word with one bit changed, so its neighbours keep their values: 0x0005 with
// bit 1 on becomes 0x0007. bit must be 0 to 15.
void param_table::set_word_bit(uint16_t id, int bit, bool on) {
    const uint16_t mask = static_cast<uint16_t>(1u << bit);
    const uint16_t old = param_get(id);
    param_set(id, static_cast<uint16_t>(on ? old | mask : old & ~mask));
}

// Two neighbouring channels share one bit: 6 and 7 both read bit 3, so setting the link through
// either one changes it for both.
bool param_table::chan_link_get(int kind, int n) const {
    const uint16_t id = link_word_id(kind);
    if (id == param_none || !chan_valid(kind, n)) return false;
    return (param_get(id) >> (n / 2) & 1u) != 0;
}

void param_table::chan_link_set(int kind, int n, bool on) {
    const uint16_t id = link_word_id(kind);
    if (id == param_none || !chan_valid(kind, n)) return;
    set_word_bit(id, n / 2, on);
}

// The even channel of a linked pair comes first: 6, not 7.
bool param_table::chan_link_first(int kind, int n) const {
    return chan_link_get(kind, n) && n % 2 == 0;
}

bool param_table::group_member_get(int g, int s) const {
    if (g < 0 || g >= group_count || s < 0 || s >= group_member_bits) return false;
    // Strip 37 is in the third word, function 4 + 2 = 6, at bit 5; the last strip, 79, is bit 15
    // of function 8.
    const int id = param_id_of(kind_group, g, group_member_func + s / 16);
    return (param_get(static_cast<uint16_t>(id)) >> (s % 16) & 1u) != 0;
}

void param_table::group_member_set(int g, int s, bool on) {
    if (g < 0 || g >= group_count || s < 0 || s >= group_member_bits) return;
    const int id = param_id_of(kind_group, g, group_member_func + s / 16);
    set_word_bit(static_cast<uint16_t>(id), s % 16, on);
}

} // namespace vk
