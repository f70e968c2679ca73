// What the layer page shows of the table: each strip's controls bound to its
// channel's parameters, the routing selectors of the group and main strips,
// the link icons, and the names and captions.

#include "model/param_table.h"
#include "model/value_text.h"
#include "pages/mixer/kit/mixer_actions.h"
#include "pages/mixer/kit/strip_binding.h"
#include "pages/mixer/layer_page.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/strip_look.h"

namespace vk {

namespace {

constexpr int main_slot = 10;
constexpr int main_layer = 2;

// The functions a strip of `kind` shows: its controls, and an effect's type
// in its badge.
std::vector<int> layer_strip_functions(int kind) {
    std::vector<int> f = strip_functions(kind);
    if (kind == kind_effect) f.push_back(effect_fn::effect_type);
    return f;
}

} // namespace

void layer_view::bind_strip(channel_strip* s, strip_tag c) {
    strip_bind(bindings(), s, c.kind, c.n);
    if (c.kind == kind_effect) {
        bindings().bind(
            param_id_of(c.kind, c.n, effect_fn::effect_type), [this, s](uint16_t param, uint16_t) {
                s->set_badge(QString::fromStdString(param_text(services().table, param)));
            });
    }
}

// What the page asks for beyond its strips: the strip parameters of every
// channel (also those without a strip of their own), every group word (the
// members redraw the routing selectors), and the link and main-follow words.
void layer_view::bind_page_words() {
    param_bindings& b = bindings();
    const std::pair<int, int> kinds[] = {
        {kind_input, input_count}, {kind_output, output_count}, {kind_effect, effect_count}};
    for (auto [kind, count] : kinds)
        for (int n = 0; n < count; ++n)
            for (int f : layer_strip_functions(kind))
                b.request_only(param_id_of(kind, n, f));
    for (int g = 0; g < group_count; ++g) {
        for (int f = group_fn::member_words_first; f <= group_fn::member_words_last; ++f)
            b.bind(param_id_of(kind_group, g, f), [this](uint16_t) { routing_.queue(); });
        for (int f = 0; f < group_fn::count; ++f)
            b.request_only(param_id_of(kind_group, g, f));
    }
    for (uint16_t links : {id_input_links, id_output_links})
        b.bind(links, [this](uint16_t) { link_timer_.arm(link_icon_delay_ms); });
    b.bind(id_main_follow, [this](uint16_t mask) { refresh_main_routing(mask); });
}

// Group strips show their members: strips 0-31 as the low word, 32-39 high.
void layer_view::refresh_routing() {
    for (int g = 0; g < group_count; ++g) {
        const uint64_t members = group_member_mask(services().table, g);
        if (channel_strip* s = strip_of(kind_group, g))
            s->set_routing(static_cast<uint32_t>(members), static_cast<uint32_t>(members >> 32));
    }
}

void layer_view::refresh_main_routing(uint16_t mask) {
    strip_show_main_follow(strip(main_layer, main_slot), mask);
}

void layer_view::refresh_texts() {
    for (const layer& l : layers_) {
        for (channel_strip* s : l.strips) {
            const strip_tag c = strip_tag_unpack(s->tag());
            s->set_name(QString::fromStdString(strip_display_name(services(), c.kind, c.n)));
            strip_set_captions(s, c.kind == kind_group);
        }
    }
}

void layer_view::channel_name(int strip, const char*) {
    for (const layer& l : layers_) {
        for (channel_strip* s : l.strips) {
            const strip_tag c = strip_tag_unpack(s->tag());
            if (chan_strip(c.kind, c.n) == strip)
                s->set_name(QString::fromStdString(strip_display_name(services(), c.kind, c.n)));
        }
    }
}

} // namespace vk
