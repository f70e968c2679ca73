// Readable names of parameters for history labels, previews and the
// command-line scene listing, in the current language. A channel is named as
// its strip names it (its number and the user's name: "CH5 Bass", "AUX1",
// "MAIN"), a function as the pages call it ("mute", "EQ band 2 gain") and a
// value as its control shows it ("on", "-4.0dB", "CH3+4").
#pragma once

#include <cstdint>
#include <string>

#include "model/table_diff.h"

namespace vk {

class channel_model;
class name_slots;

class param_naming {
public:
    // Channels numbered as `channels` numbers them; the user's names from
    // `names` when given.
    explicit param_naming(const channel_model& channels, const name_slots* names = nullptr);

    // "CH5 Bass", "FX1", "AUX2", "MAIN", "DCA1"; the channel of a link
    // position's group word; empty for other global ids.
    std::string channel(uint16_t id) const;
    // The channel, or "Global" for ids without one: the preview's headings.
    std::string heading(uint16_t id) const;
    // The function's name within its channel block ("mute", "aux 2 send").
    std::string function(uint16_t id) const;
    // "CH5 Bass · mute"; the function alone for ids without a channel.
    std::string label(uint16_t id) const;
    // The text of `raw` as the id's control shows it, on one line.
    std::string value(uint16_t id, uint16_t raw) const;
    // What a change did, for the history: "CH5 Bass · mute on",
    // "Links: CH3+4 linked", "AUX1, AUX3 follow MAIN".
    std::string step_text(const param_change& c) const;
    // A change within its channel's heading: "mute: off → on".
    std::string change_line(const param_change& c) const;
    // The whole change on one line: "CH5 Bass · mute: off → on".
    std::string change_text(const param_change& c) const;
    // False when the change shows the same text before and after (bits that
    // no control shows), so that it is not worth a line.
    bool shows_change(const param_change& c) const;

private:
    std::string channel_of(int kind, int n) const;
    std::string pair_of(int kind, int first) const;
    std::string pair_list(int kind, uint16_t mask) const;
    std::string link_step(const param_change& c) const;
    std::string follow_list(uint16_t mask) const;
    std::string members_of(int word, uint16_t raw) const;

    const channel_model& channels_;
    const name_slots* names_;
};

// The strips' default numbering without the user's names.
const param_naming& default_naming();

// The same through default_naming(), for the command-line tools.
std::string param_channel_label(uint16_t id);
std::string param_function_label(uint16_t id);
std::string param_label(uint16_t id);
std::string param_value_label(uint16_t id, uint16_t raw);
std::string param_change_text(const param_change& c);

} // namespace vk
