// The layer page (page 1, "home_layer"): one of three layers of 11 full
// channel strips, each layer a horizontally scrolling row, with arrows in
// gutters of their own at its ends that scroll to either end. Strips write their controls to the
// table; every change of a shown channel's parameter redraws its control. The panel encoder steps
// the pan selected by a tap on a pan slider.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "model/channel_model.h"
#include "pages/mixer/kit/link_icons.h"
#include "pages/mixer/kit/meter_set.h"
#include "pages/mixer/kit/strip_tag.h"
#include "ui/base/deferred_call.h"
#include "ui/base/one_shot_timer.h"
#include "ui/base/radio_group.h"
#include "ui/kit/layer_arguments.h"
#include "ui/kit/page_view.h"

namespace vk {

class channel_strip;
class hscroll_area;
class image_button;
class focus_frame;
class panel_stack;

class layer_view : public page_view {
public:
    static constexpr int page = page_home_layer;
    static constexpr const char* name = "home_layer";
    static constexpr uint8_t arrow_opacity = 127;

    layer_view(page_services& s, QWidget* host);
    ~layer_view() override;

    void enter() override;
    void leave() override;
    // Shows a layer (0 ... 2), the last chosen one (-1), or keeps the shown one.
    void update(int argument) override;
    // Names and captions, in the current language.
    void refresh_texts();
    // A name that arrives after the page was entered appears at once.
    void channel_name(int strip, const char* text) override;
    // Encoder 0 steps the selected pan.
    void encoder(int encoder, int steps) override;
    // The next layer after the shown one, without changing the last chosen one.
    void next_layer();

    // Keyboard (layer_keys.cpp): each layer has a selected strip that the keys
    // act on, framed from the first key on.
    channel_strip* selected_strip() const;
    // Selects the strip `delta` places right (left when negative), held to the layer.
    void select_step(int delta);
    // Moves the selected fader one scale point, or a tenth of a dB when fine.
    void fader_step(int direction, bool fine);
    void toggle_selected_mute();
    void toggle_selected_solo();
    void open_selected();
    const focus_frame& selection_frame() const { return *selection_frame_; }

    int shown_layer() const { return shown_; }
    channel_strip* strip(int layer, int slot) const;
    channel_strip* strip_of(int kind, int n) const;
    hscroll_area* area(int layer) const { return layers_[static_cast<size_t>(layer)].area; }
    const link_icons& icons(int layer) const { return *layers_[static_cast<size_t>(layer)].icons; }
    image_button* left_arrow() const { return left_; }
    image_button* right_arrow() const { return right_; }
    const radio_group& pan_group() const { return pan_group_; }
    one_shot_timer& link_timer() { return link_timer_; }
    meter_set& meters() { return meters_; }
    bool routing_pending() const { return routing_.pending(); }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct layer {
        hscroll_area* area = nullptr;
        std::array<channel_strip*, layer_slot_count> strips{};
        std::unique_ptr<link_icons> icons;
    };

    // Building (layer_page.cpp).
    void build_layer(int index);
    channel_strip* make_strip(layer& l, int index, int slot);
    void build_arrows();
    void place_arrows();
    void size_strips(int index);
    void show_layer(int index);
    void update_arrows();
    void place_link_icons();
    static int free_row_y(const channel_strip* s);
    void bind_meters();
    const layer& current() const { return layers_[static_cast<size_t>(shown_)]; }
    void show_selection();

    // Strip actions (layer_actions.cpp, layer_keys.cpp).
    void strip_event(channel_strip* strip, int event);
    void toggle_selected(int event);

    // What the strips show (layer_refresh.cpp).
    void bind_strip(channel_strip* strip, strip_tag c);
    void bind_page_words();
    void refresh_routing();
    void refresh_main_routing(uint16_t mask);

    panel_stack* stack_ = nullptr;
    std::array<layer, layer_count> layers_;
    int shown_ = 0;
    std::array<int, layer_count> selected_{};
    focus_frame* selection_frame_ = nullptr;
    image_button* left_ = nullptr;
    image_button* right_ = nullptr;
    radio_group pan_group_;
    meter_set meters_;
    one_shot_timer link_timer_;
    deferred_call routing_;
};

using layer_page = page_of<layer_view>;

} // namespace vk
