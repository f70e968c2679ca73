// The group page (page 5, "dca"): switches a group on or off and sets which
// channels belong to it, one checkable cell per strip that can be a member
// (inputs 1-21, PC/MP3, both effects, the six aux outputs). Reached from a
// group strip with the group number; the back image returns to the layers.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>

#include "ui/deferred_call.h"
#include "ui/page_ops.h"
#include "ui/strip_tag.h"

namespace vk {

class image_button;
class label_button;
struct mixer_context;

class dca_view : public QWidget {
public:
    static constexpr int cell_rows = 5;
    static constexpr int cell_columns = 6;
    static constexpr int cell_count = cell_rows * cell_columns;
    static constexpr uint16_t background = 0x3186;

    dca_view(mixer_context& m, QWidget* page);

    // Edits group g (0 or 1; other values keep the group shown).
    void update(int g);
    void param_changed(uint16_t id);

    int group() const { return group_; }
    QLabel* title() const { return title_; }
    label_button* on_button() const { return on_; }
    label_button* cell(int index) const { return cells_[static_cast<size_t>(index)]; }
    // The channel of a cell (0 ... 29).
    static strip_tag cell_channel(int index);
    image_button* back_button() const { return back_; }
    bool refresh_pending() const { return refresh_.pending(); }

private:
    QWidget* build_header();
    QWidget* build_panel();
    void refresh();
    void toggle_on();
    void toggle_cell(int index);

    mixer_context& m_;
    int group_ = 0;
    image_button* back_ = nullptr;
    QLabel* title_ = nullptr;
    label_button* on_ = nullptr;
    std::array<label_button*, cell_count> cells_{};
    deferred_call refresh_;
};

class dca_page : public page_ops {
public:
    explicit dca_page(mixer_context& m) : page_ops(page_dca, "dca"), m_(m) {}

    void create(QWidget* page, int id) override;
    void update(QWidget* page, int argument) override;
    void param_changed(QWidget* page, uint16_t id, uint16_t value, bool pushed) override;

    static dca_view* view(QWidget* page);

private:
    mixer_context& m_;
};

} // namespace vk
