/*
 * Builds a table of strips once and answers lookups between strips, channels and display numbers
 * from it. The build first gives strips their kind and number, then lays the layer table over them
 * to add layer, pair role and numbering flag, and lastly counts off the display numbers from those
 * flags. Names and pages then read the finished table, which does not change afterwards.
 */
#include "model/channel_model.h"

namespace vk {

namespace {

// Both helpers leave the last field, unnumbered, at 0, so every slot made with them takes part in
// the display numbering.
constexpr layer_slot mono(int kind, int n) {
    return {static_cast<uint8_t>(kind), static_cast<uint8_t>(n), 0, 0, 0};
}
constexpr layer_slot stereo(int kind, int n) {
    return {static_cast<uint8_t>(kind), static_cast<uint8_t>(n), 1, 0, 0};
}

const std::array<layer_def, layer_count> layers = {{
    {"LAYER1",
     {mono(kind_input, 0), mono(kind_input, 1), mono(kind_input, 2), mono(kind_input, 3),
      mono(kind_input, 4), mono(kind_input, 5), mono(kind_input, 6), mono(kind_input, 7),
      mono(kind_input, 8), mono(kind_input, 9), mono(kind_input, 10)}},
    {"LAYER2",
     {mono(kind_input, 11), mono(kind_input, 12), mono(kind_input, 13), mono(kind_input, 14),
      mono(kind_input, 15), mono(kind_input, 16), mono(kind_input, 17), mono(kind_input, 18),
      mono(kind_input, 19), stereo(kind_input, 20), stereo(kind_input, 24)}},
    {"LAYER3",
     {mono(kind_group, 0), mono(kind_group, 1), mono(kind_effect, 0), mono(kind_effect, 1),
      mono(kind_output, 0), mono(kind_output, 1), mono(kind_output, 2), mono(kind_output, 3),
      mono(kind_output, 4), mono(kind_output, 5), stereo(kind_output, 8)}},
}};

// Strips that carry a channel at start: (first strip, kind, first n, count).
struct strip_run {
    int strip;
    int kind;
    int n;
    int count;
};

// Strips 22, 23, 34, 35 and 37 are in no run and keep kind_none, so chan_from_strip returns false
// for them.
constexpr strip_run initial_strips[] = {
    {0, kind_input, 0, 22},  {24, kind_input, 24, 2}, {26, kind_effect, 0, 2},
    {28, kind_output, 0, 6}, {36, kind_output, 9, 1}, {38, kind_group, 0, 2},
};

} // namespace

const std::array<layer_def, layer_count>& layer_table() {
    return layers;
}

// Nothing is checked here. An unknown kind gives 0, which is also the strip of input 0, and an n
// past its kind's range lands on another kind's strip: input 26 gives strip 26, that of effect 0.
// Callers check the channel or the strip themselves.
int chan_strip(int kind, int n) {
    switch (kind) {
    case kind_input:
        return n;
    case kind_effect:
        return n + 26;
    case kind_output:
        return n + 28;
    case kind_group:
        return n + 38;
    default:
        return 0;
    }
}

bool chan_valid(int kind, int n) {
    const class_block* b = class_block_of(kind);
    return b != nullptr && n >= 0 && n < b->channels;
}

channel_model::channel_model() {
    chan_build();
}

void channel_model::chan_build() {
    if (built_) return;
    built_ = true;
    strips_.fill(strip_info{});
    for (const strip_run& r : initial_strips) {
        for (int i = 0; i < r.count; ++i) {
            strips_[r.strip + i].kind = static_cast<uint8_t>(r.kind);
            strips_[r.strip + i].n = static_cast<uint8_t>(r.n + i);
        }
    }
    // This pass writes only layer, numbering flag and pair role, so it has to follow the reset and
    // the runs above.
    for (int l = 0; l < layer_count; ++l) {
        for (const layer_slot& slot : layers[l].entries) {
            const int s = chan_strip(slot.kind, slot.n);
            if (s > strip_count - 1) continue;
            strips_[s].layer = static_cast<uint8_t>(l);
            strips_[s].unnumbered = slot.unnumbered;
            if (slot.stereo == 0) continue;
            strips_[s].pair = pair_first;
            // The table lists only the left channel of a pair; the right one is the next strip.
            // Input 20 makes strip 20 first and strip 21 second. The last strip has no neighbour
            // to mark.
            if (s < strip_count - 1) strips_[s + 1].pair = pair_second;
        }
    }
    build_numbering();
}

// Numbers run on without gaps over the numbered channels. If input 3 were flagged as unnumbered,
// it would keep no_number and input 4 would get 3. The flags must be set before this runs.
void channel_model::build_numbering() {
    input_number_.fill(no_number);
    output_number_.fill(no_number);
    int c = 0;
    for (int n = 0; n < static_cast<int>(input_number_.size()); ++n) {
        if (strips_[chan_strip(kind_input, n)].unnumbered == 0) input_number_[n] = c++;
    }
    c = 0;
    for (int n = 0; n < static_cast<int>(output_number_.size()); ++n) {
        if (strips_[chan_strip(kind_output, n)].unnumbered == 0) output_number_[n] = c++;
    }
}

// On false, kind and n are left as the caller had them.
bool channel_model::chan_from_strip(int strip, int& kind, int& n) const {
    if (strip < 0 || strip >= strip_count || strips_[strip].kind == kind_none) return false;
    kind = strips_[strip].kind;
    n = strips_[strip].n;
    return true;
}

bool channel_model::chan_is_pair(int kind, int n) const {
    // Without this check an unknown kind would be answered with the pair role of strip 0.
    if (!chan_valid(kind, n)) return false;
    const int s = chan_strip(kind, n);
    return s < strip_count && strips_[s].pair == pair_first;
}

const strip_info* channel_model::strip(int strip) const {
    if (strip < 0 || strip >= strip_count) return nullptr;
    return &strips_[strip];
}

int channel_model::input_number(int n) const {
    if (n < 0 || n >= static_cast<int>(input_number_.size())) return no_number;
    return input_number_[n];
}

int channel_model::output_number(int n) const {
    if (n < 0 || n >= static_cast<int>(output_number_.size())) return no_number;
    return output_number_[n];
}

int channel_model::display_number(int kind, int n) const {
    int m = no_number;
    if (kind == kind_input) m = input_number(n);
    if (kind == kind_output) m = output_number(n);
    // Channels beyond the numbering arrays come back as no_number and fall back to n, so output 8
    // gives 8.
    return m == no_number ? n : m;
}

} // namespace vk
