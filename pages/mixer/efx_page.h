// The effects page (page 4, "efx"): one effect unit and its return channel.
// The unit's program (factory 1-16, user 17-32), the effect type of a user
// program and the effect's two parameters sit in three tiles; the return's
// equaliser, its eight sends and its strip follow the input page's layout
// and selection-and-adjust scheme. Two choice popups pick a program and a
// user program's type; "输入" shows what every source sends into the unit.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

#include "model/param_vocab.h"
#include "ui/channel_return.h"
#include "ui/eq_editor.h"
#include "ui/meter_binding.h"
#include "ui/meter_timers.h"
#include "ui/page_view.h"
#include "ui/select_adjust.h"
#include "ui/widgets/choice_popup.h"

class QLabel;

namespace vk {

class adjust_column;
class channel_strip;
class image_button;
class label_button;
class overlay_switcher;
class value_cell;

class efx_view : public page_view {
public:
    static constexpr int page = page_efx;
    static constexpr const char* name = "efx";
    static constexpr int send_count = effect_fn::aux_sends + 2;
    static constexpr int main_left_tile = effect_fn::aux_sends;

    efx_view(page_services& s, QWidget* host);
    ~efx_view() override;

    void enter() override;
    void leave() override;
    // Shows effect n (0 or 1).
    void update(int n) override;
    void key(uint32_t key) override;
    // Encoder 0 adjusts the selection; a program that changes is sent at once.
    void encoder(int encoder, int steps) override;
    void param_changed(uint16_t id, uint16_t value, bool pushed) override;
    void channel_name(int strip, const char* text) override;

    // Shown again by a channel page going back to this unit: the page keeps
    // its own return target and shows the unit's sends overlay.
    void show_sends_again(int n);

    int channel() const { return n_; }
    const channel_return& return_target() const { return return_; }
    uint16_t program_id() const;

    image_button* back_button() const { return back_; }
    label_button* reset_button() const { return reset_; }
    label_button* bypass_button() const { return bypass_; }
    label_button* input_button() const { return input_; }
    eq_graph* graph() const { return eq_.graph(); }
    band_tab* tab(int index) const { return eq_.tab(index); }
    value_cell* effect_tile() const { return effect_; }
    value_cell* param_tile(int index) const { return index == 0 ? param1_ : param2_; }
    QLabel* choose_label() const { return choose_; }
    image_button* edit_image() const { return edit_; }
    // Sends 0 ... 5 aux 1-6, 6 main left, 7 main right.
    static int send_function(int index);
    value_cell* send_tile(int index) const { return sends_[static_cast<size_t>(index)]; }
    choice_popup* program_popup() const { return program_popup_; }
    choice_popup* type_popup() const { return type_popup_; }
    adjust_column* adjuster() const { return adjust_; }
    channel_strip* strip() const { return strip_; }
    select_adjust& selection() { return selection_; }
    overlay_switcher* overlay() const { return overlay_; }
    meter_timers& meters() { return meters_; }

protected:
    // Keeps the edit image at the "效果" tile's top right.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct tile {
        value_cell* cell;
        int function;
    };

    // Building (efx_page.cpp).
    void build_frame();
    void build_effect_tiles(QWidget* row);
    void build_effect_overlays();
    void build_sends(QWidget* row);
    void build_input_button(QWidget* row);
    void build_popups();
    value_cell* make_tile(QWidget* parent, int function, const char* first_text);
    void set_texts();

    // What the page shows (efx_refresh.cpp).
    void bind_controls();
    void show_program(uint16_t program);
    void show_type(uint16_t type);
    void show_edit_image();
    void request_channel();
    void bind_meters();

    // What the user does (efx_actions.cpp).
    adjust_target target_of(QWidget* member) const;
    void strip_event(int event);
    void reset_eq();
    void show_sends();
    void open_program_popup();
    void open_type_popup();
    void pick_program(int index);
    void pick_type(int index);
    void go_back();

    uint16_t id(int function) const;
    uint16_t program() const;
    bool user_program() const;

    int n_ = 0;
    channel_return return_;
    bool keep_return_ = false;
    bool writing_type_ = false; // the type's parameters are being written
    select_adjust selection_;
    eq_editor eq_;
    image_button* back_ = nullptr;
    label_button* reset_ = nullptr;
    label_button* bypass_ = nullptr;
    label_button* input_ = nullptr;
    value_cell* effect_ = nullptr;
    value_cell* param1_ = nullptr;
    value_cell* param2_ = nullptr;
    QLabel* choose_ = nullptr;
    image_button* edit_ = nullptr;
    std::array<value_cell*, send_count> sends_{};
    std::vector<tile> tiles_;
    // On the surface, not in the page: kept by pointer as the surface may go first.
    QPointer<choice_popup> program_popup_;
    QPointer<choice_popup> type_popup_;
    adjust_column* adjust_ = nullptr;
    channel_strip* strip_ = nullptr;
    overlay_switcher* overlay_ = nullptr;
    bool sends_prepared_ = false; // the sends overlay was shown before
    std::vector<meter_binding> meter_bindings_;
    std::vector<uint16_t> meter_ids_;
    meter_timers meters_;
};

using efx_page = page_of<efx_view>;

} // namespace vk
