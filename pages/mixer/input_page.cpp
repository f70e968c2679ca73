#include "pages/mixer/input_page.h"

#include "model/param_table.h"
#include "pages/mixer/kit/channel_page_layout.h"
#include "ui/base/box.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/pan_slider.h"
#include "ui/widgets/strip_look.h"
#include "ui/widgets/value_cell.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int controls_share = 36; // percent of the lower row
constexpr int sends_per_row = 5;
constexpr int gap = 8;
// Input 12's meter shows the larger reading of inputs 12 and 14.
constexpr int shared_meter_input = 12;
constexpr int shared_meter_partner = 14;

} // namespace

// The controls row holds the link and dynamics buttons over three tiles, a
// separator and the sends.
input_view::input_view(page_services& s, QWidget* host)
    : channel_page_view(s, host, kind_input, page) {
    QWidget* controls = build_frame();
    build_controls(controls);
    channel_separator(controls, 100, theme::control);
    // Row 1: aux 1-5; row 2: aux 6, effects 1 and 2, main left and right.
    sends_ = add_sends(controls, send_count, send_function, sends_per_row, main_left_tile);
    build_pan();
    finish_building({page_charts});
    bind_controls();
    set_texts();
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
    gain_ = add_tile(tiles, input_fn::preamp_gain, "0dB");
    balance_ = add_tile(tiles, input_fn::balance, "L = R");
    phase_ = add_tile(tiles, input_fn::phase, "0", false);
}

int input_view::send_function(int index) {
    if (index < input_fn::aux_sends) return input_fn::aux_send_first + index;
    if (index < main_left_tile) return input_fn::effect_send_first + index - input_fn::aux_sends;
    return index == main_left_tile ? input_fn::main_send_left : input_fn::main_send_right;
}

// The strip's pan is part of the selection.
void input_view::build_pan() {
    pan_slider* pan = strip()->pan_control();
    pan->set_selection_glow();
    QObject::connect(pan, &pan_slider::pressed, this, [this, pan] { selection().choose(pan); });
}

void input_view::set_texts() {
    channel_page_view::set_texts();
    const int m = channel() | 1; // the pair's numbers counted from 1: m and m + 1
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
}

int input_view::channel_for(int argument) const {
    return argument >= 0 && argument < input_count ? argument : channel();
}

void input_view::bind_controls() {
    bind_text(gain_, input_fn::preamp_gain);
    bind_text(balance_, input_fn::balance);
    bind_text(phase_, input_fn::phase);
    bindings().bind(id_input_links, [this](uint16_t) {
        link_->setChecked(services().table.chan_link_get(kind_input, channel()));
    });
}

// A stereo strip's main right send tile shows its partner's send.
void input_view::param_changed(uint16_t id, uint16_t value, bool pushed) {
    channel_page_view::param_changed(id, value, pushed);
    if (stereo_ && id == tile_id(input_fn::main_send_right))
        send_tile_show(send_tile(main_right_tile), value);
}

// Stereo: green name box and knob, no +48V, two meters, no gain tile, no
// link. Mono: grey, +48V, one meter, gain tile and link.
void input_view::show_look() {
    stereo_ = services().table.channels().chan_is_pair(kind_input, channel());
    channel_strip* s = strip();
    const strip_look look = stereo_ ? strip_look::stereo_input : strip_look::mono_input;
    box(s->name_label()).bg(strip_name_color(look));
    s->fader_control()->set_knob_image(fader_knob_path(stereo_ ? "green" : "grey", false));
    if (stereo_)
        s->hide_phantom();
    else
        s->show_phantom();
    obj_set_hidden(gain_, stereo_);
    obj_set_hidden(link_, stereo_);
}

// A stereo strip's partner's main right send; the link word from the table.
void input_view::request_words() {
    if (stereo_) param_refresh(services(), tile_id(input_fn::main_send_right));
    param_redraw(services(), id_input_links);
}

void input_view::shown() {
    overlay()->prepare(page_charts, channel());
}

int input_view::meter_partner() const {
    return channel() == shared_meter_input ? shared_meter_partner : -1;
}

} // namespace vk
