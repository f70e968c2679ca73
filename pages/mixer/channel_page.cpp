// The channel pages' shared part: building the frame, the update for a
// channel (requests, look, meters) and the meters.
#include "pages/mixer/channel_page.h"

#include "model/channel_roles.h"
#include "model/param_table.h"
#include "model/value_text.h"
#include "pages/mixer/kit/strip_binding.h"
#include "pages/mixer/kit/strip_name_edit.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/navigation.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/name_box.h"
#include "ui/widgets/strip_look.h"
#include "ui/widgets/value_cell.h"

namespace vk {

namespace {

constexpr int meter_max = 120;
constexpr int send_min_width = 100;

} // namespace

// selection_ is declared before eq_ in the class and so is ready when eq_ receives it. The lambda
// puts off the virtual call to target_of, which reaches a page's override only once that page's
// own constructor has begun.
channel_page_view::channel_page_view(page_services& s, QWidget* host, int kind, int page)
    : page_view(s, host), roles_(channel_roles_of(kind)), page_(page),
      selection_(s.table, [this](QWidget* member) { return target_of(member); }),
      eq_(s.table, selection_, roles_), meters_(s) {}

channel_page_view::~channel_page_view() = default;

// Uses the channel shown at the moment of the call, so a result must not be kept across an update
// to another channel.
uint16_t channel_page_view::id(int function) const {
    return param_id_of(roles_.kind, n_, function);
}

// ---- building ----

QWidget* channel_page_view::build_frame(const channel_page_shape& shape) {
    frame_ = channel_page_build(this, eq_, shape);
    QObject::connect(frame_.back, &image_button::clicked, this, [this] { go_back(); });
    QObject::connect(frame_.reset, &label_button::clicked, this, [this] { reset_eq(); });
    // Bypass is the inverse of the equaliser's on value: a checked button writes 0, and the
    // binding in finish_building checks the button when the value is 0.
    QObject::connect(frame_.bypass, &label_button::clicked, this, [this] {
        services().table.param_set_quiet(id(roles_.eq.on), frame_.bypass->isChecked() ? 0 : 1);
    });
    channel_strip* s = frame_.strip;
    // A negative role means this kind of channel has no such function, so its control is hidden.
    if (roles_.phantom < 0) s->hide_phantom();
    if (roles_.pan < 0) s->hide_pan();
    QObject::connect(s, &channel_strip::event_happened, this,
                     [this](channel_strip*, int event) { strip_event(event); });
    return frame_.controls;
}

value_cell* channel_page_view::add_tile(QWidget* parent, int function, const char* first_text,
                                        bool typed) {
    value_cell* cell = channel_tile(parent, first_text);
    selection_.add(cell);
    // The tile is recorded by function, not by id, so the entry stays valid when the page moves to
    // another channel.
    tiles_.push_back({cell, function, typed});
    return cell;
}

void channel_page_view::bind_text(value_cell* cell, int function) {
    // This form of callback also receives the id, from which param_text makes the text; the value
    // itself is not needed.
    bindings().bind_function(function, [this, cell](uint16_t param, uint16_t) {
        cell->set_value(param_text(services().table, param));
    });
}

std::vector<value_cell*> channel_page_view::add_sends(QWidget* parent, int count,
                                                      int (*send_function)(int), int per_row,
                                                      int first_main) {
    std::vector<value_cell*> cells;
    // Captures the locals by reference, so it may be used only while add_sends runs. The callbacks
    // bound inside outlive the call and therefore copy `cell` and `function`.
    const auto make = [&](QWidget* row, int i) {
        const int function = send_function(i);
        value_cell* cell = add_tile(row, function, "0.0dB");
        cell->setMinimumWidth(send_min_width);
        bindings().bind_function(function, [this, cell, function](uint16_t v) {
            // An override of tile_id can point the tile at some other id. This channel's own send
            // must then not overwrite what the tile shows, and the page has to show the other
            // value itself.
            if (tile_id(function) == id(function)) send_tile_show(cell, v);
        });
        cells.push_back(cell);
        return cell;
    };
    // tile_id is asked at the press and not while building, so the switch falls on the send the
    // tile stands for at that moment.
    channel_send_grid(parent, count, per_row, first_main, make, [this, send_function](int i) {
        send_toggle_prefader(services().table, tile_id(send_function(i)));
    });
    return cells;
}

// Needs the frame from build_frame, and comes after the page's tiles so that the overlay lies
// above them. update uses overlay_ without a check, so no update may come before this has run.
void channel_page_view::finish_building(const std::vector<int>& overlay_pages) {
    overlay_ = new overlay_switcher(this, overlay_pages);
    selection_.attach(frame_.adjust, [this](int delta) { encoder(0, delta); });
    param_bindings& b = bindings();
    strip_bind(b, frame_.strip, roles_.kind, strip_shown_channel);
    b.bind_function(roles_.eq.on, [this](uint16_t v) { frame_.bypass->setChecked(v == 0); });
    eq_.bind(b);
}

void channel_page_view::set_texts() {
    frame_.reset->set_text(ui_tr("复位"));
    frame_.bypass->set_text(ui_tr("直通"));
    eq_.set_titles();
    strip_set_captions(frame_.strip, false);
}

// ---- what the page shows ----

void channel_page_view::update(int argument) {
    // Resolved while n_ still holds the old channel, because channel_for may fall back on
    // channel().
    const int n = channel_for(argument);
    if (!keep_return_) return_ = channel_return_take(services());
    n_ = n;
    // Bindings and equaliser move to the new channel before request_channel redraws its ids;
    // otherwise those values would meet the bindings of the channel shown before.
    bindings().show_channel(roles_.kind, n_);
    eq_.show_channel(n_);
    show_look();
    const channel_model& channels = services().table.channels();
    channel_strip* s = frame_.strip;
    s->set_corner_text(QString::fromStdString(channels.chan_name(roles_.kind, n_)));
    show_title();
    strip_show_name(s, QString::fromStdString(strip_display_name(services(), roles_.kind, n_)));
    set_texts();
    request_channel();
    mixer_lights_reset(services());
    bind_meters();
    meters_.start();
    // The overlay closes and the selection empties before shown() runs, so a page can select one
    // of its members there and keep it.
    overlay_->close();
    selection_.clear();
    shown();
}

// The page's title: the channel's own name ("CH5"), and under it the name the
// user gave it, as the strips show it.
void channel_page_view::show_title() {
    frame_.title->set_name(
        QString::fromStdString(channel_title(services(), roles_.kind, n_, '\n')));
}

// Relies on ui_show_page reaching update before it returns: the flag is up only during that call,
// and an update run later would replace return_.
void channel_page_view::show_keeping_return(int n) {
    keep_return_ = true;
    ui_show_page(page_, n);
    keep_return_ = false;
}

// Every id of the channel asked for first, then each redrawn in id order;
// then the page's words outside the block.
void channel_page_view::request_channel() {
    // The channel's functions have consecutive ids from function 0 on, so with a count of 50 the
    // loop redraws first to first + 49.
    const uint16_t first = id(0);
    services().table.param_request_n(first, roles_.count);
    for (int f = 0; f < roles_.count; ++f)
        param_redraw(services(), static_cast<uint16_t>(first + f));
    request_words();
}

void channel_page_view::param_changed(uint16_t id, uint16_t value, bool pushed) {
    bindings().dispatch(id, value);
    overlay_->forward([=](page_view& v) { v.param_changed(id, value, pushed); });
}

void channel_page_view::channel_name(int strip, const char* text) {
    // Names arrive by strip number, which covers channels of other kinds too, so the channel shown
    // is turned into its strip number for the comparison. Names of other channels go to the
    // overlay alone.
    if (strip == chan_strip(roles_.kind, n_)) {
        strip_show_channel_name(services(), frame_.strip, roles_.kind, n_, text);
        show_title();
    }
    overlay_->forward([=](page_view& v) { v.channel_name(strip, text); });
}

// ---- the meters ----

// One meter per channel, both at rest; with a partner, the first meter shows
// the louder of the two readings.
void channel_page_view::bind_meters() {
    // Runs at every update, since the number of meters and the partner may differ from channel to
    // channel.
    const int channels = meter_channels();
    channel_strip* s = frame_.strip;
    s->set_meter_layout(channels == 2 ? 1 : 0);
    s->set_meter_range(channel_strip::all_meters, 0, meter_max);
    s->set_meter(channel_strip::all_meters, 0);
    std::vector<level_meter*> meters;
    for (int i = 0; i < channels; ++i)
        meters.push_back(s->meter_widget(i));
    // The entries of the channel shown before have to go first, or they would stay in the set
    // beside the new ones on the same strip.
    meters_.clear();
    meters_.add_strip(roles_.kind, n_, meters);
    const int partner = meter_partner();
    // A partner of -1 means none. Taking the front meter requires meter_channels() to be at least
    // 1.
    if (partner >= 0) meters_.add_louder(meters.front(), roles_.kind, partner);
}

} // namespace vk
