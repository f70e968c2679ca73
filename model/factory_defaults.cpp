/*
 * Builds the factory image of the parameter table, a flat array of words indexed by parameter id.
 * Per-channel tables of function offsets are expanded once into a list of absolute ids, with the
 * global entries appended. defaults_build zeroes the caller's array, writes that list and then
 * applies its rules in sequence, so a later write to an id replaces an earlier one. Writes after
 * the zeroing go through image_writer, which drops ids outside the array. The result also depends
 * on which input channels are paired, as the channel model reports it.
 */
#include "model/factory_defaults.h"

#include <algorithm>
#include <array>

#include "model/channel_model.h"
#include "model/effect_table.h"
#include "model/param_table.h"

namespace vk {

namespace {

// f is an offset from the channel's function 0, so one row serves every channel of the class.
struct func_default {
    int f;
    uint16_t value;
};

// Equaliser bands: enable 7, frequency, gain 0 dB (500), Q 1.00 (100).
constexpr uint16_t band_enable = 7;
constexpr uint16_t band_gain = 500;
constexpr uint16_t band_q = 100;
// Bit 15 selects tenths of a hertz: 0x8000 | 800 is stored as 33568. Entries without the bit, such
// as 400 or 20000, are whole hertz and have to stay below 32768.
constexpr uint16_t hz_80 = 0x8000 | 800; // 80.0 Hz in tenths
constexpr uint16_t hz_63 = 0x8000 | 630; // 63.0 Hz in tenths

constexpr uint16_t input_band_hz[] = {hz_80, 400, 2500, 12000, 20000};
constexpr uint16_t output_band_hz[] = {hz_63, 150, 400, 1000, 2500, 6300, 16000};

constexpr func_default input_funcs[] = {
    {2, 1},     {3, 80},    {5, 1},  {6, 1},  {7, 100}, {23, 1},     {25, 1},  {26, 10},
    {28, 5000}, {31, 1200}, {32, 1}, {33, 1}, {34, 20}, {35, 32964}, {36, 21}, {37, 20600},
};
constexpr func_default output_funcs[] = {
    {1, 1},  {2, 1},  {4, 1},   {6, 1},      {7, 10},  {9, 5000},   {11, 1200},
    {14, 1}, {15, 1}, {16, 20}, {17, 32964}, {18, 21}, {19, 20600},
};
constexpr func_default effect_funcs[] = {
    {1, 1}, {14, 1}, {15, 1}, {16, 20}, {17, 32964}, {18, 21}, {19, 20600}, {42, 78},
};

// These ids are absolute, unlike the offsets in the tables above.
constexpr default_entry global_entries[] = {
    {2052, 100},
    {2179, 360},
    {2181, 360},
    {2183, 360},
    {2185, 360},
    {2180, 480},
    {2182, 480},
    {2184, 480},
    {2186, 480},
    {2188, 1},
    {2189, 1},
    {2190, 1},
    {2193, 18},
    {2194, 13398},
    {2196, 1},
    {2197, 1},
    {2199, 1000},
    {2200, 6},
    {2201, 1},
    {2202, 128},
    {2203, 1},
    {2204, 40},
    {2088 + 40, 1},       // effect 0: hall reverb
    {2088 + 45 + 40, 17}, // effect 1: hall reverb of the second set
};

// Appends the entries of every channel of one class: first the single functions, then four
// consecutive functions per band. With first_band_f 38 and five bands, band 0 takes functions 38
// to 41 and band 4 takes 54 to 57. band_hz must hold at least `bands` entries.
void add_channel_defaults(std::vector<default_entry>& list, int kind, const func_default* funcs,
                          size_t func_count, int first_band_f, const uint16_t* band_hz,
                          size_t bands) {
    const class_block* b = class_block_of(kind);
    for (int n = 0; n < b->channels; ++n) {
        const int base = param_id_of(kind, n, 0);
        for (size_t i = 0; i < func_count; ++i) {
            list.push_back({static_cast<uint16_t>(base + funcs[i].f), funcs[i].value});
        }
        for (size_t k = 0; k < bands; ++k) {
            const int f = first_band_f + 4 * static_cast<int>(k);
            // The order is the id order of a band's four functions, so it must not be rearranged.
            const uint16_t band[4] = {band_enable, band_hz[k], band_gain, band_q};
            for (int i = 0; i < 4; ++i) {
                list.push_back({static_cast<uint16_t>(base + f + i), band[i]});
            }
        }
    }
}

std::vector<default_entry> build_list() {
    std::vector<default_entry> list;
    add_channel_defaults(list, kind_input, input_funcs, std::size(input_funcs), 38, input_band_hz,
                         std::size(input_band_hz));
    add_channel_defaults(list, kind_output, output_funcs, std::size(output_funcs), 20,
                         output_band_hz, std::size(output_band_hz));
    add_channel_defaults(list, kind_effect, effect_funcs, std::size(effect_funcs), 20,
                         input_band_hz, std::size(input_band_hz));
    // Appended last, so a global entry would win over a channel entry with the same id when the
    // list is written in order.
    list.insert(list.end(), std::begin(global_entries), std::end(global_entries));
    return list;
}

// Writes into the image, skipping ids beyond its end.
class image_writer {
public:
    image_writer(uint16_t* table, size_t count) : table_(table), count_(count) {}

    void put(int id, uint16_t value) {
        // The bound lets a caller pass a shorter array: the same rules run and the ids past its
        // end are skipped.
        if (id >= 0 && static_cast<size_t>(id) < count_) table_[id] = value;
    }
    void fill(int first, int last, uint16_t value) {
        for (int id = first; id <= last; ++id)
            put(id, value);
    }
    // Functions first ... last of every channel of a class.
    void fill_funcs(int kind, int first, int last, uint16_t value) {
        for (int n = 0; n < class_block_of(kind)->channels; ++n) {
            for (int f = first; f <= last; ++f)
                put(param_id_of(kind, n, f), value);
        }
    }

private:
    uint16_t* table_;
    size_t count_;
};

constexpr uint16_t level_0db = 1200;

// 16 records of 5 words (k, a, b, 0, 0): the parameter defaults of effect types
// k + type_offset, k = 1 ... 16.
void effect_records(image_writer& w, int first_id, int type_offset) {
    // k is stored in the record while k + type_offset selects the defaults. With offset 16, the
    // record for k = 1 holds 1 but takes its a and b from type 17. The last record, k = 16, starts
    // at first_id + 75.
    for (int k = 1; k <= 16; ++k) {
        int a = 0;
        int b = 0;
        effect_defaults(k + type_offset, a, b);
        const int id = first_id + 5 * (k - 1);
        const uint16_t record[5] = {static_cast<uint16_t>(k), static_cast<uint16_t>(a),
                                    static_cast<uint16_t>(b), 0, 0};
        for (int i = 0; i < 5; ++i)
            w.put(id + i, record[i]);
    }
}

// 16 records of (1, 0, 78, 0, 0).
void plain_records(image_writer& w, int first_id) {
    for (int k = 0; k < 16; ++k) {
        const uint16_t record[5] = {1, 0, 78, 0, 0};
        for (int i = 0; i < 5; ++i)
            w.put(first_id + 5 * k + i, record[i]);
    }
}

} // namespace

const std::vector<default_entry>& default_list() {
    // Built on the first call and kept, so the returned reference stays usable by later callers.
    static const std::vector<default_entry> list = build_list();
    return list;
}

void defaults_build(uint16_t* table, size_t count, const channel_model& channels) {
    if (table == nullptr) return;
    std::fill(table, table + count, 0);
    image_writer w(table, count);
    for (const default_entry& e : default_list())
        w.put(e.id, e.value);

    // Input faders and sends off, the monitor levels at 0 dB.
    w.fill_funcs(kind_input, 8, 16, 0);
    // Both monitor functions are set on every input here; the pair loop below then clears one on
    // each side, so it has to come after this fill.
    w.fill_funcs(kind_input, 17, 18, level_0db);
    w.fill_funcs(kind_input, 19, 22, 0);
    // Effect returns: level and sends off, monitor levels at 0 dB.
    w.fill_funcs(kind_effect, 0, 0, 0);
    w.fill_funcs(kind_effect, 2, 9, 0);
    w.fill_funcs(kind_effect, 10, 11, level_0db);
    w.fill_funcs(kind_effect, 12, 13, 0);
    w.fill_funcs(kind_output, 0, 0, 0);
    w.fill_funcs(kind_group, 1, 1, 0);
    w.fill_funcs(kind_input, 27, 27, 100);
    w.fill_funcs(kind_output, 8, 8, 100);
    // A stereo pair keeps one monitor level per side.
    for (int n = 0; n + 1 < input_count; ++n) {
        // A pair found at n = 0 loses function 18 on channel 0 and function 17 on channel 1,
        // leaving 17 at 1200 on the first and 18 at 1200 on the second. The loop stops one short
        // of input_count because it also writes to n + 1.
        if (!channels.chan_is_pair(kind_input, n)) continue;
        w.put(param_id_of(kind_input, n, 18), 0);
        w.put(param_id_of(kind_input, n + 1, 17), 0);
    }
    w.fill_funcs(kind_group, 2, 2, 1);
    w.put(2295, 0);
    // Each block is 16 x 5 = 80 words, so the four blocks and their leading words adjoin: 2295,
    // 2296 to 2375, 2376 to 2455, then 2456, 2457 to 2536 and 2537 to 2616. Changing a record's
    // size would make them overlap or leave gaps.
    effect_records(w, 2296, 0);
    plain_records(w, 2376);
    w.put(2456, 0);
    effect_records(w, 2457, 16);
    plain_records(w, 2537);
    w.fill(2265, 2266, 1);
    w.fill(2056, 2071, 100);
    w.fill(2072, 2087, 0);
    w.put(2053, level_0db);
    w.put(2277, 0);
    w.put(2278, 30);
}

void defaults_load(param_table& table) {
    std::array<uint16_t, param_count> image{};
    // The pairing is read from the table's own channel model before the new image is loaded into
    // that table.
    defaults_build(image.data(), image.size(), table.channels());
    table.load_defaults(image);
}

} // namespace vk
