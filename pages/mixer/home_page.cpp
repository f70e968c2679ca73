/*
 * Fills the screen with rows of mini strips, one row per layer, and keeps them in step with the
 * parameter table. Strips are stored layer by layer in `strips_`, and the lookup by channel and
 * the link icons rely on that order. Table changes reach a strip's fader through its binding,
 * while a moved fader goes back out through `fader_write`. Group badges and link icons span
 * several strips, so their bindings only queue a pass over the strips or arm a timer. Entering the
 * page renews the names, requests fader and group values and starts the meters; leaving stops
 * them.
 */
#include "pages/mixer/home_page.h"

#include "model/param_table.h"
#include "model/value_text.h"
#include "pages/mixer/kit/mixer_actions.h"
#include "pages/mixer/mini_strip.h"
#include "ui/base/box.h"
#include "ui/base/click.h"
#include "ui/base/theme.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/meter_layer.h"

namespace vk {

namespace {

constexpr int page_pad = 2;
constexpr int row_gap = 2;
constexpr int input_rows = 2;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

home_view::home_view(page_services& s, QWidget* host)
    : page_view(s, host), icons_(this), meters_(s), link_timer_([this] { place_link_icons(); }),
      badges_(this, [this] { refresh_badges(); }) {
    box(this).pad(page_pad).bg(theme::black).column(row_gap);
    // Must exist before the rows, as each strip takes a reference to it. Qt stacks later siblings
    // on top, so it is raised again once the rows are in.
    meter_layer_ = new meter_layer(this);
    build_rows();
    meter_layer_->raise();
    for (int g = 0; g < group_count; ++g)
        for (int f = group_fn::member_words_first; f <= group_fn::member_words_last; ++f)
            bindings().bind(param_id_of(kind_group, g, f), [this](uint16_t) { badges_.queue(); });
    bindings().bind(id_input_links, [this](uint16_t) { link_timer_.arm(link_icon_delay_ms); });
    listen(events().names_complete, [this] { refresh_names(); });
}

void home_view::build_rows() {
    for (int layer = 0; layer < layer_count; ++layer) {
        auto* row = new QWidget(this);
        box(row).size(pct(100), grow(1)).row(row_gap);
        for (int slot = 0; slot < layer_slot_count; ++slot)
            strips_[static_cast<size_t>(layer * layer_slot_count + slot)] =
                make_strip(row, layer, slot);
    }
}

mini_strip* home_view::make_strip(QWidget* row, int layer, int slot) {
    const strip_tag channel = strip_at(layer, slot);
    const strip_look look = strip_look_of(channel.kind, channel.n, strip_is_stereo(layer, slot));
    const int channels = strip_channel_count(look);
    // A group strip gets no meters, whatever channel count its look gives.
    const int meters = channel.kind == kind_group ? 0 : channels;
    auto* s = new mini_strip(channel, look, meters, *meter_layer_, row);
    meters_.add_strip(channel.kind, channel.n, s->meters());
    // A first name only: `enter` replaces it with the display name.
    s->set_name(qs(services().table.channels().chan_name(channel.kind, channel.n)));
    on_click(s, [this, channel] { open_channel_page(services(), channel); });
    QObject::connect(s->fader_control(), &fader::value_changed, s,
                     [this, s](int tenths) { fader_moved(s, tenths); });
    bind_strip(s);
    return s;
}

// The strip shows its channel's fader level.
void home_view::bind_strip(mini_strip* s) {
    const strip_tag c = s->channel();
    bindings().bind(param_id_of(c.kind, c.n, fader_function(c.kind)), [s](uint16_t raw) {
        s->set_level(fader_tenths(raw), qs(value_text_plain(vt_fader, raw)));
    });
}

// Null when the channel has no place in the layers. Otherwise the index is the one `build_rows`
// stored under: slot 3 of layer 1 is `layer_slot_count + 3`.
mini_strip* home_view::strip_of(int kind, int n) const {
    const std::optional<strip_place> place = strip_place_of(kind, n);
    if (!place) return nullptr;
    return strip(place->layer * layer_slot_count + place->slot);
}

void home_view::fader_moved(mini_strip* s, int tenths_db) {
    const strip_tag c = s->channel();
    fader_write(services(), param_id_of(c.kind, c.n, fader_function(c.kind)), tenths_db, false);
}

void home_view::refresh_name(mini_strip* s) {
    s->set_name(qs(strip_display_name(services(), s->channel().kind, s->channel().n)));
}

void home_view::refresh_names() {
    for (mini_strip* s : strips_)
        refresh_name(s);
}

// The text passed in is ignored; the name is read again through `strip_display_name`.
void home_view::channel_name(int strip, const char*) {
    for (mini_strip* s : strips_)
        if (chan_strip(s->channel().kind, s->channel().n) == strip) refresh_name(s);
}

void home_view::refresh_badges() {
    const uint64_t groups[] = {group_member_mask(services().table, 0),
                               group_member_mask(services().table, 1)};
    for (mini_strip* s : strips_) {
        // The strip number is also the bit in both masks: for strip 5, a mask of 0x20 shifted
        // right by 5 leaves 1, a member. It must stay within 0 to 63, the width of the mask.
        const int bit = chan_strip(s->channel().kind, s->channel().n);
        s->set_badges((groups[0] >> bit & 1) != 0, (groups[1] >> bit & 1) != 0);
    }
}

void home_view::place_link_icons() {
    std::vector<tagged_strip> inputs;
    // The first `input_rows` layers are taken as the inputs, so reordering the layers would hand
    // over the wrong strips.
    for (int i = 0; i < input_rows * layer_slot_count; ++i)
        inputs.push_back(
            {strips_[static_cast<size_t>(i)], strips_[static_cast<size_t>(i)]->channel()});
    link_icons_place(icons_, services().table, inputs);
}

// Faders of every channel, shown or not, then every group word.
void home_view::request_faders() {
    // Parallel arrays: a further kind needs an entry in both and a higher loop bound.
    const int kinds[] = {kind_input, kind_output, kind_effect};
    const int counts[] = {input_count, output_count, effect_count};
    for (size_t k = 0; k < 3; ++k)
        for (int n = 0; n < counts[k]; ++n)
            param_refresh(services(), param_id_of(kinds[k], n, fader_function(kinds[k])));
    param_refresh_groups(services());
}

void home_view::enter() {
    refresh_names();
    request_faders();
    param_redraw(services(), id_input_links);
    meters_.start();
    // The rest runs on the first entry only, so coming back keeps the remembered layer and leaves
    // the lights alone.
    if (entered_before_) return;
    entered_before_ = true;
    services().last_layer = 0;
    mixer_lights_reset(services());
}

void home_view::leave() {
    meters_.stop();
}

void home_view::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Shares the timer with link changes, so icons are placed after the delay and not during the
    // resize.
    link_timer_.arm(link_icon_delay_ms);
}

} // namespace vk
