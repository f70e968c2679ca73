// The scenes view (page 8, "set_mode"): the 16 stored modes of the mixer as
// tiles, one of them chosen, and five buttons acting on the chosen one:
// rename, call, save, import from a file, export to a file.
#pragma once

#include <QLabel>
#include <QPointer>
#include <array>

#include "pages/settings/recall_preview_panel.h"
#include "pages/settings/scene_tile.h"
#include "ui/base/radio_group.h"
#include "ui/kit/page_view.h"

namespace vk {

class label_button;
struct scene_desk;

enum scene_button : int {
    scene_rename,
    scene_call,
    scene_save,
    scene_import,
    scene_export,
    scene_button_count,
};

class scenes_view : public page_view {
public:
    static constexpr int page = page_set_mode;
    static constexpr const char* name = "set_mode";
    static constexpr int scene_count = 16;
    static constexpr int grid_rows = 3;
    static constexpr int grid_columns = 6;

    scenes_view(page_services& s, QWidget* host, scene_desk& desk);

    void enter() override;
    void mode_name(int mode, const char* text) override;

    // The chosen scene (1 ... 16), or 0.
    int chosen_scene() const;
    // Chooses scene n (1 ... 16; other numbers change nothing).
    void choose_scene(int n);

    scene_tile* tile(int n) const { return tiles_[static_cast<size_t>(n - 1)]; }
    QLabel* number(int n) const { return numbers_[static_cast<size_t>(n - 1)]; }
    label_button* button(scene_button b) const { return buttons_[static_cast<size_t>(b)]; }
    scene_desk& desk() const { return desk_; }
    // The recall preview while it shows, or null.
    recall_preview_panel* preview() const { return preview_; }

private:
    void build_grid(QWidget* column);
    QWidget* build_cell(QWidget* row, int n);
    void build_buttons(QWidget* column);
    void pressed(scene_button b);
    void call_pressed(int n);
    bool preview_wanted() const;
    void open_preview(int n);
    void call(int n);
    void rename(int n);
    void renamed(int n, const std::string& text);
    void show_name(int n, const std::string& text);
    void current_mode_changed(uint16_t mode);

    scene_desk& desk_;
    QPointer<recall_preview_panel> preview_;
    // The mixer's current mode as last shown.
    uint16_t current_mode_ = 0;
    std::array<scene_tile*, scene_count> tiles_{};
    std::array<QLabel*, scene_count> numbers_{};
    std::array<label_button*, scene_button_count> buttons_{};
    radio_group group_;
};

} // namespace vk
