// The band tab: the checkable tile of one equaliser section (a filter or a
// parametric band) with a title over three value lines, e.g. frequency,
// family and slope. A press on a line selects it before the click arrives,
// so the page's click handling already sees which parameter the user means.
// A click toggles the checked state (clicked() reports it); tabs carry the
// object tag 101.
#pragma once

#include <QAbstractButton>
#include <QFont>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vk {

class band_tab : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int object_tag = 101;
    static constexpr int line_count = 3;
    static constexpr size_t text_bytes = 15;
    static constexpr int radius = 4;
    static constexpr int border_width = 2;
    static constexpr int min_title_height = 32;
    static constexpr int multiline_font_px = 18;
    static constexpr uint16_t border_color = 0x52CB; // also the separators
    static constexpr uint16_t value_bg = 0x39E8;     // also the selected line, unchecked
    static constexpr uint16_t checked_accent = 0xFA08;

    // Placeholder texts, no line selected, unchecked.
    explicit band_tab(QWidget* parent = nullptr);

    // Both keep at most 15 bytes, cut on a character boundary; a line index
    // outside 0 ... 2 does nothing.
    void set_title(const std::string& utf8);
    void set_line(int index, const std::string& utf8);
    const std::string& title() const { return title_; }
    const std::string& line(int index) const;

    // The font of the three lines (the title keeps the widget's font).
    void set_line_font(const QFont& font);

    // -1 until a line is pressed or selected.
    int selected_line() const { return selected_; }
    // Clamped to -1 ... 2 (-1 clears the selection).
    void select_line(int index);

    // Areas in widget coordinates: the title, and line 0, 1 or 2 (any other
    // index: the whole tab).
    QRect title_rect() const;
    QRect line_rect(int index) const;
    // The same in window coordinates, for the text entry.
    QRect line_area(int index) const;

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QRect value_rect() const;
    int slot_height() const;

    std::string title_ = "title";
    std::array<std::string, line_count> lines_{"value", "value", "value"};
    int selected_ = -1;
    std::optional<QFont> line_font_;
};

} // namespace vk
