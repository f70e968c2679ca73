// How the layer page follows the table: one control per parameter change,
// the routing selectors of the group and main strips, the link icons, and the
// requests and texts of entering the page.
#include <cmath>

#include "model/param_table.h"
#include "model/value_convert.h"
#include "model/value_text.h"
#include "pages/mixer/layer_page.h"
#include "ui/mixer_actions.h"
#include "ui/mixer_context.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/strip_look.h"

namespace vk {

namespace {

constexpr int phantom_function = 1;
constexpr int pan_function = 7;
constexpr int pan_type = 2;
constexpr int effect_type_function = 40;
constexpr int group_words_first = 4;
constexpr int group_words_last = 7;
constexpr int main_slot = 10;
constexpr int main_layer = 2;
// The main-follow mask's bits 0-3 are strips 28-31, bits 4-11 strips 32-39.
constexpr int main_mask_low_shift = 28;
constexpr int main_mask_high_shift = 4;
constexpr uint16_t main_mask_high_bits = 0xFF;

// What the page asks for on entering, by kind.
constexpr int input_functions[] = {6, 19, 1, 7, 8};
constexpr int output_functions[] = {2, 12, 0};
constexpr int effect_functions[] = {1, 12, 0, 40};

} // namespace

void layer_view::param_changed(uint16_t id, uint16_t value) {
    const int cls = param_class(id);
    if (cls == kind_none) {
        if (id == id_input_links || id == id_output_links) link_timer_.arm(link_icon_delay_ms);
        if (id == id_main_follow) refresh_main_routing(value);
        return;
    }
    const int f = param_func(id);
    if (cls == kind_group && f >= group_words_first && f <= group_words_last) {
        routing_.queue();
        return;
    }
    const strip_tag c{cls, param_index(id)};
    if (channel_strip* s = strip_of(c.kind, c.n)) refresh_control(s, c, id, value);
}

void layer_view::refresh_control(channel_strip* s, strip_tag c, uint16_t id, uint16_t value) {
    const int f = param_func(id);
    if (f == fader_function(c.kind)) {
        s->set_fader(fader_tenths(value));
    } else if (f == mute_function(c.kind)) {
        s->set_mute(c.kind == kind_group ? value != 0 : value == 0);
    } else if (f == monitor_function(c.kind)) {
        s->set_solo(level_lit(value));
    } else if (c.kind == kind_input && f == phantom_function) {
        s->set_phantom(value != 0);
    } else if (c.kind == kind_input && f == pan_function) {
        s->set_pan(static_cast<int>(std::trunc(value_from_raw(pan_type, value))));
    } else if (c.kind == kind_effect && f == effect_type_function) {
        s->set_badge(QString::fromStdString(param_text(m_.table, id)));
    }
}

// Group strips show their members: strips 0-31 as the low word, 32-39 high.
void layer_view::refresh_routing() {
    for (int g = 0; g < group_count; ++g) {
        const uint64_t members = group_member_mask(m_.table, g);
        if (channel_strip* s = strip_of(kind_group, g))
            s->set_routing(static_cast<uint32_t>(members), static_cast<uint32_t>(members >> 32));
    }
}

void layer_view::refresh_main_routing(uint16_t mask) {
    const uint32_t low = static_cast<uint32_t>(mask & 0xF) << main_mask_low_shift;
    const uint32_t high = (mask >> main_mask_high_shift) & main_mask_high_bits;
    strip(main_layer, main_slot)->set_routing(low, high);
}

void layer_view::refresh_texts() {
    for (const layer& l : layers_) {
        for (channel_strip* s : l.strips) {
            const strip_tag c = strip_tag_unpack(s->tag());
            s->set_name(QString::fromStdString(strip_display_name(m_, c.kind, c.n)));
            strip_set_captions(s, c.kind == kind_group);
        }
    }
}

void layer_view::refresh_name(int strip) {
    for (const layer& l : layers_) {
        for (channel_strip* s : l.strips) {
            const strip_tag c = strip_tag_unpack(s->tag());
            if (chan_strip(c.kind, c.n) == strip)
                s->set_name(QString::fromStdString(strip_display_name(m_, c.kind, c.n)));
        }
    }
}

void layer_view::request_all() {
    auto request = [this](int kind, int count, const auto& functions) {
        for (int n = 0; n < count; ++n)
            for (int f : functions)
                param_refresh(m_, static_cast<uint16_t>(param_id_of(kind, n, f)));
    };
    request(kind_input, input_count, input_functions);
    request(kind_output, output_count, output_functions);
    request(kind_effect, effect_count, effect_functions);
    param_refresh_groups(m_);
    param_refresh(m_, id_main_follow);
}

} // namespace vk
