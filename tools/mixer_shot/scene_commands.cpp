/*
 * Formats simulator commands and converts decibels and Q factors to the raw numbers they carry.
 */
#include "tools/mixer_shot/scene_commands.h"

#include "model/channel_roles.h"
#include "model/param_vocab.h"
#include "model/value_convert.h"

namespace vk {

namespace {

constexpr int send_zero_db = 1200;
constexpr int eq_gain_zero = 500; // raw of 0 dB

} // namespace

std::string set_command(int id, int value) {
    return "set " + std::to_string(id) + " " + std::to_string(value);
}

int send_raw(int db, bool pre_fader) {
    // Ten steps per dB around 1200: -10 dB gives 1100. The pre-fader flag shares the word with the
    // level.
    return (send_zero_db + 10 * db) | (pre_fader ? level_bit15 : 0);
}

void add_band_commands(std::vector<std::string>& out, int kind, int n, const band_setting* bands) {
    // The kind's role table sets the band count, so `bands` must hold at least that many entries.
    const channel_roles::equaliser& eq = channel_roles_of(kind).eq;
    for (int b = 0; b < eq.bands; ++b) {
        const band_setting& band = bands[b];
        auto id = [&](eq_band_part part) {
            return param_id_of(kind, n, eq_band_fn(eq.band_first, b, part));
        };
        out.push_back(set_command(id(band_freq), band.hz));
        // -4.5 dB becomes 500 - 45 = 455; fractions beyond a tenth are cut off towards zero.
        out.push_back(set_command(id(band_gain), eq_gain_zero + static_cast<int>(band.db * 10)));
        out.push_back(set_command(id(band_q), static_cast<int>(band.q * 100)));
    }
}

} // namespace vk
