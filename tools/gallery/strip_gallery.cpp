/*
 * Fills a surface with sample strips in fixed states, so that one picture covers many looks. The
 * channel strips come from a table of cases that make_strip turns into widgets one by one, while
 * the info strips take their values from short arrays indexed by the cell number. Names come from
 * the channel model passed in. The widgets are children of the surface, which therefore owns them
 * through Qt's parent relation.
 */
#include "model/channel_model.h"

#include "strip_gallery.h"

#include "model/translation.h"
#include "ui/base/box.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/palette.h"
#include "ui/base/theme.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/chinfo_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/strip_look.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

// One strip to draw. n counts from 0 within its kind. The routing masks are used only for the
// group and main output looks, and badge only for the effect look, so the other rows leave them at
// 0 and null.
struct strip_case {
    strip_look kind_look;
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

channel_strip* make_strip(QWidget* row, const strip_case& c, const channel_model& channels) {
    auto* s = new channel_strip(row);
    strip_apply_layer_look(s, c.kind_look, channels);
    box(s).width(grow(1)).height(pct(100)).pad(9).bg(theme::strip_bg).radius(0).border(0);
    const QString name = QString::fromStdString(channels.chan_name(c.kind, c.n));
    s->set_name(name);
    s->set_corner_text(name);
    // Only the effect row has badge text, so the look is tested before the pointer is used.
    if (c.kind_look == strip_look::effect) s->set_badge(QString::fromUtf8(c.badge));
    if (c.kind_look == strip_look::group || c.kind_look == strip_look::main_output)
        s->set_routing(c.routing_low, c.routing_high);
    // All meters run from 0 to 120, so a reading of 120 is full scale and 96 is 80 percent of it.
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
// Bits 28 to 30, one for each of the three aux outputs.
constexpr uint32_t main_followers = 0x70000000u;

// The order here is the order from left to right. Because n counts from 0, the stereo row with n
// 20 is the pair 21/22.
const strip_case strip_cases[] = {
    {strip_look::mono_input, kind_input, 0, 0, 0, 96, 0, false, false, true, 0, 0, nullptr},
    {strip_look::mono_input, kind_input, 1, -125, -37, 64, 0, true, false, false, 0, 0, nullptr},
    {strip_look::mono_input, kind_input, 2, -1200, 60, 0, 0, false, true, false, 0, 0, nullptr},
    {strip_look::stereo_input, kind_input, 20, 62, 0, 112, 104, false, false, false, 0, 0, nullptr},
    {strip_look::group, kind_group, 0, -50, 0, 0, 0, true, false, false, group_members, 0, nullptr},
    {strip_look::effect, kind_effect, 0, -300, 0, 40, 0, false, false, false, 0, 0, "Hall"},
    {strip_look::aux_output, kind_output, 0, -80, 0, 78, 0, false, true, false, 0, 0, nullptr},
    {strip_look::main_output, kind_output, 8, 100, 0, 120, 88, false, false, false, main_followers,
     0, nullptr},
};

} // namespace

fader* build_strip_gallery(QWidget* surface, const channel_model& channels) {
    auto* row = new QWidget(surface);
    box(row).size(pct(100), pct(100)).pad(4).bg(theme::black).row(4);
    fader* held = nullptr;
    for (const strip_case& c : strip_cases) {
        channel_strip* s = make_strip(row, c, channels);
        // The first muted case wins. That is the second input, at fader value -125; the muted
        // group later in the table no longer changes the choice.
        if (c.mute && held == nullptr) held = s->fader_control();
    }
    row->show();
    return held;
}

void build_chinfo_gallery(QWidget* surface, const channel_model& channels) {
    auto* grid = new QWidget(surface);
    box(grid).size(pct(100), pct(100)).pad(8).bg(theme::strip_bg).column(8);
    // Ten levels and ten readings, matching the ten strips in a line, so a column shows the same
    // values in each of the four lines.
    const double levels[] = {0.0, -6.5, -20.0, -120.0, 10.0, -3.2, -45.0, -12.0, 4.5, -60.0};
    const uint8_t readings[] = {20, 40, 120, 200, 30, 60, 150, 90, 25, 255};
    for (int r = 0; r < 4; ++r) {
        auto* line = new QWidget(grid);
        // Four lines of 180 take 720 of the 800 pixels in height, and ten strips of 116 take 1160
        // of the 1280 in width; the rest is left for padding and gaps.
        box(line).width(pct(100)).height(180).row(8);
        for (int i = 0; i < 10; ++i) {
            const int n = r * 10 + i;
            auto* s = new chinfo_strip(line);
            box(s).size(116, 180).pad(2).bg(chinfo_strip::background).radius(0).border(0);
            // Cells 3, 7, 11 and so on are stereo, which also turns on their second meter.
            const bool stereo = (n % 4) == 3;
            // There are 40 cells but only 26 input numbers are used, so cell 26 starts again with
            // the name of input 0.
            s->set_id(QString::fromStdString(channels.chan_name(kind_input, n % 26)));
            s->set_name(QString::fromUtf8(n % 3 == 0 ? "Vocal" : "CUSTOM"));
            obj_set_hidden(s->badge(), n % 5 != 0);
            s->set_stereo(stereo);
            s->show_second_meter(stereo);
            // The shifted index gives the two sides different values: cell 0 shows 0.0 on one and
            // levels[3], -120.0, on the other.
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
