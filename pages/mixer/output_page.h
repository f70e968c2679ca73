// The output channel page (page 3, "output"): one aux output (0 ... 5) or the
// main output (8). The input page's layout and selection-and-adjust scheme,
// with seven equaliser bands in a scrolling tab row, the delay, phase and
// frequency-shift tiles, and the output strip (the main output's with two
// meters and the aux outputs that follow its fader). An inner switcher holds
// the limiter (`outcomp`), this output's sends (`chinfo`) and, for the main
// output, the aux output group popup (`outlink`).
#pragma once

#include "model/param_vocab.h"
#include "pages/mixer/channel_page.h"

namespace vk {

class arrow_scroll_row;

class output_view : public channel_page_view {
public:
    static constexpr int page = page_output;
    static constexpr const char* name = "output";

    output_view(page_services& s, QWidget* host);

    // Shown again by a channel page going back to this output's sends.
    void show_sends_again(int n);

    bool main_output() const { return channel() == output_fn::main_output; }

    label_button* limiter_button() const { return limiter_; }
    label_button* input_button() const { return input_; }
    label_button* group_button() const { return group_; }
    arrow_scroll_row* band_row() const { return band_row_; }
    value_cell* delay_tile() const { return delay_; }
    value_cell* phase_tile() const { return phase_; }
    value_cell* shift_tile() const { return shift_; }

private:
    // Building (output_page.cpp).
    void build_tabs(QWidget* row);
    void build_tiles(QWidget* row);
    void build_buttons(QWidget* row);
    void set_texts() override;

    // What the page shows (output_page.cpp).
    int channel_for(int argument) const override;
    void bind_controls();
    void show_look() override;
    void request_words() override;
    void shown() override;
    int meter_channels() const override { return main_output() ? 2 : 1; }

    // What the user does (output_page.cpp).
    void show_overlay(int page);
    void show_sends();

    label_button* limiter_ = nullptr;
    label_button* input_ = nullptr;
    label_button* group_ = nullptr;
    arrow_scroll_row* band_row_ = nullptr;
    value_cell* delay_ = nullptr;
    value_cell* phase_ = nullptr;
    value_cell* shift_ = nullptr;
};

using output_page = page_of<output_view>;

} // namespace vk
