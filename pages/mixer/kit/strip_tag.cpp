/*
 * Translates between channels, packed tags and positions in the layer table. Lookups by position
 * go through slot_at(), whose null result outside the table becomes an empty tag or false.
 */
#include "pages/mixer/kit/strip_tag.h"

#include "model/channel_model.h"

namespace vk {

namespace {

constexpr int pc_input = 24;

const layer_slot* slot_at(int layer, int slot) {
    if (layer < 0 || layer >= layer_count || slot < 0 || slot >= layer_slot_count) return nullptr;
    return &layer_table()[static_cast<size_t>(layer)].entries[slot];
}

} // namespace

int32_t strip_tag_pack(strip_tag tag) {
    // Kind 2, number 5 packs to 0x0205 (517). Each part keeps only its low 8 bits, so a negative
    // number does not survive: -1 unpacks as 255.
    return (tag.kind & 0xFF) << 8 | (tag.n & 0xFF);
}

strip_tag strip_tag_unpack(int32_t value) {
    return {(value >> 8) & 0xFF, value & 0xFF};
}

std::optional<strip_place> strip_place_of(int kind, int n) {
    for (int layer = 0; layer < layer_count; ++layer) {
        for (int slot = 0; slot < layer_slot_count; ++slot) {
            const layer_slot* s = slot_at(layer, slot);
            // No null test is needed, as the loops stay inside the table; the first match wins.
            if (s->kind == kind && s->n == n) return strip_place{layer, slot};
        }
    }
    return std::nullopt;
}

strip_tag strip_at(int layer, int slot) {
    const layer_slot* s = slot_at(layer, slot);
    return s != nullptr ? strip_tag{s->kind, s->n} : strip_tag{};
}

bool strip_is_stereo(int layer, int slot) {
    const layer_slot* s = slot_at(layer, slot);
    return s != nullptr && s->stereo != 0;
}

strip_tag bus_source(int index) {
    if (index < 0 || index >= bus_source_count) return {};
    if (index < bus_source_inputs) return {kind_input, index};
    if (index == bus_source_inputs) return {kind_input, pc_input};
    // Effects follow the 21 inputs and the one extra input: index 22 gives effect 0, index 23
    // effect 1.
    return {kind_effect, index - bus_source_inputs - 1};
}

} // namespace vk
