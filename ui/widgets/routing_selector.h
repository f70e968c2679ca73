// A display of a set of strips by their short names, under the headings
// "IN", "OUT" and "EFX": group members on group strips, the aux outputs that
// follow the main output on the main strip. It has no events of its own.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "ui/base/theme.h"

namespace vk {

class channel_model;

class routing_selector : public QWidget {
public:
    enum section { inputs = 0, outputs = 1, effects = 2 };
    static constexpr int section_count = 3;
    static constexpr int input_badges = 26;
    static constexpr int output_badges = 10;
    static constexpr int effect_badges = 2;

    // 128 x 200, all sections and badges hidden. The badge texts and the
    // strip roles are taken from `channels` now. Presses go through it to
    // what lies below.
    routing_selector(const channel_model& channels, QWidget* parent = nullptr);

    // Shows exactly the badges of the strip mask (bits 0-31 and 32-63).
    void set(uint32_t low, uint32_t high);
    uint32_t low_word() const { return low_; }
    uint32_t high_word() const { return high_; }

    void set_border(int width, uint16_t color);
    int border_width() const { return border_width_; }

    bool section_shown(section s) const { return section_used_[s]; }
    // Texts of the shown badges, section by section.
    std::vector<QString> shown_badges() const;
    // Where the shown badges sit, in the same order.
    std::vector<QRect> shown_badge_rects() const;

    // The height that shows every shown badge at `width`.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;

private:
    struct badge {
        QString text;
        section sec;
        bool shown = false;
        QRect rect;
    };
    struct strip_role {
        int kind = 0;
        int n = 0;
        bool partner = false; // the right channel of a stereo input
    };

    // Where the headings and badges go at a width, and the height it takes.
    struct placement {
        std::array<QRect, section_count> headers{};
        std::vector<QRect> badges; // one per badge, empty when hidden
        int height = 0;
    };

    void build_badges(const channel_model& channels);
    void show_strip(int strip);
    placement place(int width) const;
    void relayout();

    std::vector<badge> badges_;
    std::array<strip_role, 64> strips_{};
    std::array<bool, section_count> section_used_{};
    std::array<QRect, section_count> header_rects_{};
    uint32_t low_ = 0;
    uint32_t high_ = 0;
    int border_width_ = 1;
    uint16_t border_color_ = theme::control;
};

} // namespace vk
