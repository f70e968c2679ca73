// The mixer's parameters by name: the value types, the function numbers of
// each channel kind's block, and the global ids with a fixed role. Code names
// a parameter with these (param_id_of(kind_input, n, input_fn::fader)), never
// with a bare number.
#pragma once

#include <cstdint>

#include "model/param_desc.h"

namespace vk {

// Value types: how a raw value converts, shows, parses and steps.
enum value_type : int {
    vt_number = 0,          // plain number
    vt_switch = 1,          // 0 off, 1 on
    vt_balance = 2,         // raw 100 centre, -100 ... +100
    vt_preamp_gain = 3,     // 0 ... 45
    vt_gate_threshold = 4,  // raw r means -r dB, whole dB
    vt_signed_tenths = 8,   // signed 16-bit tenths
    vt_dyn_threshold = 9,   // -80.0 ... +10.0 dB, sign and magnitude
    vt_attack = 10,         // milliseconds
    vt_ratio = 11,          // "1 : x"
    vt_release = 12,        // milliseconds
    vt_level_gain = 13,     // level word 0 ... +20 dB
    vt_fader = 14,          // level word -120 ... +10 dB with two switch bits
    vt_send = 15,           // level word -120 ... 0 dB with two switch bits
    vt_hpf_type = 16,       // high-pass family and slope
    vt_lpf_type = 17,       // low-pass family and slope
    vt_hpf_freq = 18,       // hertz
    vt_lpf_freq = 19,       // hertz
    vt_eq_freq = 20,        // hertz
    vt_eq_gain = 21,        // raw 500 is 0 dB
    vt_eq_q = 22,           // hundredths
    vt_effect_type = 23,    // 1 ... 32
    vt_effect_param1 = 24,  // scale set by the effect type
    vt_effect_param2 = 25,  // scale set by the effect type
    vt_effect_program = 26, // 1 ... 32
    vt_delay = 32,          // signed tenths of a millisecond
    vt_phase = 33,          // 1 normal, 0 inverted
    vt_freq_shift = 34,     // 0 off, 1 ... 3
    vt_percent = 37,        // 0 ... 100
};

// The functions of an equaliser band, relative to its first function.
enum eq_band_part : int { band_enable = 0, band_freq = 1, band_gain = 2, band_q = 3 };
constexpr int eq_band_width = 4;

// Input channel block (58 functions).
namespace input_fn {
enum : int {
    phantom = 1, // +48V
    gate_on = 2,
    gate_threshold = 3,
    preamp_gain = 4,
    phase = 5,
    mute = 6,
    balance = 7, // also the strip's pan
    fader = 8,
    aux_send_first = 9, // aux 1 ... 6: 9 ... 14
    main_send_left = 17,
    main_send_right = 18,
    monitor = 19,           // the SOLO button
    monitor_right = 20,     // a stereo pair's second monitor send
    effect_send_first = 21, // effects 1, 2: 21, 22
    limiter_on = 25,
    limiter_ratio = 26,
    limiter_attack = 27,
    limiter_release = 28,
    limiter_threshold = 29,
    limiter_spare = 30, // asked for with the limiter, not shown
    limiter_gain = 31,  // asked for with the limiter, not shown
    eq_on = 32,
    hpf_type = 34,
    hpf_freq = 35,
    lpf_type = 36,
    lpf_freq = 37,
    band_first = 38, // four bands of four functions
    count = 58,
};
constexpr int bands = 4;
constexpr int aux_sends = 6;
constexpr int effect_sends = 2;
// The equaliser's reset writes the factory value of eq_on ... count - 1.
constexpr int eq_reset_first = eq_on;
constexpr int eq_reset_last = count - 1;
} // namespace input_fn

// Effect return block (45 functions).
namespace effect_fn {
enum : int {
    fader = 0,
    mute = 1,
    aux_send_first = 2, // aux 1 ... 6: 2 ... 7
    main_send_left = 10,
    main_send_right = 11,
    monitor = 12,
    monitor_right = 13, // the second monitor send
    eq_on = 14,
    hpf_type = 16,
    hpf_freq = 17,
    lpf_type = 18,
    lpf_freq = 19,
    band_first = 20,    // four bands of four functions
    eq_reset_last = 39, // the equaliser's reset writes the factory value of eq_on ... 39
    effect_type = 40,
    param1 = 41,
    param2 = 42,
    params_last = 44, // 43 and 44 follow a type change too; nothing shows them
    count = 45,
};
constexpr int bands = 4;
constexpr int aux_sends = 6;
constexpr int eq_reset_first = eq_on;
// Each unit offers 16 effect types: effect n's entry i (1 ... 16) is type
// i + 16n. Its programs 1 ... 16 are factory programs, 17 ... 32 user ones.
constexpr int types_per_unit = 16;
constexpr int user_program_first = 17;
} // namespace effect_fn

// Output block (48 functions).
namespace output_fn {
enum : int {
    fader = 0,
    phase = 1,
    mute = 2,
    freq_shift = 3,
    delay = 5,
    limiter_on = 6,
    limiter_ratio = 7,
    limiter_attack = 8,
    limiter_release = 9,
    limiter_threshold = 10,
    limiter_gain = 11, // asked for with the limiter, not shown
    monitor = 12,
    monitor_right = 13, // a stereo pair's second monitor send
    eq_on = 14,
    hpf_type = 16,
    hpf_freq = 17,
    lpf_type = 18,
    lpf_freq = 19,
    band_first = 20, // seven bands of four functions
    count = 48,
};
constexpr int bands = 7;
// The equaliser's reset writes the factory value of eq_on ... count - 1.
constexpr int eq_reset_first = eq_on;
constexpr int eq_reset_last = count - 1;
// The main output; the aux outputs are 0 ... aux_count - 1.
constexpr int main_output = 8;
constexpr int aux_count = 6;
} // namespace output_fn

// DCA group block (9 functions).
namespace group_fn {
enum : int {
    on = 0, // the group's switch (its MUTE button shows "on")
    fader = 1,
    monitor = 3,
    member_words_first = 4, // membership words 4 ... 8: strip s is bit s % 16 of word 4 + s / 16
    member_words_last = 8,
    count = 9,
};
} // namespace group_fn

// The first function of equaliser band `b` of a block whose bands start at
// `band_first`, plus `part`.
constexpr int eq_band_fn(int band_first, int b, eq_band_part part) {
    return band_first + eq_band_width * b + part;
}

// Global ids with a fixed role.
constexpr uint16_t id_meter_first = 2; // two 8-bit readings per id
constexpr uint16_t id_meter_last = 53;
constexpr uint16_t id_main_level = 1956; // output 8 fader
constexpr uint16_t id_headphone_level = 2053;
constexpr uint16_t id_current_mode = 2196;
constexpr uint16_t id_effect_program_first = 2265; // effect 1, then effect 2
constexpr uint16_t id_input_links = 2275;          // bit k: inputs 2k and 2k+1 linked
constexpr uint16_t id_output_links = 2276;         // bit k: outputs 2k and 2k+1 linked
constexpr uint16_t id_main_follow = 2279;          // bit k: output k follows the main level
constexpr uint16_t id_status_first = 2281;         // media player status, polled
// Who holds the media player: the holder's four words (bit 15 of the first
// set while it is held), this client's four words as the mixer knows them,
// and the claim word (1 claims the player, 0 releases it).
constexpr uint16_t id_player_owner_first = 2282;
constexpr uint16_t id_player_client_first = 2286;
constexpr uint16_t id_player_claim = 2290;
constexpr uint16_t id_lock_state = 2291;
constexpr uint16_t id_status_last = 2292;
constexpr uint16_t id_last_of_read = 2618;

// The effect unit whose program word `id` is, or -1.
constexpr int effect_program_unit(uint16_t id) {
    return id >= id_effect_program_first && id < id_effect_program_first + effect_count
               ? id - id_effect_program_first
               : -1;
}

// The channel's fader, mute (or a group's on switch) and monitor functions
// (model/channel_roles.h has every role of a kind).
int fader_function(int kind);
int mute_function(int kind);
int monitor_function(int kind);
// A stereo pair's second monitor send; -1 for a group.
int monitor_right_function(int kind);

// Monitor send words: an input's monitor switched on (0 dB, bit 15), and the
// on level of the other kinds' monitor sends.
constexpr uint16_t input_monitor_on = 0x84B0;
constexpr uint16_t monitor_on_level = 1200;

} // namespace vk
