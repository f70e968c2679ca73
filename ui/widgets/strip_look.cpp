/*
 * Maps a channel's kind to one of six looks and dresses a channel strip to match. strip_look_of()
 * makes the choice, small lookups turn it into a colour, a knob image and a channel count, and
 * strip_apply_layer_look() puts these on the strip along with its captions and controls. Width,
 * captions and the main strip's follow mask can also be set again later on their own, without
 * repeating the whole setup.
 */
#include "ui/widgets/strip_look.h"

#include "model/param_desc.h"
#include "model/translation.h"
#include "ui/base/box.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/palette.h"
#include "ui/base/theme.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int main_output = 8;
constexpr uint16_t group_on_bg = 0x05A0;
constexpr int layer_strip_pad = 9;
// The main-follow mask's bits 0-3 are strips 28-31, bits 4-11 strips 32-39.
constexpr int main_mask_low_shift = 28;
constexpr int main_mask_high_shift = 4;
constexpr uint16_t main_mask_low_bits = 0xF;
constexpr uint16_t main_mask_high_bits = 0xFF;

QString tr_text(const char* text) {
    return QString::fromUtf8(tr(text));
}

} // namespace

// `stereo` matters only for inputs and `n` only for outputs. A kind outside the list is treated as
// a mono input.
strip_look strip_look_of(int kind, int n, bool stereo) {
    switch (kind) {
    case kind_input:
        return stereo ? strip_look::stereo_input : strip_look::mono_input;
    case kind_group:
        return strip_look::group;
    case kind_effect:
        return strip_look::effect;
    case kind_output:
        return n == main_output ? strip_look::main_output : strip_look::aux_output;
    default:
        return strip_look::mono_input;
    }
}

uint16_t strip_name_color(strip_look look) {
    switch (look) {
    case strip_look::mono_input:
        return theme::grey;
    case strip_look::stereo_input:
        return palette::green;
    case strip_look::group:
        return 0xF42C;
    case strip_look::effect:
        return 0xF567;
    case strip_look::aux_output:
        return 0x7458;
    case strip_look::main_output:
        return 0xE002;
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return theme::grey;
}

std::string strip_knob_path(strip_look look, bool overview) {
    const char* colour = "grey";
    switch (look) {
    case strip_look::mono_input:
        break;
    case strip_look::stereo_input:
        colour = overview ? "green" : "grey";
        break;
    case strip_look::group:
        colour = "orange";
        break;
    case strip_look::effect:
        colour = "gold";
        break;
    case strip_look::aux_output:
        colour = "blue";
        break;
    case strip_look::main_output:
        colour = "red";
        break;
    }
    return fader_knob_path(colour, overview);
}

int strip_channel_count(strip_look look) {
    return look == strip_look::stereo_input || look == strip_look::main_output ? 2 : 1;
}

void strip_set_captions(channel_strip* strip, bool group) {
    label_button_set_text(strip->enter_button(), tr_text("进入"));
    label_button_set_text(strip->mute_button(), tr_text(group ? "开" : "静音"));
    label_button_set_text(strip->solo_button(), tr_text("监听"));
    // On the other looks the button keeps the colours it already has.
    if (group) strip->mute_button()->set_colors(theme::toggle, group_on_bg, group_on_bg);
}

// Sets the whole box and not only its width, so each call also puts padding, background, radius
// and border back to the layer values.
void strip_set_layer_width(channel_strip* strip, int width) {
    box(strip)
        .width(width)
        .height(pct(100))
        .pad(layer_strip_pad)
        .bg(theme::strip_bg)
        .radius(0)
        .border(0);
}

// Nothing here brings back a control that an earlier call hid, so applying a second look to the
// same strip does not undo the first. `channels` is needed only for the routing selector of group
// and main strips.
void strip_apply_layer_look(channel_strip* strip, strip_look look, const channel_model& channels) {
    strip_set_layer_width(strip, layer_strip_min_width);
    set_text_color(strip, theme::white);
    box(strip->name_label())
        .width(pct(100))
        .height(content)
        .pad(8)
        .bg(strip_name_color(look))
        .radius(0)
        .border(0);
    strip->fader_control()->set_knob_image(strip_knob_path(look, false));
    strip_set_captions(strip, look == strip_look::group);
    switch (look) {
    case strip_look::mono_input:
        break;
    case strip_look::stereo_input:
        strip->hide_phantom();
        break;
    case strip_look::group:
        strip->show_routing(channels);
        strip->hide_solo();
        break;
    case strip_look::effect:
        strip->hide_phantom();
        strip->hide_pan();
        strip->show_badge();
        break;
    case strip_look::aux_output:
        strip->hide_phantom();
        strip->hide_pan();
        break;
    case strip_look::main_output:
        strip->hide_phantom();
        strip->hide_pan();
        break;
    }
    if (strip_channel_count(look) == 2) strip->set_meter_layout(1);
    if (look == strip_look::main_output) {
        // show_routing() comes first so that the empty mask and the visible meter 0 are the final
        // state, whatever that call changed.
        strip->show_routing(channels);
        strip->set_routing(0, 0);
        obj_set_hidden(strip->meter_widget(0), false);
    }
}

void strip_show_main_follow(channel_strip* strip, uint16_t mask) {
    // Mask 0x0021, for example, has bits 0 and 5 set: bit 0 moves to bit 28 of the low word (strip
    // 28), and bit 5 becomes bit 1 of the high word (strip 33). Mask bits 12-15 belong to no strip
    // and are dropped.
    const uint32_t low = static_cast<uint32_t>(mask & main_mask_low_bits) << main_mask_low_shift;
    const uint32_t high = (mask >> main_mask_high_shift) & main_mask_high_bits;
    strip->set_routing(low, high);
}

} // namespace vk
