#include "pages/mixer/output_page.h"

#include <functional>

#include "model/param_table.h"
#include "pages/mixer/chinfo_page.h"
#include "pages/mixer/kit/channel_page_layout.h"
#include "ui/base/box.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/arrow_scroll_row.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/band_tab.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/strip_look.h"
#include "ui/widgets/value_cell.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int upper_share = 50; // percent of the main column's height
constexpr int tab_min_width = 120;
constexpr int band_tab_min_width = 136;
constexpr int tile_min_width = 100;
constexpr int separator_share = 95;
constexpr int button_group_grow = 3;
constexpr int gap = 8;

} // namespace

// The shared frame with a taller graph; the tab row holds the filter tabs
// and the scrolling band tabs, the controls row the tiles and the buttons.
output_view::output_view(page_services& s, QWidget* host)
    : channel_page_view(s, host, kind_output, page) {
    channel_page_shape shape;
    shape.upper_share = upper_share;
    shape.tabs = [this](QWidget* row) { build_tabs(row); };
    QWidget* controls = build_frame(shape);
    build_tiles(controls);
    build_buttons(controls);
    finish_building({page_outcomp, page_outlink, page_chinfo});
    bind_controls();
    set_texts();
}

// "高通", "低通", a separator, then the seven band tabs scrolling under
// their arrows.
void output_view::build_tabs(QWidget* row) {
    eq().build_tab_range(row, eq_editor::hpf_tab, eq_editor::first_band_tab, tab_min_width);
    for (int i = eq_editor::hpf_tab; i < eq_editor::first_band_tab; ++i)
        box(eq().tab(i)).size(band_tab_min_width, pct(100)); // the band row takes the rest
    channel_separator(row, separator_share, theme::channel_control_border);
    band_row_ = new arrow_scroll_row(row);
    box(band_row_).size(grow(), pct(100));
    box(band_row_->row()).row(gap);
    eq().build_tab_range(band_row_->row(), eq_editor::first_band_tab,
                         eq_editor::first_band_tab + output_fn::bands, band_tab_min_width);
    // The row is as wide as its tabs at their least, so that it scrolls.
    band_row_->row()->setMinimumWidth(output_fn::bands * (band_tab_min_width + gap) - gap);
}

// The phase is only stepped; the delay and the shift may be typed.
void output_view::build_tiles(QWidget* row) {
    delay_ = add_tile(row, output_fn::delay, "0mS");
    phase_ = add_tile(row, output_fn::phase, "0", false);
    shift_ = add_tile(row, output_fn::freq_shift, "关");
    for (value_cell* cell : {delay_, phase_, shift_})
        cell->setMinimumWidth(tile_min_width);
}

// "限幅", "输入" and "辅助输出群组", growing alike in a group three times
// as wide as a tile.
void output_view::build_buttons(QWidget* row) {
    auto* group = new QWidget(row);
    box(group)
        .size(grow(button_group_grow), pct(100))
        .pad(gap)
        .row(gap, flex_align::center, flex_align::center);
    const auto make = [this, group](std::function<void()> action) {
        label_button* b = channel_row_button(group, palette::blue);
        b->set_border(1, theme::channel_control_border);
        box(b).size(grow(), pct(100));
        QObject::connect(b, &label_button::clicked, this, std::move(action));
        return b;
    };
    limiter_ = make([this] { show_overlay(page_outcomp); });
    input_ = make([this] { show_sends(); });
    group_ = make([this] { show_overlay(page_outlink); });
}

void output_view::set_texts() {
    channel_page_view::set_texts();
    delay_->set_title(vk::tr("延时"));
    phase_->set_title(vk::tr("相位"));
    shift_->set_title(vk::tr("移频"));
    limiter_->set_text(ui_tr("限幅"));
    input_->set_text(ui_tr("输入"));
    group_->set_text(ui_tr("辅助输出群组"));
}

// Output 9, the main output's right channel, shows the main output.
int output_view::channel_for(int argument) const {
    if (argument == output_fn::main_output + 1) return output_fn::main_output;
    const bool valid =
        (argument >= 0 && argument < output_fn::aux_count) || argument == output_fn::main_output;
    return valid ? argument : channel();
}

void output_view::bind_controls() {
    bind_text(delay_, output_fn::delay);
    bind_text(phase_, output_fn::phase);
    bind_text(shift_, output_fn::freq_shift);
    bindings().bind(id_main_follow, [this](uint16_t mask) {
        if (main_output()) strip_show_main_follow(strip(), mask);
    });
}

// Aux outputs: blue, no group button, an empty routing selector. The main
// output: red, the group button, the aux outputs that follow its fader.
void output_view::show_look() {
    channel_strip* s = strip();
    const strip_look look = main_output() ? strip_look::main_output : strip_look::aux_output;
    box(s->name_label()).bg(strip_name_color(look));
    s->fader_control()->set_knob_image(strip_knob_path(look, false));
    s->show_routing(services().table.channels());
    strip_show_main_follow(s, main_output() ? services().table.param_get(id_main_follow) : 0);
    obj_set_hidden(group_, !main_output());
    obj_set_hidden(s->meter_widget(0), false); // beside the routing selector
}

void output_view::request_words() {
    param_refresh(services(), id_main_follow);
}

// The limiter is prepared hidden.
void output_view::shown() {
    overlay()->prepare(page_outcomp, channel());
}

void output_view::show_sends_again(int n) {
    show_keeping_return(n);
    show_sends();
}

void output_view::show_overlay(int page) {
    overlay()->show_page(page, channel());
    selection().clear();
}

void output_view::show_sends() {
    selection().clear();
    chinfo_show_bus(*overlay(), kind_output, channel());
}

} // namespace vk
