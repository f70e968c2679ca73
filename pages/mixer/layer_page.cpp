/*
 * Builds all layers of strips once and then switches between them, with one pair of arrows, one
 * meter set and one selection frame serving whichever layer is shown. shown_ decides which layer
 * these act on, so show_layer() sets it before rebinding anything. A resize runs from the page to
 * the stack, then to each scroll area, which sizes its strips and has the link icons placed
 * afterwards. On the page's way in, enter() refreshes the contents and update() picks the layer
 * and starts the meters; leave() stops them.
 */
#include "pages/mixer/layer_page.h"

#include <algorithm>

#include "model/param_table.h"
#include "storage/resource_store.h"
#include "ui/base/box.h"
#include "ui/base/hscroll_area.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/panel_stack.h"
#include "ui/base/radio_group.h"
#include "ui/base/theme.h"
#include "ui/kit/arrow_scroll_row.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/focus_frame.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/pan_slider.h"
#include "ui/widgets/strip_look.h"

namespace vk {

namespace {

constexpr int strip_gap = 2;
constexpr int meter_max = 120;
constexpr char left_arrow_image[] = "res/common/img_arrow_left.png";
constexpr char right_arrow_image[] = "res/common/img_arrow_right.png";

} // namespace

layer_view::layer_view(page_services& s, QWidget* host)
    : page_view(s, host), meters_(s), link_timer_([this] { place_link_icons(); }),
      routing_(this, [this] { refresh_routing(); }) {
    box(this).bg(theme::black);
    stack_ = panel_stack_create(this);
    for (int i = 0; i < layer_count; ++i)
        build_layer(i);
    bind_page_words();
    build_arrows();
    selection_frame_ = new focus_frame(this);
    // Needs the finished layers and arrows, since it binds the meters and places the arrows
    // against the first strip.
    show_layer(0);
    // The panel's strip keys and encoders reach the page also while it is hidden.
    listen(events().names_complete, [this] { refresh_texts(); });
    listen(events().next_layer, [this] { next_layer(); });
    listen(events().panel_key, [this](uint32_t k) { key(k); });
    listen(events().panel_encoder, [this](int e, int steps) { encoder(e, steps); });
}

layer_view::~layer_view() = default;

void layer_view::build_layer(int index) {
    layer& l = layers_[static_cast<size_t>(index)];
    l.area = new hscroll_area(nullptr);
    panel_stack_add(stack_, l.area);
    QWidget* row = l.area->row();
    box(row).row(strip_gap);
    for (int slot = 0; slot < layer_slot_count; ++slot)
        l.strips[static_cast<size_t>(slot)] = make_strip(l, index, slot);
    l.icons = std::make_unique<link_icons>(row);
    QObject::connect(l.area, &hscroll_area::area_resized, this, [this, index] {
        size_strips(index);
        // Strips of hidden layers are sized too, but arrows and icons belong to the shown layer.
        // The icons wait for the timer because the strips take their new positions only when the
        // row is laid out again.
        if (index == shown_) {
            update_arrows();
            link_timer_.arm(0);
        }
    });
    QObject::connect(l.area, &hscroll_area::scroll_ended, this, [this] { update_arrows(); });
}

channel_strip* layer_view::make_strip(layer& l, int index, int slot) {
    const strip_tag c = strip_at(index, slot);
    const strip_look look = strip_look_of(c.kind, c.n, strip_is_stereo(index, slot));
    auto* s = new channel_strip(l.area->row());
    strip_apply_layer_look(s, look, services().table.channels());
    const QString name = QString::fromStdString(services().table.channels().chan_name(c.kind, c.n));
    s->set_corner_text(name);
    s->set_name(name);
    s->set_meter_range(channel_strip::all_meters, 0, meter_max);
    s->set_meter(channel_strip::all_meters, 0);
    // The tag is the strip's only record of its channel: strip_event() and the encoder unpack it
    // to find the parameter to write.
    s->set_tag(strip_tag_pack(c));
    QObject::connect(s, &channel_strip::event_happened, this, &layer_view::strip_event);
    s->pan_control()->set_selection_glow();
    // Only input strips can have their pan selected, matching encoder(), which steps the balance
    // of inputs alone.
    if (c.kind == kind_input) {
        QObject::connect(s->pan_control(), &pan_slider::pressed, this,
                         [this, s] { pan_group_.select(s->pan_control()); });
    }
    // Every strip is bound here, whether its layer is shown or not, so switching layers needs no
    // rebinding of controls.
    bind_strip(s, c);
    return s;
}

void layer_view::build_arrows() {
    left_ = new image_button(res_path(left_arrow_image), this);
    right_ = new image_button(res_path(right_arrow_image), this);
    for (image_button* arrow : {left_, right_}) {
        arrow->set_opacity(arrow_opacity, 255);
        mark_arrow(arrow);
        arrow->show();
    }
    // The layer is looked up at the click, not captured, so the same two arrows work for each
    // layer.
    QObject::connect(left_, &image_button::clicked, this,
                     [this] { area(shown_)->scroll_into_view(current().strips.front(), true); });
    QObject::connect(right_, &image_button::clicked, this,
                     [this] { area(shown_)->scroll_into_view(current().strips.back(), true); });
}

// The pan label's row: between strips and at their outer edges it holds
// nothing, unlike the fader scales at the strips' middle.
int layer_view::free_row_y(const channel_strip* s) {
    return s->pan_label()->geometry().center().y();
}

// The arrows sit in their gutters at both ends of the layer, at the height
// of the strips' pan row.
void layer_view::place_arrows() {
    // Null until build_arrows() has run; a layout change may ask for placement before that.
    if (left_ == nullptr) return;
    const channel_strip* first = current().strips.front();
    // Mapped through all parents into page coordinates, since the arrows are children of the page
    // and not of the row.
    const int row = first->mapTo(this, QPoint(0, free_row_y(first))).y();
    const int y = row - left_->height() / 2;
    left_->move(0, y);
    right_->move(width() - right_->width(), y);
    // Arrows and stack are siblings, so raising keeps the arrows on top where they would overlap.
    left_->raise();
    right_->raise();
}

void layer_view::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The stack moves first, because place_arrows() measures a strip inside it.
    stack_->setGeometry(between_arrows(rect(), left_, right_));
    place_arrows();
}

// Strips share the visible width, each between 142 and 240 pixels.
void layer_view::size_strips(int index) {
    layer& l = layers_[static_cast<size_t>(index)];
    const int visible = l.area->viewport()->width();
    // Eleven strips have ten gaps, 20 pixels in all. A visible width of 1780 gives 1760 / 11 = 160
    // each; a width of 1000 gives 89, which is raised to 142, and the row of 1582 pixels then
    // scrolls.
    const int share = (visible - strip_gap * (layer_slot_count - 1)) / layer_slot_count;
    const int w = std::clamp(share, layer_strip_min_width, layer_strip_max_width);
    for (channel_strip* s : l.strips)
        if (s->width() != w || s->minimumWidth() != w) strip_set_layer_width(s, w);
}

channel_strip* layer_view::strip(int layer_index, int slot) const {
    return layers_[static_cast<size_t>(layer_index)].strips[static_cast<size_t>(slot)];
}

// Null when the channel has no strip in the layer table, so callers must test the result.
channel_strip* layer_view::strip_of(int kind, int n) const {
    const std::optional<strip_place> place = strip_place_of(kind, n);
    return place ? strip(place->layer, place->slot) : nullptr;
}

void layer_view::show_layer(int index) {
    // Set first: the meters and arrows below read it, and so does the resize handler if switching
    // the stack resizes an area.
    shown_ = index;
    panel_stack_show_index(stack_, index);
    bind_meters();
    update_arrows();
    // Once the keys are in use, the selection follows to the shown layer.
    if (selection_frame_ != nullptr && selection_frame_->target() != nullptr) show_selection();
}

void layer_view::update_arrows() {
    place_arrows();
    // Each arrow shows only while there is something left to scroll to on its side.
    const hscroll_area* a = area(shown_);
    obj_set_hidden(left_, !a->can_scroll_left());
    obj_set_hidden(right_, !a->can_scroll_right());
}

// After the strips' layout: the arrows follow the same free row.
void layer_view::place_link_icons() {
    place_arrows();
    const layer& l = current();
    std::vector<tagged_strip> strips;
    for (channel_strip* s : l.strips)
        strips.push_back({s, strip_tag_unpack(s->tag()), free_row_y(s)});
    link_icons_place(*l.icons, services().table, strips);
}

// The meters of the shown layer: one per audio channel of each strip.
void layer_view::bind_meters() {
    // Cleared first, or the previous layer's strips would stay in the set beside the new ones.
    meters_.clear();
    for (int slot = 0; slot < layer_slot_count; ++slot) {
        const strip_tag c = strip_at(shown_, slot);
        // Derived with the same call as in make_strip(), so the number of meters asked for matches
        // the look the strip was built with.
        const strip_look look = strip_look_of(c.kind, c.n, strip_is_stereo(shown_, slot));
        meters_.add_strip(c.kind, c.n,
                          strip(shown_, slot)->meter_widgets(strip_channel_count(look)));
    }
}

// An argument that is neither a layer index nor layer_argument_last leaves the layer as it is, but
// the steps after the choice still run. The remembered layer is clamped because it is used as an
// array index.
void layer_view::update(int argument) {
    if (argument >= 0 && argument < layer_count)
        show_layer(argument);
    else if (argument == layer_argument_last)
        show_layer(std::clamp(services().last_layer, 0, layer_count - 1));
    update_arrows();
    // Drops the pan selection, so the encoder does nothing until a pan slider is pressed again.
    pan_group_.select(nullptr);
    param_redraw(services(), id_input_links);
    meters_.start();
}

void layer_view::next_layer() {
    // Wraps from the last layer to the first: (2 + 1) % 3 is 0. Going through update() also clears
    // the pan selection.
    update((shown_ + 1) % layer_count);
}

// Does not start the meters; that is left to update(), which knows the layer to show.
void layer_view::enter() {
    refresh_texts();
    bindings().refresh_all(services());
}

void layer_view::leave() {
    meters_.stop();
    pan_group_.select(nullptr);
}

} // namespace vk
