/*
 * Finds where each channel's meter reading lives and moves the bound meters one refresh at a time.
 * meters_show steps each meter from the value it already shows toward its table reading, while
 * meters_fall takes the same step toward 0 without the table. The meters' own values are the only
 * state carried between refreshes.
 */
#include "pages/mixer/kit/meter_binding.h"

#include <algorithm>

#include "model/meter_slots.h"
#include "model/param_table.h"
#include "ui/widgets/level_meter.h"

namespace vk {

std::vector<meter_source> strip_meter_sources(int kind, int n, int channels) {
    std::vector<meter_source> out;
    for (int c = 0; c < channels; ++c) {
        int byte = 0;
        const int id = chan_meter_slot(kind, n + c, byte);
        // A negative id means the channel has no reading. It is skipped, so the result can be
        // shorter than `channels`.
        if (id >= 0) out.push_back({static_cast<uint16_t>(id), byte});
    }
    return out;
}

int meter_next_value(uint8_t reading, int current) {
    return meter_ballistics(meter_level_table()[reading], current);
}

namespace {

uint8_t reading_of(const param_table& table, meter_source s) {
    return meter_reading(table.param_get(s.id), s.byte);
}

uint8_t binding_reading(const param_table& table, const meter_binding& b) {
    const uint8_t own = reading_of(table, b.source);
    if (!b.louder) return own;
    const uint8_t other = reading_of(table, *b.louder);
    // As signed bytes 0x05 (5) beats 0xF0 (-16), though unsigned it would lose; a tie keeps the
    // meter's own reading.
    return static_cast<int8_t>(other) > static_cast<int8_t>(own) ? other : own;
}

} // namespace

bool meters_show(const param_table& table, const std::vector<meter_binding>& meters) {
    bool moved = false;
    for (const meter_binding& b : meters) {
        const uint8_t reading = binding_reading(table, b);
        const int next = meter_next_value(reading, b.meter->value());
        // Compared before set_value replaces the old value.
        moved = moved || next != b.meter->value();
        b.meter->set_value(next);
    }
    return moved;
}

bool meters_fall(const std::vector<meter_binding>& meters) {
    bool moved = false;
    for (const meter_binding& b : meters) {
        const int next = meter_ballistics(0, b.meter->value());
        moved = moved || next != b.meter->value();
        b.meter->set_value(next);
    }
    return moved;
}

bool meters_answered(const param_table& table, const std::vector<uint16_t>& ids) {
    return std::none_of(ids.begin(), ids.end(),
                        [&](uint16_t id) { return table.read_set().test(id); });
}

std::vector<uint16_t> meter_ids_of(const std::vector<meter_binding>& meters) {
    std::vector<uint16_t> ids;
    for (const meter_binding& b : meters) {
        ids.push_back(b.source.id);
        if (b.louder) ids.push_back(b.louder->id);
    }
    // std::unique drops only neighbouring duplicates, hence the sort: 7, 3, 7 becomes 3, 7.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

} // namespace vk
