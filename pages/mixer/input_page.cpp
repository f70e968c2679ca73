#include "pages/mixer/input_page.h"

#include "model/param_table.h"
#include "ui/box.h"
#include "ui/overlay_switcher.h"
#include "ui/page_services.h"
#include "ui/press_timing.h"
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

constexpr int upper_share = 40; // percent of the main column's height
constexpr int side_width = 130;
constexpr int side_pad = 16;
constexpr int side_gap = 24;
constexpr int side_button_height = 48;
constexpr int tab_min_width = 120;
constexpr int controls_share = 36; // percent of the lower row
constexpr int adjust_width = 100;
constexpr int send_min_width = 100;
constexpr int sends_per_row = 5;
constexpr int strip_share = 12; // percent of the page's width
constexpr int strip_max_width = 140;
constexpr int strip_pad = 8;
constexpr int gap = 8;
constexpr int button_radius = 6;
constexpr int title_px = 20;
constexpr int value_px = 24;

constexpr eq_functions input_eq = {input_fn::hpf_type, input_fn::hpf_freq,   input_fn::lpf_type,
                                   input_fn::lpf_freq, input_fn::band_first, input_fn::bands};

// A framed button of the side column ("复位", "直通").
label_button* side_button(QWidget* parent) {
    auto* b = new label_button(parent);
    b->set_colors(theme::channel_control, theme::accent, theme::accent);
    b->set_border(2, theme::channel_control_border);
    set_text_color(b, theme::white);
    box(b).size(pct(100), side_button_height);
    return b;
}

label_button* row_button(QWidget* parent, uint16_t active) {
    auto* b = new label_button(parent);
    b->set_colors(theme::channel_control, active, active);
    b->set_radius(button_radius);
    set_text_color(b, theme::white);
    return b;
}

} // namespace

input_view::input_view(page_services& s, QWidget* host)
    : page_view(s, host),
      selection_(s.table, [this](QWidget* member) { return target_of(member); }),
      eq_(s.table, selection_, input_eq),
      meters_({[this] { return meters_live(services()); }, [this] { request_meters(); },
               [this] { return show_meters(); }, [this] { return meters_fall(meter_bindings_); },
               [this] { return meters_answered(services().table, meter_ids_); }}) {
    box(this).bg(theme::channel_page_bg).row();
    auto* main = new QWidget(this);
    box(main).size(grow(), pct(100)).column();
    build_upper(main);
    build_lower(main);
    build_strip();
    overlay_ = new overlay_switcher(this, {page_charts});
    selection_.attach(adjust_, [this](int delta) { encoder(0, delta); });
    bind_controls();
    set_texts();
}

input_view::~input_view() = default;

void input_view::build_upper(QWidget* main) {
    auto* upper = new QWidget(main);
    box(upper).size(pct(100), pct(upper_share)).row();
    build_side(upper);
    eq_graph* graph = eq_.build_graph(upper);
    box(graph).size(grow(), pct(100));
    graph->set_background(theme::channel_page_bg);
    graph->set_curve_color(palette::red);
}

// The back image floats at the top left; the two buttons sit in the middle.
void input_view::build_side(QWidget* upper) {
    auto* side = new QWidget(upper);
    box(side)
        .size(side_width, pct(100))
        .pad(side_pad)
        .column(side_gap, flex_align::center, flex_align::center);
    back_ = back_button_create(side);
    obj_set_ignore_layout(back_);
    back_->move(0, 0);
    QObject::connect(back_, &image_button::clicked, this, [this] { go_back(); });
    reset_ = side_button(side);
    QObject::connect(reset_, &label_button::clicked, this, [this] { reset_eq(); });
    bypass_ = side_button(side);
    bypass_->setCheckable(true);
    QObject::connect(bypass_, &label_button::clicked, this, [this] {
        services().table.param_set_quiet(id(input_fn::eq_on), bypass_->isChecked() ? 0 : 1);
    });
}

void input_view::build_lower(QWidget* main) {
    auto* lower = new QWidget(main);
    box(lower).size(pct(100), grow()).pad(gap).row(gap);
    auto* column = new QWidget(lower);
    box(column).size(grow(), pct(100)).column(gap);
    auto* tabs = new QWidget(column);
    box(tabs).size(pct(100), pct(50)).row(gap);
    eq_.build_tabs(tabs, tab_min_width);
    auto* row = new QWidget(column);
    box(row).size(pct(100), grow()).row(gap);
    build_controls(row);
    auto* line = new QWidget(row);
    box(line).size(1, pct(100)).bg(theme::control);
    build_sends(row);
    adjust_ = new adjust_column(lower);
    box(adjust_).size(adjust_width, pct(100));
}

// Link and dynamics buttons over the gain, balance and phase tiles.
void input_view::build_controls(QWidget* row) {
    auto* column = new QWidget(row);
    box(column).size(pct(controls_share), pct(100)).column(gap);
    auto* buttons = new QWidget(column);
    box(buttons).size(pct(100), grow()).row(gap);
    link_ = row_button(buttons, palette::green);
    link_->setCheckable(true);
    box(link_).size(grow(), pct(100));
    QObject::connect(link_, &label_button::clicked, this, [this] { toggle_link(); });
    dynamics_ = row_button(buttons, palette::blue);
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
    auto* column = new QWidget(parent);
    box(column).size(grow(), pct(100)).column(gap);
    QWidget* row = nullptr;
    for (int i = 0; i < send_count; ++i) {
        if (i % sends_per_row == 0) {
            row = new QWidget(column);
            box(row).size(pct(100), grow()).row(gap);
        }
        const int function = send_function(i);
        value_cell* cell = make_tile(row, function, "0.0dB");
        cell->setMinimumWidth(send_min_width);
        // The main sends time a long press too, and do nothing on it.
        std::function<void()> long_press;
        if (i < main_left_tile) long_press = [this, function] { toggle_prefader(function); };
        new press_timing(cell, {nullptr, long_press, nullptr});
        sends_[static_cast<size_t>(i)] = cell;
    }
}

int input_view::send_function(int index) {
    if (index < input_fn::aux_sends) return input_fn::aux_send_first + index;
    if (index < main_left_tile) return input_fn::effect_send_first + index - input_fn::aux_sends;
    return index == main_left_tile ? input_fn::main_send_left : input_fn::main_send_right;
}

value_cell* input_view::make_tile(QWidget* parent, int function, const char* first_text) {
    auto* cell = new value_cell(parent);
    box(cell).size(grow(), pct(100));
    cell->setFont(font_get(title_px));
    cell->set_value_font(font_get(value_px));
    cell->set_value(first_text);
    selection_.add(cell);
    tiles_.push_back({cell, function});
    return cell;
}

// The strip at the right: no ENTER; its pan is part of the selection.
void input_view::build_strip() {
    strip_column_ = new QWidget(this);
    box(strip_column_).size(pct(strip_share), pct(100));
    strip_column_->setMaximumWidth(strip_max_width);
    strip_ = new channel_strip(strip_column_);
    box(strip_)
        .size(pct(100), pct(100))
        .pad(strip_pad)
        .bg(theme::channel_control)
        .radius(0)
        .border(0);
    set_text_color(strip_, theme::white);
    obj_set_hidden(strip_->enter_button(), true);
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
