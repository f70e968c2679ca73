// The output channel page (page 3, "output"): one aux output (0 ... 5) or the
// main output (8). The input page's layout and selection-and-adjust scheme,
// with seven equaliser bands in a scrolling tab row, the delay, phase and
// frequency-shift tiles, and the output strip (the main output's with two
// meters and the aux outputs that follow its fader). An inner switcher holds
// the limiter (`outcomp`), this output's sends (`chinfo`) and, for the main
// output, the aux output group popup (`outlink`).
#pragma once

#include <QWidget>
#include <vector>

#include "model/param_vocab.h"
#include "ui/eq_editor.h"
#include "ui/meter_binding.h"
#include "ui/meter_timers.h"
#include "ui/page_view.h"
#include "ui/select_adjust.h"

namespace vk {

class adjust_column;
class arrow_scroll_row;
class channel_strip;
class image_button;
class label_button;
class overlay_switcher;
class value_cell;

class output_view : public page_view {
public:
    static constexpr int page = page_output;
    static constexpr const char* name = "output";

    output_view(page_services& s, QWidget* host);
    ~output_view() override;

    void enter() override;
    void leave() override;
    // Shows output n (0 ... 5, or 8 the main output).
    void update(int n) override;
    void key(uint32_t key) override;
    // Encoder 0 adjusts the selection; the call then goes on to the overlay
    // while it is shown.
    void encoder(int encoder, int steps) override;
    void param_changed(uint16_t id, uint16_t value, bool pushed) override;
    void channel_name(int strip, const char* text) override;

    // Shown again by a channel page going back to this output's sends.
    void show_sends_again(int n);

    int channel() const { return n_; }
    bool main_output() const { return n_ == output_fn::main_output; }

    image_button* back_button() const { return back_; }
    label_button* reset_button() const { return reset_; }
    label_button* bypass_button() const { return bypass_; }
    label_button* limiter_button() const { return limiter_; }
    label_button* input_button() const { return input_; }
    label_button* group_button() const { return group_; }
    eq_graph* graph() const { return eq_.graph(); }
    band_tab* tab(int index) const { return eq_.tab(index); }
    arrow_scroll_row* band_row() const { return band_row_; }
    value_cell* delay_tile() const { return delay_; }
    value_cell* phase_tile() const { return phase_; }
    value_cell* shift_tile() const { return shift_; }
    adjust_column* adjuster() const { return adjust_; }
    channel_strip* strip() const { return strip_; }
    select_adjust& selection() { return selection_; }
    overlay_switcher* overlay() const { return overlay_; }
    meter_timers& meters() { return meters_; }

private:
    struct tile {
        value_cell* cell;
        int function;
    };

    // Building (output_page.cpp).
    void build_frame();
    void build_tabs(QWidget* row);
    void build_tiles(QWidget* row);
    void build_buttons(QWidget* row);
    value_cell* make_tile(QWidget* parent, int function, const char* first_text);
    void set_texts();

    // What the page shows (output_refresh.cpp).
    void bind_controls();
    void request_channel();
    void apply_look();
    void bind_meters();

    // What the user does (output_actions.cpp).
    adjust_target target_of(QWidget* member) const;
    void strip_event(int event);
    void reset_eq();
    void show_overlay(int page);
    void show_sends();
    void go_back();

    uint16_t id(int function) const;

    int n_ = 0;
    select_adjust selection_;
    eq_editor eq_;
    image_button* back_ = nullptr;
    label_button* reset_ = nullptr;
    label_button* bypass_ = nullptr;
    label_button* limiter_ = nullptr;
    label_button* input_ = nullptr;
    label_button* group_ = nullptr;
    arrow_scroll_row* band_row_ = nullptr;
    value_cell* delay_ = nullptr;
    value_cell* phase_ = nullptr;
    value_cell* shift_ = nullptr;
    std::vector<tile> tiles_;
    adjust_column* adjust_ = nullptr;
    channel_strip* strip_ = nullptr;
    overlay_switcher* overlay_ = nullptr;
    std::vector<meter_binding> meter_bindings_;
    std::vector<uint16_t> meter_ids_;
    meter_timers meters_;
};

using output_page = page_of<output_view>;

} // namespace vk
