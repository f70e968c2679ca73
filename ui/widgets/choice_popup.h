// The choice popup: a dimmed full-screen backdrop holding a centred panel
// with a title saying what is chosen, a 4 x 4 grid of checkable entries (at most one checked) and,
// under a line, "取消" and "确认". "确认" reports the checked entry (or none) and closes the popup;
// "取消" and a click on the backdrop only close it.
#pragma once

#include <QLabel>
#include <QStringList>
#include <array>
#include <functional>

#include "ui/base/cover.h"
#include "ui/base/radio_group.h"

namespace vk {

class label_button;

class choice_popup : public cover {
public:
    static constexpr int entry_count = 16;
    static constexpr int columns = 4;
    static constexpr int none = -1;
    static constexpr uint8_t backdrop_opa = 178;
    static constexpr int panel_share = 70; // percent of the surface's width
    static constexpr int panel_pad = 16;
    static constexpr int panel_radius = 8;
    static constexpr uint16_t glow_color = 0x07E0;
    static constexpr int entry_height = 64;
    static constexpr int button_share = 30; // percent of the panel's width

    // Hidden; covers `surface` (the whole screen).
    explicit choice_popup(QWidget* surface);

    // The entries' texts (the first 16) and the two buttons' captions.
    void set_texts(const QStringList& entries, const QString& cancel, const QString& confirm);
    // The title over the entries (already translated).
    void set_title(const QString& title) { title_->setText(title); }
    QLabel* title() const { return title_; }
    // Checks entry `index` (0 ... 15), or none.
    void check(int index);
    int checked() const;

    void open() { show_in_front(); }
    void close() { hide(); }
    // Runs on "确认" with the checked entry (or none), after the popup closed.
    void set_on_confirm(std::function<void(int index)> fn) { on_confirm_ = std::move(fn); }

    label_button* entry(int index) const { return entries_[static_cast<size_t>(index)]; }
    label_button* cancel_button() const { return cancel_; }
    label_button* confirm_button() const { return confirm_; }
    QWidget* panel() const { return panel_; }

private:
    void build_grid();
    void build_buttons();
    void confirm();

    QWidget* panel_ = nullptr;
    QLabel* title_ = nullptr;
    std::array<label_button*, entry_count> entries_{};
    radio_group group_;
    label_button* cancel_ = nullptr;
    label_button* confirm_ = nullptr;
    std::function<void(int)> on_confirm_;
};

} // namespace vk
