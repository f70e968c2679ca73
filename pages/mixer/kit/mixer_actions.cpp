/*
 * Converts fader and pan values between table words and shown units, writes fader moves, opens
 * channel pages and collects a group's members. A fader move starts from the word now in the
 * table, so the switches sharing it survive.
 */
#include "pages/mixer/kit/mixer_actions.h"

#include "model/channel_model.h"
#include "model/param_table.h"
#include "model/value_convert.h"
#include "model/value_limits.h"
#include "ui/kit/navigation.h"
#include "ui/kit/page_ids.h"
#include "ui/kit/page_services.h"

namespace vk {

namespace {

constexpr uint16_t switch_bits = level_bit14 | level_bit15;
constexpr int group_member_words = 3; // strips 0 ... 47, of which 0 ... 39 exist

} // namespace

uint16_t fader_raw(uint16_t old_raw, int tenths_db) {
    const int level = value_to_raw(vt_fader, tenths_db / 10.0);
    return static_cast<uint16_t>((level & level_bits_mask) | (old_raw & switch_bits));
}

int fader_tenths(uint16_t raw) {
    // Rounding matters: a product of -122.9999 gives -123, where a plain cast would give -122.
    return static_cast<int>(round_half_away(value_shown(vt_fader, raw) * 10));
}

int pan_position(uint16_t raw) {
    return static_cast<int>(trunc_toward_zero(value_shown(vt_balance, raw)));
}

void fader_write(page_services& m, uint16_t id, int tenths_db, bool quiet) {
    const uint16_t raw = fader_raw(m.table.param_get(id), tenths_db);
    if (quiet)
        m.table.param_set_quiet(id, raw);
    else
        m.table.param_set(id, raw);
    nav_fader_follow(m, id);
}

int channel_page_of(int kind) {
    switch (kind) {
    case kind_input:
        return page_input;
    case kind_output:
        return page_output;
    case kind_effect:
        return page_efx;
    case kind_group:
        return page_dca;
    default:
        return -1;
    }
}

void open_channel_page(page_services& m, strip_tag channel) {
    const int page = channel_page_of(channel.kind);
    // A kind without a page leaves the lights alone too.
    if (page < 0) return;
    ui_show_page(page, channel.n);
    mixer_lights_reset(m);
}

uint64_t group_member_mask(const param_table& table, int g) {
    uint64_t mask = 0;
    for (int w = 0; w < group_member_words; ++w) {
        const uint16_t id = param_id_of(kind_group, g, group_fn::member_words_first + w);
        // Widened before the shift, as the last word moves up by 32: its bit 5 becomes strip 37.
        mask |= static_cast<uint64_t>(table.param_get(id)) << (16 * w);
    }
    // Drops the bits of the last word that lie beyond the existing strips.
    return mask & ((uint64_t{1} << strip_count) - 1);
}

} // namespace vk
