// The group page (page 5, "dca"): switches a group on or off and sets which
// channels belong to it, one checkable cell per strip that can be a member
// (inputs 1-21, PC/MP3, both effects, the six aux outputs). Reached from a
// group strip with the group number; the back image returns to the layers.
#pragma once

#include <QLabel>
#include <array>

#include "pages/mixer/kit/strip_tag.h"
#include "ui/base/deferred_call.h"
#include "ui/kit/page_view.h"

namespace vk {

class image_button;
class label_button;

class dca_view : public page_view {
public:
    static constexpr int page = page_dca;
    static constexpr const char* name = "dca";
    static constexpr int cell_rows = 5;
    static constexpr int cell_columns = 6;
    static constexpr int cell_count = cell_rows * cell_columns;

    dca_view(page_services& s, QWidget* host);

    // Edits group g (0 or 1; other values keep the group shown).
    void update(int g) override;
    // Esc goes back, as the back image does.
    void key(uint32_t key) override;

    int group() const { return group_; }
    QLabel* title() const { return title_; }
    label_button* on_button() const { return on_; }
    label_button* cell(int index) const { return cells_[static_cast<size_t>(index)]; }
    // The channel of a cell (0 ... 29).
    static strip_tag cell_channel(int index);
    image_button* back_button() const { return back_; }
    bool refresh_pending() const { return refresh_.pending(); }

private:
    void build_header();
    void build_panel();
    void refresh();
    void toggle_on();
    void toggle_cell(int index);
    void go_back();

    int group_ = 0;
    image_button* back_ = nullptr;
    QLabel* title_ = nullptr;
    label_button* on_ = nullptr;
    std::array<label_button*, cell_count> cells_{};
    deferred_call refresh_;
};

} // namespace vk
