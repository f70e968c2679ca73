#include "pages/mixer/input_page.h"

#include "model/param_table.h"
#include "ui/box.h"
#include "ui/channel_page_layout.h"
#include "ui/overlay_switcher.h"
#include "ui/page_services.h"
#include "ui/theme.h"
#include "ui/ui_tr.h"
#include "ui/widgets/adjust_column.h"
#include "ui/widgets/back_button.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/eq_graph.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/pan_slider.h"
#include "ui/widgets/strip_look.h"
#include "ui/widgets/value_cell.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int controls_share = 36; // percent of the lower row
constexpr int send_min_width = 100;
constexpr int sends_per_row = 5;
constexpr int gap = 8;

constexpr eq_functions input_eq = {input_fn::hpf_type, input_fn::hpf_freq,   input_fn::lpf_type,
                                   input_fn::lpf_freq, input_fn::band_first, input_fn::bands};

} // namespace

input_view::input_view(page_services& s, QWidget* host)
    : page_view(s, host),
      selection_(s.table, [this](QWidget* member) { return target_of(member); }),
      eq_(s.table, selection_, input_eq),
      meters_({[this] { return meters_live(services()); }, [this] { request_meters(); },
               [this] { return show_meters(); }, [this] { return meters_fall(meter_bindings_); },
               [this] { return meters_answered(services().table, meter_ids_); }}) {
    build_frame();
    overlay_ = new overlay_switcher(this, {page_charts});
    selection_.attach(adjust_, [this](int delta) { encoder(0, delta); });
    bind_controls();
    set_texts();
}

input_view::~input_view() = default;

// The shared frame; the controls row holds the link and dynamics buttons
// over three tiles, a separator and the sends.
void input_view::build_frame() {
    const channel_page_frame f = channel_page_build(this, eq_);
    back_ = f.back;
    reset_ = f.reset;
    bypass_ = f.bypass;
    adjust_ = f.adjust;
    strip_ = f.strip;
    QObject::connect(back_, &image_button::clicked, this, [this] { go_back(); });
    QObject::connect(reset_, &label_button::clicked, this, [this] { reset_eq(); });
    QObject::connect(bypass_, &label_button::clicked, this, [this] {
        services().table.param_set_quiet(id(input_fn::eq_on), bypass_->isChecked() ? 0 : 1);
    });
    build_controls(f.controls);
    channel_separator(f.controls, 100, theme::control);
    build_sends(f.controls);
    build_strip();
}

// Link and dynamics buttons over the gain, balance and phase tiles.
void input_view::build_controls(QWidget* row) {
    auto* column = new QWidget(row);
    box(column).size(pct(controls_share), pct(100)).column(gap);
    auto* buttons = new QWidget(column);
    box(buttons).size(pct(100), grow()).row(gap);
    link_ = channel_row_button(buttons, palette::green);
    link_->setCheckable(true);
    box(link_).size(grow(), pct(100));
    QObject::connect(link_, &label_button::clicked, this, [this] { toggle_link(); });
    dynamics_ = channel_row_button(buttons, palette::blue);
    box(dynamics_).size(pct(50), pct(100));
    QObject::connect(dynamics_, &label_button::clicked, this, [this] { show_dynamics(); });
    auto* tiles = new QWidget(column);
    box(tiles).size(pct(100), grow(2)).row(gap);
    gain_ = make_tile(tiles, input_fn::preamp_gain, "0dB");
    balance_ = make_tile(tiles, input_fn::balance, "L = R");
    phase_ = make_tile(tiles, input_fn::phase, "0");
}

// Row 1: aux 1-5; row 2: aux 6, effects 1 and 2, main left and right. Every
// send but the main ones switches pre-fader on a long press.
void input_view::build_sends(QWidget* parent) {
    const auto make = [this](QWidget* row, int i) {
        value_cell* cell = make_tile(row, send_function(i), "0.0dB");
        cell->setMinimumWidth(send_min_width);
        sends_[static_cast<size_t>(i)] = cell;
        return cell;
    };
    channel_send_grid(parent, send_count, sends_per_row, main_left_tile, make,
                      [this](int i) { toggle_prefader(send_function(i)); });
}

int input_view::send_function(int index) {
    if (index < input_fn::aux_sends) return input_fn::aux_send_first + index;
    if (index < main_left_tile) return input_fn::effect_send_first + index - input_fn::aux_sends;
    return index == main_left_tile ? input_fn::main_send_left : input_fn::main_send_right;
}

value_cell* input_view::make_tile(QWidget* parent, int function, const char* first_text) {
    value_cell* cell = channel_tile(parent, first_text);
    selection_.add(cell);
    tiles_.push_back({cell, function});
    return cell;
}

// The strip's pan is part of the selection.
void input_view::build_strip() {
    strip_->pan_control()->set_selection_glow();
    QObject::connect(strip_->pan_control(), &pan_slider::pressed, this,
                     [this] { selection_.choose(strip_->pan_control()); });
    QObject::connect(strip_, &channel_strip::event_happened, this,
                     [this](channel_strip*, int event) { strip_event(event); });
}

void input_view::set_texts() {
    reset_->set_text(ui_tr("复位"));
    bypass_->set_text(ui_tr("直通"));
    eq_.set_titles();
    const int m = n_ | 1; // the pair's numbers counted from 1: m and m + 1
    link_->set_text(QString::asprintf(vk::tr("链接%d&%d"), m, m + 1));
    dynamics_->set_text(ui_tr("噪声门／限幅"));
    gain_->set_title(vk::tr("前置增益"));
    balance_->set_title(vk::tr("平衡"));
    phase_->set_title(vk::tr("相位"));
    const channel_model& channels = services().table.channels();
    for (int i = 0; i < send_count; ++i) {
        std::string title;
        if (i < input_fn::aux_sends)
            title = QString::asprintf(vk::tr("辅助输出%d"), i + 1).toStdString();
        else if (i < main_left_tile)
            title = channels.chan_name(kind_effect, i - input_fn::aux_sends);
        else
            title = vk::tr(i == main_left_tile ? "主输出(左)" : "主输出(右)");
        sends_[static_cast<size_t>(i)]->set_title(title);
    }
    strip_set_captions(strip_, false);
}

uint16_t input_view::id(int function) const {
    return static_cast<uint16_t>(param_id_of(kind_input, n_, function));
}

uint16_t input_view::send_id(int function) const {
    if (function == input_fn::main_send_right && stereo_)
        return static_cast<uint16_t>(param_id_of(kind_input, n_ + 1, function));
    return id(function);
}

} // namespace vk
