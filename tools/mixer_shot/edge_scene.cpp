#include "tools/mixer_shot/edge_scene.h"

#include "tools/mixer_shot/scene_commands.h"
#include <cstdint>

#include "model/channel_model.h"
#include "model/param_table.h"
#include "model/value_convert.h"
#include "pages/mixer/kit/mixer_actions.h"

namespace vk::shot {

namespace {

struct channel_edge {
    int kind;
    int n;
    double fader_db;
    const char* name; // null: the channel's own name; "\n" a line break
};

const channel_edge channels[] = {
    {kind_input, 0, 10.0, "Kick Drum In"},
    {kind_input, 1, -118.0, "Lead\\nVox"},
    {kind_input, 2, 10.0, "主持人无线话筒"},
    {kind_input, 3, -118.0, "Snare Top Mic Left"},
    {kind_input, 4, 10.0, nullptr},
    {kind_input, 5, -120.0, "WWWWWWWWWWWW"},
    {kind_input, 6, 0.0, "Overhead\\nLeft Side Mic"},
    {kind_input, 7, -118.0, "吉他"},
    {kind_input, 9, 10.0, "Acoustic Guitar"},
    {kind_input, 10, -118.0, "Keys L"},
    {kind_input, 11, 10.0, "Keys R"},
    {kind_input, 20, 10.0, "Playback\\nStereo"},
    {kind_input, 24, -118.0, nullptr},
    {kind_effect, 0, 10.0, nullptr},
    {kind_effect, 1, -118.0, nullptr},
    {kind_output, 0, 10.0, "Monitor Wedge 1"},
    {kind_output, 1, -118.0, "In-Ear Mix Drummer"},
    {kind_output, 5, 10.0, "舞台返听"},
    {kind_output, 8, 10.0, nullptr},
    {kind_group, 0, 10.0, nullptr},
    {kind_group, 1, -118.0, nullptr},
};

constexpr int widest_effect_first = 27;  // "VOCAL DOUBLER"
constexpr int widest_effect_second = 12; // "PITCH CHANGE"

// The group's member words for a set of strips.
void add_members(std::vector<std::string>& out, int group, const std::vector<int>& strips) {
    uint16_t words[3] = {};
    for (int s : strips)
        words[s / 16] = static_cast<uint16_t>(words[s / 16] | 1u << (s % 16));
    for (int w = 0; w < 3; ++w)
        out.push_back(set_command(param_id_of(kind_group, group, group_fn::member_words_first + w),
                                  words[w]));
}

} // namespace

std::vector<std::string> edge_scene_commands() {
    std::vector<std::string> out;
    for (const channel_edge& c : channels) {
        out.push_back(set_command(param_id_of(c.kind, c.n, fader_function(c.kind)),
                                  value_to_raw(vt_fader, c.fader_db)));
        if (c.name != nullptr)
            out.push_back("chname " + std::to_string(chan_strip(c.kind, c.n)) + " " + c.name);
    }
    // Group 1: every channel the group page offers (inputs 1-21 with the pair
    // 21/22, PC/MP3, both effects, the six aux outputs). Group 2: inputs,
    // an aux output and effect 1.
    std::vector<int> every;
    for (int s = 0; s <= 21; ++s)
        every.push_back(s);
    for (int s : {24, 25, 26, 27, 28, 29, 30, 31, 32, 33})
        every.push_back(s);
    add_members(out, 0, every);
    add_members(out, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 26, 28});
    // Every aux output follows the main level.
    out.push_back(set_command(id_main_follow, 0x3F));
    out.push_back(
        set_command(param_id_of(kind_effect, 0, effect_fn::effect_type), widest_effect_first));
    out.push_back(
        set_command(param_id_of(kind_effect, 1, effect_fn::effect_type), widest_effect_second));
    // Inputs 1/2 and 11/12 (the last strip of layer 1 and of the overview's
    // first row), and aux outputs 1/2, are linked pairs.
    out.push_back(set_command(id_input_links, (1 << 0) | (1 << 5)));
    out.push_back(set_command(id_output_links, 1 << 0));
    // Limiters at both ends of the threshold: input 1's knee near the graph's
    // right end (beside the ratio handle), aux output 1's at its corner.
    const int limiters[][2] = {{kind_input, input_fn::limiter_on},
                               {kind_output, output_fn::limiter_on}};
    for (const auto& l : limiters)
        out.push_back(set_command(param_id_of(l[0], 0, l[1]), 1));
    out.push_back(set_command(param_id_of(kind_input, 0, input_fn::limiter_threshold),
                              value_to_raw(vt_dyn_threshold, 15.0)));
    out.push_back(set_command(param_id_of(kind_output, 0, output_fn::limiter_threshold),
                              value_to_raw(vt_dyn_threshold, -80.0)));
    // Input 2's pan, to be selected for the wheel.
    out.push_back(set_command(param_id_of(kind_input, 1, input_fn::balance), 100 - 73));
    return out;
}

} // namespace vk::shot
