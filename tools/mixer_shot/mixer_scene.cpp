/*
 * Turns a table of channel settings into the list of simulator commands that builds a busy mix.
 * Each table row gives the fader, mute and solo commands of one channel and, where it has one, its
 * name. Settings that concern pairs or groups of channels, such as links, group members and the
 * main follower, are appended after the table as bit masks. Nothing is sent from here; the caller
 * gets the commands as text, in order.
 */
#include "tools/mixer_shot/mixer_scene.h"

#include "model/channel_model.h"
#include "model/param_table.h"
#include "model/value_convert.h"
#include "pages/mixer/kit/mixer_actions.h"
#include "tools/mixer_shot/scene_commands.h"

namespace vk::shot {

namespace {

// One row of the mix, in the units a person would read; add_channel converts them to raw values.
struct channel_setting {
    // Together with n this picks the channel. The kind also decides which parameters and which
    // encodings apply.
    int kind;
    int n;
    double fader_db;
    // Has no effect for a group, whose switch is always set to on.
    bool muted;
    bool solo;
    const char* name; // null: the channel's own name
};

// Inputs 0 ... 20 and 24, the effects, the outputs and the groups.
const channel_setting mix[] = {
    {kind_input, 0, -3.5, false, false, "Kick"},     {kind_input, 1, -6.0, false, false, "Snare"},
    {kind_input, 2, -12.0, false, false, "OH L"},    {kind_input, 3, -12.0, false, false, "OH R"},
    {kind_input, 4, -8.5, false, true, "Bass"},      {kind_input, 5, 0.0, false, false, "Vocal 1"},
    {kind_input, 6, -2.0, false, false, "Vocal 2"},  {kind_input, 7, -20.0, true, false, "Guitar"},
    {kind_input, 8, -15.0, false, false, "Keys"},    {kind_input, 9, -30.0, true, false, nullptr},
    {kind_input, 10, -5.0, false, false, "Sax"},     {kind_input, 11, -10.0, false, false, "Choir"},
    {kind_input, 12, -7.0, false, false, "Pad L"},   {kind_input, 13, -7.0, false, false, "Pad R"},
    {kind_input, 14, -40.0, false, false, nullptr},  {kind_input, 15, 4.0, false, false, "MC"},
    {kind_input, 16, -120.0, true, false, nullptr},  {kind_input, 17, -9.0, false, true, nullptr},
    {kind_input, 18, -118.0, false, false, nullptr}, {kind_input, 19, -4.0, false, false, nullptr},
    {kind_input, 20, -6.0, false, false, nullptr},   {kind_input, 24, -10.0, false, false, nullptr},
    {kind_effect, 0, -8.0, false, false, nullptr},   {kind_effect, 1, -14.0, true, false, nullptr},
    {kind_output, 0, -2.0, false, false, nullptr},   {kind_output, 1, -4.0, false, false, nullptr},
    {kind_output, 2, 0.0, true, false, nullptr},     {kind_output, 3, -6.0, false, true, nullptr},
    {kind_output, 4, -10.0, false, false, nullptr},  {kind_output, 5, -10.0, false, false, nullptr},
    {kind_output, 8, 0.0, false, false, nullptr},    {kind_group, 0, -3.0, false, false, nullptr},
    {kind_group, 1, 2.0, false, false, nullptr},
};

// Appends three set commands, and a fourth command for a named channel. The parameter numbers come
// from the kind's own fader, mute and monitor functions, so one routine serves inputs, effects,
// outputs and groups.
void add_channel(std::vector<std::string>& out, const channel_setting& c) {
    out.push_back(set_command(param_id_of(c.kind, c.n, fader_function(c.kind)),
                              value_to_raw(vt_fader, c.fader_db)));
    // Groups: the switch is "on"; the others: 0 is muted.
    const bool on = c.kind == kind_group ? true : !c.muted;
    // The raw value is the opposite of the table's flag: the muted "Guitar" sends 0, the open
    // "Kick" sends 1.
    out.push_back(set_command(param_id_of(c.kind, c.n, mute_function(c.kind)), on ? 1 : 0));
    // Inputs use a different raw value for a solo that is on than the other kinds do; off is 0 for
    // all of them.
    const int solo = c.kind == kind_input ? input_monitor_on : monitor_on_level;
    out.push_back(
        set_command(param_id_of(c.kind, c.n, monitor_function(c.kind)), c.solo ? solo : 0));
    // Names are addressed by strip number, not by parameter number, and stand last in the command
    // because some contain a space.
    if (c.name != nullptr)
        out.push_back("chname " + std::to_string(chan_strip(c.kind, c.n)) + " " + c.name);
}

} // namespace

std::vector<std::string> mixer_scene_commands() {
    std::vector<std::string> out;
    for (const channel_setting& c : mix)
        add_channel(out, c);
    // +48V on the vocal microphones and the overheads; pans of the pairs.
    for (int n : {2, 3, 5, 6})
        out.push_back(set_command(param_id_of(kind_input, n, input_fn::phantom), 1));
    // The raw pan is centred on 100: -60 percent becomes 40, 25 becomes 125, and the ends -100 and
    // 100 become 0 and 200.
    for (auto [n, percent] : {std::pair{2, -60}, {3, 60}, {12, -100}, {13, 100}, {8, 25}})
        out.push_back(set_command(param_id_of(kind_input, n, input_fn::balance), 100 + percent));
    // Inputs 2 and 3 (bit 1) and 12 and 13 (bit 6) are linked pairs.
    out.push_back(set_command(id_input_links, (1 << 1) | (1 << 6)));
    // Group 0: the drums (strips 0-3) and the stereo input 20/21; group 1:
    // the vocals (strips 5, 6) and aux output 1 (strip 29).
    out.push_back(set_command(param_id_of(kind_group, 0, group_fn::member_words_first), 0x000F));
    // Each member word covers 16 strips, so the second one starts at strip 16: 0x0030 has bits 4
    // and 5 set, which are strips 20 and 21.
    out.push_back(
        set_command(param_id_of(kind_group, 0, group_fn::member_words_first + 1), 0x0030));
    // Bits 5 and 6 of the first word, for strips 5 and 6.
    out.push_back(set_command(param_id_of(kind_group, 1, group_fn::member_words_first), 0x0060));
    // Strip 29 lies in the second word at bit 29 - 16 = 13, which gives 0x2000.
    out.push_back(
        set_command(param_id_of(kind_group, 1, group_fn::member_words_first + 1), 1 << (29 - 16)));
    // Aux outputs 1 and 2 follow the main level.
    out.push_back(set_command(id_main_follow, 0x0003));
    return out;
}

} // namespace vk::shot
