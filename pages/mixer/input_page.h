// The input channel page (page 2, "input"): the equaliser of input n with its
// graph and band tabs, bypass and reset, the stereo link with the neighbour,
// preamp gain, balance and phase, the ten sends, and the channel strip. Its
// tiles, tabs and the strip's pan form one selection that the encoder, the
// "+"/"-" buttons, the drag strip and the keyboard adjust. The gate and
// compressor live on the dynamics overlay in the page's own switcher.
#pragma once

#include <vector>

#include "model/param_vocab.h"
#include "pages/mixer/channel_page.h"

namespace vk {

class input_view : public channel_page_view {
public:
    static constexpr int page = page_input;
    static constexpr const char* name = "input";
    static constexpr int send_count = input_fn::aux_sends + input_fn::effect_sends + 2;
    static constexpr int main_left_tile = input_fn::aux_sends + input_fn::effect_sends;
    static constexpr int main_right_tile = main_left_tile + 1;

    input_view(page_services& s, QWidget* host);

    void param_changed(uint16_t id, uint16_t value, bool pushed) override;

    bool stereo() const { return stereo_; }

    label_button* link_button() const { return link_; }
    label_button* dynamics_button() const { return dynamics_; }
    value_cell* gain_tile() const { return gain_; }
    value_cell* balance_tile() const { return balance_; }
    value_cell* phase_tile() const { return phase_; }
    // Sends 0 ... 5 aux 1-6, 6 and 7 the effects, 8 main left, 9 main right.
    static int send_function(int index);
    value_cell* send_tile(int index) const { return sends_[static_cast<size_t>(index)]; }

private:
    // Building (input_page.cpp).
    void build_controls(QWidget* column);
    void build_pan();
    void set_texts() override;

    // What the page shows (input_page.cpp).
    int channel_for(int argument) const override;
    void bind_controls();
    void show_look() override;
    void request_words() override;
    void shown() override;
    int meter_channels() const override { return stereo_ ? 2 : 1; }
    int meter_partner() const override;

    // What the user does (input_actions.cpp).
    adjust_target target_of(QWidget* member) const override;
    uint16_t tile_id(int function) const override;
    void toggle_link();
    void show_dynamics();

    bool stereo_ = false;
    label_button* link_ = nullptr;
    label_button* dynamics_ = nullptr;
    value_cell* gain_ = nullptr;
    value_cell* balance_ = nullptr;
    value_cell* phase_ = nullptr;
    std::vector<value_cell*> sends_;
};

using input_page = page_of<input_view>;

} // namespace vk
