// What the mixer pages do with a strip: fader levels in both directions,
// writing a fader move, opening a channel's own page, and group membership.
#pragma once

#include <cstdint>

#include "model/param_vocab.h"
#include "pages/mixer/kit/strip_tag.h"

namespace vk {

class param_table;
struct page_services;

// The raw value of a fader at `tenths_db`, carrying bits 14-15 of `old_raw`
// (switches that share the word with the level).
uint16_t fader_raw(uint16_t old_raw, int tenths_db);
// The fader position (tenths of a dB) of a fader level's raw value, within
// the fader's range.
int fader_tenths(uint16_t raw);
// The pan position (-100 ... 100) of a balance's raw value.
int pan_position(uint16_t raw);

// Writes a fader move: the table value with its switch bits kept, through
// param_set (or param_set_quiet when the moved fader already shows it), then
// the navigation bar's mini fader.
void fader_write(page_services& m, uint16_t id, int tenths_db, bool quiet);

// The page showing a channel of `kind`: input 2, output 3, effect 4, group 5;
// -1 for other kinds.
int channel_page_of(int kind);
// Opens the channel's page with its number, then resets the panel lights.
void open_channel_page(page_services& m, strip_tag channel);

// The 40 strips of group g: strip s is bit s % 16 of the group's word 4 + s / 16.
uint64_t group_member_mask(const param_table& table, int g);

} // namespace vk
