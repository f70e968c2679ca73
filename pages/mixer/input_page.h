// The input channel page (page 2, "input"): the equaliser of input n with its
// graph and band tabs, bypass and reset, the stereo link with the neighbour,
// preamp gain, balance and phase, the ten sends, and the channel strip. Its
// tiles, tabs and the strip's pan form one selection that the encoder, the
// "+"/"-" buttons, the drag strip and the keyboard adjust. The gate and
// compressor live on the dynamics overlay in the page's own switcher.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "model/param_vocab.h"
#include "ui/channel_return.h"
#include "ui/eq_editor.h"
#include "ui/meter_binding.h"
#include "ui/meter_timers.h"
#include "ui/page_view.h"
#include "ui/select_adjust.h"

namespace vk {

class adjust_column;
class channel_strip;
class image_button;
class label_button;
class overlay_switcher;
class value_cell;

class input_view : public page_view {
public:
    static constexpr int page = page_input;
    static constexpr const char* name = "input";
    static constexpr int send_count = input_fn::aux_sends + input_fn::effect_sends + 2;
    static constexpr int main_left_tile = input_fn::aux_sends + input_fn::effect_sends;
    static constexpr int main_right_tile = main_left_tile + 1;

    input_view(page_services& s, QWidget* host);
    ~input_view() override;

    void enter() override;
    void leave() override;
    // Shows input n (0 ... 25).
    void update(int n) override;
    // Desktop keys (ui_key codes marked with desktop_key_flag); panel keys
    // do nothing here.
    void key(uint32_t key) override;
    // Encoder 0 adjusts the selection; every call then goes on to the
    // dynamics overlay while it is shown.
    void encoder(int encoder, int steps) override;
    void param_changed(uint16_t id, uint16_t value, bool pushed) override;
    void channel_name(int strip, const char* text) override;

    int channel() const { return n_; }
    bool stereo() const { return stereo_; }
    const channel_return& return_target() const { return return_; }

    image_button* back_button() const { return back_; }
    label_button* reset_button() const { return reset_; }
    label_button* bypass_button() const { return bypass_; }
    label_button* link_button() const { return link_; }
    label_button* dynamics_button() const { return dynamics_; }
    eq_graph* graph() const { return eq_.graph(); }
    band_tab* tab(int index) const { return eq_.tab(index); }
    value_cell* gain_tile() const { return gain_; }
    value_cell* balance_tile() const { return balance_; }
    value_cell* phase_tile() const { return phase_; }
    // Sends 0 ... 5 aux 1-6, 6 and 7 the effects, 8 main left, 9 main right.
    static int send_function(int index);
    value_cell* send_tile(int index) const { return sends_[static_cast<size_t>(index)]; }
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

    // Building (input_page.cpp).
    void build_frame();
    void build_controls(QWidget* column);
    void build_sends(QWidget* parent);
    void build_strip();
    value_cell* make_tile(QWidget* parent, int function, const char* first_text);
    void set_texts();

    // What the page shows (input_refresh.cpp).
    void bind_controls();
    void request_channel();
    void apply_look();
    void bind_meters();
    void request_meters();
    bool show_meters();

    // What the user does (input_actions.cpp).
    adjust_target target_of(QWidget* member) const;
    void strip_event(int event);
    void reset_eq();
    void toggle_link();
    void show_dynamics();
    void toggle_prefader(int function);
    void go_back();

    uint16_t id(int function) const;
    // The id a send tile edits: function 18 of the partner on a stereo strip.
    uint16_t send_id(int function) const;

    int n_ = 0;
    bool stereo_ = false;
    channel_return return_;
    select_adjust selection_;
    eq_editor eq_;
    image_button* back_ = nullptr;
    label_button* reset_ = nullptr;
    label_button* bypass_ = nullptr;
    label_button* link_ = nullptr;
    label_button* dynamics_ = nullptr;
    value_cell* gain_ = nullptr;
    value_cell* balance_ = nullptr;
    value_cell* phase_ = nullptr;
    std::array<value_cell*, send_count> sends_{};
    std::vector<tile> tiles_;
    adjust_column* adjust_ = nullptr;
    channel_strip* strip_ = nullptr;
    overlay_switcher* overlay_ = nullptr;
    std::vector<meter_binding> meter_bindings_;
    std::vector<uint16_t> meter_ids_;
    meter_timers meters_;
};

using input_page = page_of<input_view>;

} // namespace vk
