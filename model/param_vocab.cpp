/*
 * Finds the function number that plays a given role in each channel kind's block, with by_kind
 * choosing among the four numbers passed to it. An unknown kind gives -1.
 */
#include "model/param_vocab.h"

namespace vk {

namespace {

int by_kind(int kind, int input, int effect, int output, int group) {
    switch (kind) {
    case kind_input:
        return input;
    case kind_effect:
        return effect;
    case kind_output:
        return output;
    case kind_group:
        return group;
    default:
        return -1;
    }
}

} // namespace

int fader_function(int kind) {
    return by_kind(kind, input_fn::fader, effect_fn::fader, output_fn::fader, group_fn::fader);
}

// Zero is a valid result, so test for -1: inputs give 6, effects 1, outputs 2 and groups 0.
int mute_function(int kind) {
    return by_kind(kind, input_fn::mute, effect_fn::mute, output_fn::mute, group_fn::on);
}

int monitor_function(int kind) {
    return by_kind(kind, input_fn::monitor, effect_fn::monitor, output_fn::monitor,
                   group_fn::monitor);
}

int monitor_right_function(int kind) {
    return by_kind(kind, input_fn::monitor_right, effect_fn::monitor_right,
                   output_fn::monitor_right, -1);
}

} // namespace vk
