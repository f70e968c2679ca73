#include "model/channel_model.h"

#include "strip_gallery.h"

#include "model/translation.h"
#include "ui/obj_helpers.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/chinfo_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/palette.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

enum class look { mono_input, stereo_input, group, effect, aux, main };

struct strip_case {
    look kind_look;
    int kind;
    int n;
    int fader;
    int pan;
    int meter_a;
    int meter_b;
    bool mute;
    bool solo;
    bool phantom;
    uint32_t routing_low;
    uint32_t routing_high;
    const char* badge;
};

struct look_style {
    uint16_t name_color;
    const char* knob;
};

look_style style_of(look l) {
    switch (l) {
    case look::mono_input:
        return {0x8410, "grey"};
    case look::stereo_input:
        return {palette::green, "grey"};
    case look::group:
        return {0xF42C, "orange"};
    case look::effect:
        return {0xF567, "gold"};
    case look::aux:
        return {0x7458, "blue"};
    case look::main:
        return {0xE002, "red"};
    }
    return {0x8410, "grey"};
}

void set_captions(channel_strip* s, bool group) {
    label_button_set_text(s->enter_button(), QString::fromUtf8(tr("进入")));
    label_button_set_text(s->mute_button(), QString::fromUtf8(tr(group ? "开" : "静音")));
    label_button_set_text(s->solo_button(), QString::fromUtf8(tr("监听")));
    if (group) s->mute_button()->set_colors(0x4A49, 0x05A0, 0x05A0);
}

// The layer page's set-up of a strip of each kind.
void apply_look(channel_strip* s, const strip_case& c, const channel_model& channels) {
    switch (c.kind_look) {
    case look::mono_input:
        break;
    case look::stereo_input:
        s->hide_phantom();
        s->set_meter_layout(1);
        break;
    case look::group:
        s->show_routing(channels);
        s->hide_solo();
        break;
    case look::effect:
        s->hide_phantom();
        s->hide_pan();
        s->show_badge();
        s->set_badge(QString::fromUtf8(c.badge));
        break;
    case look::aux:
        s->hide_phantom();
        s->hide_pan();
        break;
    case look::main:
        s->hide_phantom();
        s->hide_pan();
        s->set_meter_layout(1);
        s->show_routing(channels);
        obj_set_hidden(s->meter_widget(0), false);
        break;
    }
    if (c.kind_look == look::group || c.kind_look == look::main)
        s->set_routing(c.routing_low, c.routing_high);
}

channel_strip* make_strip(QWidget* row, const strip_case& c, const channel_model& channels) {
    auto* s = new channel_strip(row);
    obj_set_box(s, -1, size_pct(100), 9, 255, 0x3186, 0, 0);
    set_text_color(s, 0xFFFF);
    const look_style st = style_of(c.kind_look);
    const QString name = QString::fromStdString(channels.chan_name(c.kind, c.n));
    s->set_name(name);
    s->set_corner_text(name);
    obj_set_box(s->name_label(), size_pct(100), size_content, 8, 255, st.name_color, 0, 0);
    s->fader_control()->set_knob_image(fader_knob_path(st.knob, false));
    set_captions(s, c.kind_look == look::group);
    apply_look(s, c, channels);
    s->set_meter_range(channel_strip::all_meters, 0, 120);
    s->set_meter(0, c.meter_a);
    s->set_meter(1, c.meter_b);
    s->set_fader(c.fader);
    s->set_pan(c.pan);
    s->set_mute(c.mute);
    s->set_solo(c.solo);
    s->set_phantom(c.phantom);
    return s;
}

// Group 1 holds inputs 1-4, the stereo pair 21/22 and effect 1; the main
// output is followed by aux outputs 1-3.
constexpr uint32_t group_members = 0x0000000Fu | (3u << 20) | (1u << 26);
constexpr uint32_t main_followers = 0x70000000u;

const strip_case strip_cases[] = {
    {look::mono_input, kind_input, 0, 0, 0, 96, 0, false, false, true, 0, 0, nullptr},
    {look::mono_input, kind_input, 1, -125, -37, 64, 0, true, false, false, 0, 0, nullptr},
    {look::mono_input, kind_input, 2, -1200, 60, 0, 0, false, true, false, 0, 0, nullptr},
    {look::stereo_input, kind_input, 20, 62, 0, 112, 104, false, false, false, 0, 0, nullptr},
    {look::group, kind_group, 0, -50, 0, 0, 0, true, false, false, group_members, 0, nullptr},
    {look::effect, kind_effect, 0, -300, 0, 40, 0, false, false, false, 0, 0, "Hall"},
    {look::aux, kind_output, 0, -80, 0, 78, 0, false, true, false, 0, 0, nullptr},
    {look::main, kind_output, 8, 100, 0, 120, 88, false, false, false, main_followers, 0, nullptr},
};

} // namespace

fader* build_strip_gallery(QWidget* surface, const channel_model& channels) {
    auto* row = new QWidget(surface);
    obj_set_box(row, size_pct(100), size_pct(100), 4, 255, 0x0000, 0, 0);
    obj_set_flex(row, flex_flow::row, flex_align::start, flex_align::start, flex_align::start, 4);
    fader* held = nullptr;
    for (const strip_case& c : strip_cases) {
        channel_strip* s = make_strip(row, c, channels);
        if (c.mute && held == nullptr) held = s->fader_control();
    }
    row->show();
    return held;
}

void build_chinfo_gallery(QWidget* surface, const channel_model& channels) {
    auto* grid = new QWidget(surface);
    obj_set_box(grid, size_pct(100), size_pct(100), 8, 255, 0x3186, 0, 0);
    obj_set_flex(grid, flex_flow::column, flex_align::start, flex_align::start, flex_align::start,
                 8);
    const double levels[] = {0.0, -6.5, -20.0, -120.0, 10.0, -3.2, -45.0, -12.0, 4.5, -60.0};
    const uint8_t readings[] = {20, 40, 120, 200, 30, 60, 150, 90, 25, 255};
    for (int r = 0; r < 4; ++r) {
        auto* line = new QWidget(grid);
        obj_set_box(line, size_pct(100), 180, 0, 0, 0, 0, 0);
        obj_set_flex(line, flex_flow::row, flex_align::start, flex_align::start, flex_align::start,
                     8);
        for (int i = 0; i < 10; ++i) {
            const int n = r * 10 + i;
            auto* s = new chinfo_strip(line);
            obj_set_box(s, 116, 180, 2, 255, 0x9556, 0, 0);
            const bool stereo = (n % 4) == 3;
            s->set_id(QString::fromStdString(channels.chan_name(kind_input, n % 26)));
            s->set_name(QString::fromUtf8(n % 3 == 0 ? "Vocal" : "CUSTOM"));
            obj_set_hidden(s->badge(), n % 5 != 0);
            s->set_stereo(stereo);
            s->show_second_meter(stereo);
            s->set_level(false, levels[n % 10]);
            s->set_level(true, levels[(n + 3) % 10]);
            for (int k = 0; k < 3; ++k) {
                s->set_meter(false, readings[n % 10]);
                s->set_meter(true, readings[(n + 5) % 10]);
            }
        }
    }
    grid->show();
}

} // namespace vk
