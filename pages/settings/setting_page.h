// The settings page (page 7, "setting"): a menu of five settings views on the
// left under a back area, and on the right the chosen view's title over a
// nested switcher with the views (8, 9, 12, 13, 15), which every operation
// passes through (page_view::nest). Every entry into the page comes back to
// the scenes view.
#pragma once

#include <QLabel>
#include <array>

#include "pages/settings/settings_menu.h"
#include "ui/base/radio_group.h"
#include "ui/kit/page_view.h"
#include "ui/kit/view_switcher.h"

namespace vk {

class setting_view : public page_view {
public:
    static constexpr int page = page_setting;
    static constexpr const char* name = "setting";

    setting_view(page_services& s, QWidget* host);

    void enter() override;

    // The menu labels and the header in the current language.
    void retranslate();

    QWidget* header() const { return header_; }
    QLabel* header_title() const { return header_title_; }
    QWidget* entry(int index) const { return entries_[static_cast<size_t>(index)]; }
    QLabel* entry_label(int index) const { return labels_[static_cast<size_t>(index)]; }
    QWidget* checked_entry() const { return group_.checked(); }
    QLabel* title() const { return title_; }
    view_switcher* views() const { return views_; }

private:
    QWidget* build_left(QWidget* parent);
    void build_header(QWidget* column);
    void build_menu(QWidget* column);
    QWidget* build_entry(QWidget* menu, int index);
    void build_right(QWidget* parent);
    void entry_chosen(QWidget* entry);

    QWidget* header_ = nullptr;
    QLabel* header_title_ = nullptr;
    std::array<QWidget*, settings_menu_count> entries_{};
    std::array<QLabel*, settings_menu_count> labels_{};
    radio_group group_;
    QLabel* title_ = nullptr;
    view_switcher* views_ = nullptr;
};

} // namespace vk
