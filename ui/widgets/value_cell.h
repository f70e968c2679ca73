// The value cell: a checkable tile with a title line over a value area
// ("Freq" over a band's frequency). Pages use rows of them as parameter
// fields, check the one the encoder edits and open the text entry over its
// value area. A click toggles the checked state (clicked() reports it);
// cells carry the object tag 100.
#pragma once

#include <QAbstractButton>
#include <QFont>
#include <cstdint>
#include <optional>
#include <string>

class QPainter;

namespace vk {

class value_cell : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int object_tag = 100;
    static constexpr size_t text_bytes = 23;
    static constexpr int radius = 4;
    static constexpr int border_width = 2;
    static constexpr int min_title_height = 32;
    static constexpr int badge_side = 18;
    static constexpr int badge_inset = 4;
    static constexpr uint16_t default_frame = 0x52CB; // background, border and separator
    static constexpr uint16_t default_value_bg = 0x39E8;
    static constexpr uint16_t checked_bg = 0xA965;
    static constexpr uint16_t checked_accent = 0xFA08; // border and value text when checked

    // Title "title", value "value", white texts, unchecked.
    explicit value_cell(QWidget* parent = nullptr);

    // Both keep at most 23 bytes, cut on a character boundary.
    void set_title(const std::string& utf8);
    void set_value(const std::string& utf8);
    const std::string& title() const { return title_; }
    const std::string& value() const { return value_; }

    // A red "P" badge at the value area's top right.
    void set_badge(bool on);
    bool badge() const { return badge_; }

    // A tag at the value area's top left ("OFF" for a send switched off);
    // the value then shows dimmed, still readable. Empty for none.
    void set_off_tag(const std::string& utf8);
    const std::string& off_tag() const { return off_tag_; }
    bool dimmed() const { return !off_tag_.empty(); }

    // Colours of the unchecked state (a checked cell keeps its own
    // background, border and value text colour) and the value font.
    void set_border_color(uint16_t rgb565);
    void set_bg_color(uint16_t rgb565);
    void set_value_bg(uint16_t rgb565);
    void set_line_color(uint16_t rgb565);
    void set_title_color(uint16_t rgb565);
    void set_value_color(uint16_t rgb565);
    void set_value_font(const QFont& font);
    // Room kept free at the title's ends (for something laid over them); the
    // title is centred between.
    void set_title_insets(int left, int right);

    // Colours as they are drawn in the current state.
    uint16_t frame_bg() const { return isChecked() ? checked_bg : bg_; }
    uint16_t frame_border() const { return isChecked() ? checked_accent : border_; }
    uint16_t value_text_color() const { return isChecked() ? checked_accent : value_color_; }

    // The title row and the value area in widget coordinates, and the value
    // area in window coordinates (where the text entry goes).
    QRect title_rect() const;
    QRect value_rect() const;
    QRect value_area() const;
    QRect badge_rect() const;
    QRect off_tag_rect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QFont value_font() const { return value_font_ ? *value_font_ : font(); }
    void paint_badge(QPainter& p) const;
    void paint_off_tag(QPainter& p) const;

    std::string title_ = "title";
    std::string value_ = "value";
    bool badge_ = false;
    std::string off_tag_;
    int title_inset_left_ = 0;
    int title_inset_right_ = 0;
    uint16_t border_ = default_frame;
    uint16_t bg_ = default_frame;
    uint16_t line_ = default_frame;
    uint16_t value_bg_ = default_value_bg;
    uint16_t title_color_ = 0xFFFF;
    uint16_t value_color_ = 0xFFFF;
    std::optional<QFont> value_font_;
};

} // namespace vk
