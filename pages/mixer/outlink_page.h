// The aux output group popup (page 18, "outlink"), shown over the main
// output's page: a title with a one-line caption saying what the group does,
// and six checkable buttons for the aux outputs 1-6. A checked
// output is grouped with the main output: its fader follows the main fader
// (bit k of the main-follow word for aux output k + 1).
#pragma once

#include <array>

#include "model/param_vocab.h"
#include "ui/kit/overlay_panel.h"
#include "ui/kit/page_view.h"

namespace vk {

class label_button;

class outlink_view : public page_view {
public:
    static constexpr int page = page_outlink;
    static constexpr const char* name = "outlink";

    outlink_view(page_services& s, QWidget* host);

    // The six labels; asks for the main-follow word.
    void update(int n) override;
    void enter() override;
    void channel_name(int strip, const char* text) override;

    label_button* output_button(int k) const { return buttons_[static_cast<size_t>(k)]; }
    label_button* close_button() const { return close_; }
    const overlay_head& head() const { return head_; }

private:
    void build_buttons(QWidget* panel);
    void set_texts();
    void show_names();
    void show_mask(uint16_t mask);
    void write_mask();

    std::array<label_button*, output_fn::aux_count> buttons_{};
    overlay_head head_{};
    label_button* close_ = nullptr;
};

using outlink_page = page_of<outlink_view>;

} // namespace vk
