#include "pages/mixer/output_page.h"

#include <functional>

#include "model/param_table.h"
#include "ui/arrow_scroll_row.h"
#include "ui/box.h"
#include "ui/channel_page_layout.h"
#include "ui/hscroll_area.h"
#include "ui/overlay_switcher.h"
#include "ui/page_services.h"
#include "ui/theme.h"
#include "ui/ui_tr.h"
#include "ui/widgets/adjust_column.h"
#include "ui/widgets/band_tab.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/eq_graph.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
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

constexpr eq_functions output_eq = {output_fn::hpf_type, output_fn::hpf_freq,   output_fn::lpf_type,
                                    output_fn::lpf_freq, output_fn::band_first, output_fn::bands};

} // namespace

output_view::output_view(page_services& s, QWidget* host)
    : page_view(s, host),
      selection_(s.table, [this](QWidget* member) { return target_of(member); }),
      eq_(s.table, selection_, output_eq),
      meters_({[this] { return meters_live(services()); },
               [this] {
                   for (uint16_t meter : meter_ids_)
                       services().table.param_request(meter);
               },
               [this] { return meters_show(services().table, meter_bindings_); },
               [this] { return meters_fall(meter_bindings_); },
               [this] { return meters_answered(services().table, meter_ids_); }}) {
    build_frame();
    overlay_ = new overlay_switcher(this, {page_outcomp, page_outlink, page_chinfo});
    selection_.attach(adjust_, [this](int delta) { encoder(0, delta); });
    bind_controls();
    set_texts();
}

output_view::~output_view() = default;

// The shared frame with a taller graph; the tab row holds the filter tabs
// and the scrolling band tabs, the controls row the tiles and the buttons.
void output_view::build_frame() {
    channel_page_shape shape;
    shape.upper_share = upper_share;
    shape.tabs = [this](QWidget* row) { build_tabs(row); };
    const channel_page_frame f = channel_page_build(this, eq_, shape);
    back_ = f.back;
    reset_ = f.reset;
    bypass_ = f.bypass;
    adjust_ = f.adjust;
    strip_ = f.strip;
    QObject::connect(back_, &image_button::clicked, this, [this] { go_back(); });
    QObject::connect(reset_, &label_button::clicked, this, [this] { reset_eq(); });
    QObject::connect(bypass_, &label_button::clicked, this, [this] {
        services().table.param_set_quiet(id(output_fn::eq_on), bypass_->isChecked() ? 0 : 1);
    });
    build_tiles(f.controls);
    build_buttons(f.controls);
    strip_->hide_phantom();
    strip_->hide_pan();
    QObject::connect(strip_, &channel_strip::event_happened, this,
                     [this](channel_strip*, int event) { strip_event(event); });
}

// "高通", "低通", a separator, then the seven band tabs scrolling under
// their arrows.
void output_view::build_tabs(QWidget* row) {
    eq_.build_tab_range(row, eq_editor::hpf_tab, eq_editor::first_band_tab, tab_min_width);
    for (int i = eq_editor::hpf_tab; i < eq_editor::first_band_tab; ++i)
        box(eq_.tab(i)).size(band_tab_min_width, pct(100)); // the band row takes the rest
    channel_separator(row, separator_share, theme::channel_control_border);
    band_row_ = new arrow_scroll_row(row);
    box(band_row_).size(grow(), pct(100));
    box(band_row_->row()).row(gap);
    eq_.build_tab_range(band_row_->row(), eq_editor::first_band_tab,
                        eq_editor::first_band_tab + output_fn::bands, band_tab_min_width);
    // The row is as wide as its tabs at their least, so that it scrolls.
    band_row_->row()->setMinimumWidth(output_fn::bands * (band_tab_min_width + gap) - gap);
}

void output_view::build_tiles(QWidget* row) {
    delay_ = make_tile(row, output_fn::delay, "0mS");
    phase_ = make_tile(row, output_fn::phase, "0");
    shift_ = make_tile(row, output_fn::freq_shift, "关");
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

value_cell* output_view::make_tile(QWidget* parent, int function, const char* first_text) {
    value_cell* cell = channel_tile(parent, first_text);
    cell->setMinimumWidth(tile_min_width);
    selection_.add(cell);
    tiles_.push_back({cell, function});
    return cell;
}

void output_view::set_texts() {
    reset_->set_text(ui_tr("复位"));
    bypass_->set_text(ui_tr("直通"));
    eq_.set_titles();
    delay_->set_title(vk::tr("延时"));
    phase_->set_title(vk::tr("相位"));
    shift_->set_title(vk::tr("移频"));
    limiter_->set_text(ui_tr("限幅"));
    input_->set_text(ui_tr("输入"));
    group_->set_text(ui_tr("辅助输出群组"));
    strip_set_captions(strip_, false);
}

uint16_t output_view::id(int function) const {
    return static_cast<uint16_t>(param_id_of(kind_output, n_, function));
}

} // namespace vk
