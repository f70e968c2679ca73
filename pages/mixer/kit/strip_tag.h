// Strip tags and places: every strip of the mixer pages carries its channel
// (kind and number) as a tag, and the layer table says where a channel's strip
// sits: layer 0 ... 2, slot 0 ... 10. The overview's rows are the layers.
#pragma once

#include <cstdint>
#include <optional>

namespace vk {

struct strip_tag {
    int kind = 0; // chan_kind
    int n = 0;
};

int32_t strip_tag_pack(strip_tag tag);
strip_tag strip_tag_unpack(int32_t value);

struct strip_place {
    int layer;
    int slot;
};

// The place of the strip showing channel (kind, n); none for channels without
// a strip of their own (inputs 21-23 and 25, outputs 6, 7 and 9).
std::optional<strip_place> strip_place_of(int kind, int n);
// The channel shown at a place; kind 0 outside the table.
strip_tag strip_at(int layer, int slot);
// True when the place shows a stereo pair (the channel and the next one).
bool strip_is_stereo(int layer, int slot);

// The sources a bus can take, as the grids of sources list them: inputs
// 0 ... 20, input 24 (PC/MP3), effects 0 and 1.
constexpr int bus_source_inputs = 21;
constexpr int bus_source_count = bus_source_inputs + 3;
// The channel of source `index` (0 ... bus_source_count - 1); kind 0 outside.
strip_tag bus_source(int index);

} // namespace vk
