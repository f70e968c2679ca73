/*
 * Finds the id of a source's send into a bus in two steps: send_function picks the function from
 * the kinds of bus and source, and bus_send_id turns it into an id on the channel that holds the
 * level. A pair without a send is -1 in the first step and param_none in the second.
 */
#include "pages/mixer/bus_sends.h"

#include "model/channel_model.h"
#include "model/param_vocab.h"

namespace vk {

namespace {

constexpr int aux_outputs = input_fn::aux_sends;

// The function of the send into the bus, or -1.
int send_function(strip_tag bus, strip_tag source, bool second) {
    const bool input = source.kind == kind_input;
    if (source.kind != kind_input && source.kind != kind_effect) return -1;
    if (bus.kind == kind_output && bus.n == bus_main_output) {
        if (input) return second ? int(input_fn::main_send_right) : int(input_fn::main_send_left);
        return second ? int(effect_fn::main_send_right) : int(effect_fn::main_send_left);
    }
    // From here on the bus has one level, so asking for a second finds nothing.
    if (second) return -1;
    if (bus.kind == kind_output && bus.n >= 0 && bus.n < aux_outputs)
        return (input ? int(input_fn::aux_send_first) : int(effect_fn::aux_send_first)) + bus.n;
    if (bus.kind == kind_effect && input && bus.n >= 0 && bus.n < input_fn::effect_sends)
        return input_fn::effect_send_first + bus.n;
    return -1;
}

} // namespace

bool bus_is_stereo(strip_tag bus) {
    return bus.kind == kind_output && bus.n == bus_main_output;
}

uint16_t bus_send_id(const channel_model& channels, strip_tag bus, strip_tag source, bool second) {
    if (!chan_valid(source.kind, source.n)) return param_none;
    const int function = send_function(bus, source, second);
    if (function < 0) return param_none;
    // A stereo input's right level into the main output is its partner's.
    int n = source.n;
    // With n = 4 paired, the right level is main_send_right of channel 5. An effect keeps both
    // levels on its own number.
    if (second && source.kind == kind_input && channels.chan_is_pair(kind_input, n)) ++n;
    return param_id_of(source.kind, n, function);
}

} // namespace vk
