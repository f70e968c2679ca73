/*
 * Stores a tile's texts, colours and flags, and draws them all in one paint pass. The setters only
 * record a value and request a repaint; geometry is worked out afresh from the current size and
 * font, so nothing needs invalidating on a resize. The value area hangs below the title row, and
 * the badge and the off tag hang from the value area's corners, so a change to the title height
 * moves them all.
 */
#include "ui/widgets/value_cell.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "base/utf8_text.h"
#include "ui/base/colors.h"
#include "ui/base/fonts.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/palette.h"
#include "ui/widgets/tile_frame.h"

namespace vk {

namespace {
constexpr int default_side = 130;
constexpr int badge_font_px = 12;
constexpr uint16_t badge_border = 0x0000;
constexpr qreal dimmed_opacity = 0.45;
constexpr int off_tag_pad = 3;
constexpr uint16_t off_tag_bg = 0x8410;
constexpr uint16_t off_tag_text = 0x0000;
} // namespace

value_cell::value_cell(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    obj_set_tag(this, object_tag);
    resize(default_side, default_side);
}

void value_cell::set_title(const std::string& utf8) {
    // The limit counts bytes, so a title in a multi-byte script holds fewer than 23 characters.
    title_ = utf8_cut(utf8, text_bytes);
    update();
}

void value_cell::set_value(const std::string& utf8) {
    value_ = utf8_cut(utf8, text_bytes);
    update();
}

void value_cell::set_badge(bool on) {
    badge_ = on;
    update();
}

void value_cell::set_off_tag(const std::string& utf8) {
    off_tag_ = utf8_cut(utf8, text_bytes);
    update();
}

void value_cell::set_border_color(uint16_t rgb565) {
    border_ = rgb565;
    update();
}

void value_cell::set_bg_color(uint16_t rgb565) {
    bg_ = rgb565;
    update();
}

void value_cell::set_value_bg(uint16_t rgb565) {
    value_bg_ = rgb565;
    update();
}

void value_cell::set_line_color(uint16_t rgb565) {
    line_ = rgb565;
    update();
}

void value_cell::set_title_insets(int left, int right) {
    title_inset_left_ = left;
    title_inset_right_ = right;
    update();
}

void value_cell::set_title_color(uint16_t rgb565) {
    title_color_ = rgb565;
    update();
}

void value_cell::set_value_color(uint16_t rgb565) {
    value_color_ = rgb565;
    update();
}

void value_cell::set_value_font(const QFont& font) {
    // From here on the value no longer follows the widget's own font.
    value_font_ = font;
    update();
}

QRect value_cell::title_rect() const {
    const int b = border_width;
    // Grows with a tall font but never drops below 32, so cells with small fonts keep their titles
    // aligned.
    const int th = std::max(min_title_height, QFontMetrics(font()).height());
    return {b, b, width() - 2 * b, th};
}

QRect value_cell::value_rect() const {
    const int b = border_width;
    const QRect title = title_rect();
    // In a 130 x 130 cell with the minimum title height the title takes rows 2 to 33 and the value
    // rows 34 to 127. A cell too short for both gives an invalid rectangle, which paintEvent
    // checks before filling.
    return QRect(QPoint(b, title.bottom() + 1), QPoint(width() - 1 - b, height() - 1 - b));
}

QRect value_cell::value_area() const {
    const QRect r = value_rect();
    // Computed for the cell's position at the time of the call, so ask again after the cell has
    // moved.
    return {mapTo(window(), r.topLeft()), r.size()};
}

QRect value_cell::badge_rect() const {
    const QRect v = value_rect();
    // The + 1 makes up for the inclusive right(): with v.right() at 127 the badge covers x 106 to
    // 123, leaving 4 pixels free.
    return {v.right() - badge_inset - badge_side + 1, v.top() + badge_inset, badge_side,
            badge_side};
}

QRect value_cell::off_tag_rect() const {
    const QRect v = value_rect();
    // Must be the font paint_off_tag draws with, or the tag's width would not fit its text.
    const QFontMetrics fm(font_get(badge_font_px));
    const int w = fm.horizontalAdvance(QString::fromStdString(off_tag_)) + 2 * off_tag_pad;
    return {v.left() + badge_inset, v.top() + badge_inset, w, badge_side};
}

QSize value_cell::sizeHint() const {
    return {default_side, default_side};
}

void value_cell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paint_tile_frame(p, rect(), color565(frame_bg()), color565(frame_border()), border_width,
                     radius);
    const QRect title = title_rect();
    const QRect value = value_rect();
    if (value.isValid()) p.fillRect(value, color565(value_bg_));
    // The separator along the title's last row, one pixel past the inner width.
    p.fillRect(QRect(title.left(), title.bottom(), title.width() + 1, 1), color565(line_));

    p.setFont(font());
    p.setPen(color565(title_color_));
    paint_tile_title(p, this, title.adjusted(title_inset_left_, 0, -title_inset_right_, 0),
                     QString::fromStdString(title_));
    p.setFont(value_font());
    p.setPen(color565(value_text_color()));
    if (dimmed()) p.setOpacity(dimmed_opacity);
    p.drawText(value, Qt::AlignCenter, QString::fromStdString(value_));
    // Only the value text is dimmed; the tag and the badge below are drawn at full strength.
    p.setOpacity(1.0);

    if (dimmed()) paint_off_tag(p);
    if (badge_) paint_badge(p);
}

void value_cell::paint_badge(QPainter& p) const {
    const QRect badge = badge_rect();
    p.fillRect(badge, color565(badge_border));
    // Leaves one pixel of the first fill showing as the outline.
    p.fillRect(badge.adjusted(1, 1, -1, -1), color565(palette::red));
    p.setFont(font_get(badge_font_px));
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, QStringLiteral("P"));
}

void value_cell::paint_off_tag(QPainter& p) const {
    const QRect tag = off_tag_rect();
    p.fillRect(tag, color565(off_tag_bg));
    p.setFont(font_get(badge_font_px));
    p.setPen(color565(off_tag_text));
    p.drawText(tag, Qt::AlignCenter, QString::fromStdString(off_tag_));
}

} // namespace vk
