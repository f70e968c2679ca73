// The effects page (page 4, "efx"): one effect unit and its return channel.
// The unit's program (factory 1-16, user 17-32), the effect type of a user
// program and the effect's two parameters sit in three tiles; the return's
// equaliser, its eight sends and its strip follow the input page's layout
// and selection-and-adjust scheme. Two choice popups pick a program and a
// user program's type; "输入" shows what every source sends into the unit.
#pragma once

#include <QPointer>
#include <vector>

#include "model/param_vocab.h"
#include "pages/mixer/channel_page.h"
#include "ui/widgets/choice_popup.h"

class QLabel;

namespace vk {

class efx_view : public channel_page_view {
public:
    static constexpr int page = page_efx;
    static constexpr const char* name = "efx";
    static constexpr int send_count = effect_fn::aux_sends + 2;
    static constexpr int main_left_tile = effect_fn::aux_sends;

    efx_view(page_services& s, QWidget* host);
    ~efx_view() override;

    // Shown again by a channel page going back to this unit: the page keeps
    // its own return target and shows the unit's sends overlay.
    void show_sends_again(int n);

    uint16_t program_id() const;

    label_button* input_button() const { return input_; }
    value_cell* effect_tile() const { return effect_; }
    value_cell* param_tile(int index) const { return index == 0 ? param1_ : param2_; }
    QLabel* choose_label() const { return choose_; }
    image_button* edit_image() const { return edit_; }
    // Sends 0 ... 5 aux 1-6, 6 main left, 7 main right.
    static int send_function(int index);
    value_cell* send_tile(int index) const { return sends_[static_cast<size_t>(index)]; }
    choice_popup* program_popup() const { return program_popup_; }
    choice_popup* type_popup() const { return type_popup_; }

protected:
    // Keeps the edit image at the "效果" tile's top right.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Building (efx_page.cpp).
    void build_effect_tiles(QWidget* row);
    void build_effect_overlays();
    void build_input_button(QWidget* row);
    void build_popups();
    void set_texts() override;

    // What the page shows (efx_refresh.cpp).
    int channel_for(int argument) const override;
    void bind_controls();
    void show_program(uint16_t program);
    void show_type(uint16_t type);
    void show_edit_image();
    void show_look() override;
    void request_words() override;
    void shown() override;
    void entered() override;
    void leaving() override;

    // What the user does (efx_actions.cpp).
    adjust_target target_of(QWidget* member) const override;
    void adjust(int steps) override;
    bool take_key(uint32_t ui_key) override;
    void close_popups();
    void show_sends();
    void open_program_popup();
    void open_type_popup();
    void pick_program(int index);
    void pick_type(int index);

    uint16_t program() const;
    bool user_program() const;

    bool writing_type_ = false; // the type's parameters are being written
    label_button* input_ = nullptr;
    value_cell* effect_ = nullptr;
    value_cell* param1_ = nullptr;
    value_cell* param2_ = nullptr;
    QLabel* choose_ = nullptr;
    image_button* edit_ = nullptr;
    std::vector<value_cell*> sends_;
    // On the surface, not in the page: kept by pointer as the surface may go first.
    QPointer<choice_popup> program_popup_;
    QPointer<choice_popup> type_popup_;
    bool sends_prepared_ = false; // the sends overlay was shown before
};

using efx_page = page_of<efx_view>;

} // namespace vk
