// The look of a channel's strip by kind, shared by the mixer pages: the name
// box colour, the fader knob, and how a full channel strip is set up for a
// layer (which controls show, meters, routing selector, badge, captions).
#pragma once

#include <cstdint>
#include <string>

namespace vk {

class channel_model;
class channel_strip;

// Width limits of a layer strip.
constexpr int layer_strip_min_width = 142;
constexpr int layer_strip_max_width = 240;

enum class strip_look { mono_input, stereo_input, group, effect, aux_output, main_output };

// The look of the strip showing channel (kind, n); `stereo` for a strip
// showing a pair. Output 8 is the main output.
strip_look strip_look_of(int kind, int n, bool stereo);

// Background of the strip's name box.
uint16_t strip_name_color(strip_look look);
// The knob image of the strip's fader: small knobs on the overview, normal
// ones on the layers (stereo inputs have a green knob only on the overview).
std::string strip_knob_path(strip_look look, bool overview);
// Audio channels of the strip: two for stereo inputs and the main output.
int strip_channel_count(strip_look look);

// A layer strip: background 0x3186, white text, the name box colour and
// knob of its look, the captions (MUTE reads "开" on group strips, lit green),
// and the controls of its kind: +48V only on mono inputs, pan only on inputs,
// SOLO hidden and routing selector on groups, the badge on effects, two meters
// on stereo inputs and the main output, whose routing selector keeps meter 0.
void strip_apply_layer_look(channel_strip* strip, strip_look look, const channel_model& channels);
// The layer strip's box at `width` pixels, full height.
void strip_set_layer_width(channel_strip* strip, int width);
// Sets the fixed captions again through the translation.
void strip_set_captions(channel_strip* strip, bool group);
// The main strip's routing selector shows the aux outputs of the main-follow
// mask (bit k: output k) on their strips 28-39; 0 clears it.
void strip_show_main_follow(channel_strip* strip, uint16_t mask);

} // namespace vk
