#include "pages/mixer/home_page.h"

#include "model/channel_model.h"
#include "model/param_table.h"
#include "model/value_text.h"
#include "pages/mixer/mini_strip.h"
#include "ui/click.h"
#include "ui/mixer_actions.h"
#include "ui/mixer_context.h"
#include "ui/obj_helpers.h"
#include "ui/widgets/fader.h"

namespace vk {

namespace {

constexpr int page_pad = 2;
constexpr int row_gap = 2;
constexpr int fader_type = 14;
constexpr int input_rows = 2;
constexpr int group_words_first = 4;
constexpr int group_words_last = 7;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

home_view::home_view(mixer_context& m, QWidget* page)
    : QWidget(page), m_(m), icons_(this),
      meters_({[this] { return meters_live(m_); }, [this] { request_meters(); },
               [this] { return meters_show(m_.table, meter_bindings_); }}),
      link_timer_([this] { place_link_icons(); }), badges_(this, [this] { refresh_badges(); }) {
    obj_set_box(this, size_pct(100), size_pct(100), page_pad, 255, 0x0000, 0, 0);
    obj_set_flex(this, flex_flow::column, flex_align::start, flex_align::start, flex_align::start,
                 row_gap);
    build_rows();
    meter_ids_ = meter_ids_of(meter_bindings_);
}

void home_view::build_rows() {
    for (int layer = 0; layer < layer_count; ++layer) {
        auto* row = new QWidget(this);
        obj_set_box(row, size_pct(100), -1, 0, 0, 0, 0, 0);
        obj_set_flex(row, flex_flow::row, flex_align::start, flex_align::start, flex_align::start,
                     row_gap);
        for (int slot = 0; slot < layer_slot_count; ++slot)
            strips_[static_cast<size_t>(layer * layer_slot_count + slot)] =
                make_strip(row, layer, slot);
    }
}

mini_strip* home_view::make_strip(QWidget* row, int layer, int slot) {
    const strip_tag channel = strip_at(layer, slot);
    const strip_look look = strip_look_of(channel.kind, channel.n, strip_is_stereo(layer, slot));
    const int channels = strip_channel_count(look);
    const int meters = channel.kind == kind_group ? 0 : channels;
    auto* s = new mini_strip(channel, look, meters, row);
    const std::vector<meter_source> sources = strip_meter_sources(channel.kind, channel.n, meters);
    for (size_t i = 0; i < sources.size(); ++i)
        meter_bindings_.push_back({s->meters()[i], sources[i]});
    s->set_name(qs(m_.table.channels().chan_name(channel.kind, channel.n)));
    on_click(s, [this, channel] { open_channel_page(m_, channel); });
    QObject::connect(s->fader_control(), &fader::value_changed, s,
                     [this, s](int tenths) { fader_moved(s, tenths); });
    return s;
}

mini_strip* home_view::strip_of(int kind, int n) const {
    const std::optional<strip_place> place = strip_place_of(kind, n);
    if (!place) return nullptr;
    return strip(place->layer * layer_slot_count + place->slot);
}

void home_view::fader_moved(mini_strip* s, int tenths_db) {
    const strip_tag c = s->channel();
    const int id = param_id_of(c.kind, c.n, fader_function(c.kind));
    fader_write(m_, static_cast<uint16_t>(id), tenths_db, false);
}

void home_view::refresh_fader(mini_strip* s, uint16_t raw) {
    s->set_level(fader_tenths(raw), qs(value_text_plain(fader_type, raw)));
}

void home_view::param_changed(uint16_t id, uint16_t value) {
    const int cls = param_class(id);
    if (cls == kind_none) {
        if (id == id_input_links) link_timer_.arm(link_icon_delay_ms);
        return;
    }
    const int f = param_func(id);
    if (cls == kind_group && f >= group_words_first && f <= group_words_last) {
        badges_.queue();
        return;
    }
    if (f != fader_function(cls)) return;
    if (mini_strip* s = strip_of(cls, param_index(id))) refresh_fader(s, value);
}

void home_view::refresh_names() {
    for (mini_strip* s : strips_)
        s->set_name(qs(strip_display_name(m_, s->channel().kind, s->channel().n)));
}

void home_view::refresh_name(int strip) {
    for (mini_strip* s : strips_) {
        const strip_tag c = s->channel();
        if (chan_strip(c.kind, c.n) == strip) s->set_name(qs(strip_display_name(m_, c.kind, c.n)));
    }
}

void home_view::refresh_badges() {
    const uint64_t groups[] = {group_member_mask(m_.table, 0), group_member_mask(m_.table, 1)};
    for (mini_strip* s : strips_) {
        const int bit = chan_strip(s->channel().kind, s->channel().n);
        s->set_badges((groups[0] >> bit & 1) != 0, (groups[1] >> bit & 1) != 0);
    }
}

void home_view::place_link_icons() {
    std::vector<tagged_strip> inputs;
    for (int i = 0; i < input_rows * layer_slot_count; ++i)
        inputs.push_back(
            {strips_[static_cast<size_t>(i)], strips_[static_cast<size_t>(i)]->channel()});
    link_icons_place(icons_, m_.table, inputs);
}

void home_view::request_meters() {
    for (uint16_t id : meter_ids_)
        m_.table.param_request(id);
}

// Faders of every channel, then every group word (on, level, members).
void home_view::request_faders() {
    const int kinds[] = {kind_input, kind_output, kind_effect};
    const int counts[] = {input_count, output_count, effect_count};
    for (size_t k = 0; k < 3; ++k)
        for (int n = 0; n < counts[k]; ++n)
            param_refresh(
                m_, static_cast<uint16_t>(param_id_of(kinds[k], n, fader_function(kinds[k]))));
    param_refresh_groups(m_);
}

void home_view::enter() {
    refresh_names();
    request_faders();
    param_redraw(m_, id_input_links);
    meters_.start();
    if (entered_before_) return;
    entered_before_ = true;
    m_.last_layer = 0;
    mixer_lights_reset(m_);
}

void home_view::leave() {
    meters_.stop();
}

void home_view::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    link_timer_.arm(link_icon_delay_ms);
}

home_view* home_page::view(QWidget* page) {
    return page->findChild<home_view*>(QString(), Qt::FindDirectChildrenOnly);
}

void home_page::create(QWidget* page, int) {
    auto* v = new home_view(m_, page);
    v->show();
}

void home_page::leave(QWidget* page) {
    view(page)->leave();
}

void home_page::enter(QWidget* page) {
    view(page)->enter();
}

void home_page::param_changed(QWidget* page, uint16_t id, uint16_t value, bool) {
    view(page)->param_changed(id, value);
}

void home_page::channel_name(QWidget* page, int strip, const char*) {
    view(page)->refresh_name(strip);
}

} // namespace vk
