// What the functions of each channel kind's block are for, so that code that
// treats the kinds alike (a channel strip, a channel page, its equaliser)
// asks one descriptor instead of switching on the kind. A role the kind does
// not have is -1.
#pragma once

#include <cstdint>

namespace vk {

struct channel_roles {
    int kind = 0;
    int count = 0; // functions in the block

    // The strip.
    int fader = -1;
    int mute = -1;           // the MUTE button; a group's on switch
    bool mute_is_on = false; // lit while the function is not 0 (a group's switch), else while 0
    int monitor = -1;        // the SOLO button
    int monitor_right = -1;  // a stereo pair's second monitor send
    uint16_t monitor_on = 0; // the word that switches the monitor send on
    bool monitor_off_keeps_level = false; // off sets bit 14 and keeps the level; else off is 0
    int phantom = -1;                     // +48V
    int pan = -1;                         // the pan slider (the balance)

    // The equaliser; eq.on -1 for none.
    struct equaliser {
        int on = -1; // the switch that BYPASS clears
        int hpf_type = -1;
        int hpf_freq = -1;
        int lpf_type = -1;
        int lpf_freq = -1;
        int band_first = -1; // band b's functions follow eq_band_fn(band_first, b, part)
        int bands = 0;
        // The reset writes the factory value of every function in this range.
        int reset_first = -1;
        int reset_last = -2;
    } eq;

    bool has_eq() const { return eq.on >= 0; }
};

// The descriptor of `kind`; for a kind without a block, one with no roles.
const channel_roles& channel_roles_of(int kind);

// Whether the MUTE button is lit for the stored value `raw` of the mute role.
bool mute_lit(const channel_roles& r, uint16_t raw);
// The monitor word that switches the send on or off, from the stored `raw`.
uint16_t monitor_word(const channel_roles& r, bool on, uint16_t raw);

} // namespace vk
