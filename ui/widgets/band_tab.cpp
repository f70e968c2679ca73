/*
 * Draws one tile with a title above three value lines and remembers which line was pressed last.
 * title_rect sets the top edge of value_rect, slot_height divides what remains, and painting and
 * press detection both use the resulting line_rect, so the areas seen and touched agree. Setters
 * store their value and ask for a repaint.
 */
#include "ui/widgets/band_tab.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "base/utf8_text.h"
#include "ui/base/colors.h"
#include "ui/base/fonts.h"
#include "ui/base/obj_helpers.h"
#include "ui/widgets/tile_frame.h"

namespace vk {

namespace {

constexpr int default_width = 130;
constexpr int default_height = 160;

bool has_line_break(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// Line breaks as Qt draws them: "\r\n" and a lone "\r" become "\n".
QString display_text(const std::string& text) {
    QString s = QString::fromStdString(text);
    // The pair goes first; the other way round "a\r\nb" would end up with two line breaks.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

} // namespace

band_tab::band_tab(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    obj_set_tag(this, object_tag);
    resize(default_width, default_height);
}

void band_tab::set_title(const std::string& utf8) {
    // Bytes, not characters: at three bytes each, five Chinese characters fill the 15.
    title_ = utf8_cut(utf8, text_bytes);
    update();
}

void band_tab::set_line(int index, const std::string& utf8) {
    if (index < 0 || index >= line_count) return;
    lines_[static_cast<size_t>(index)] = utf8_cut(utf8, text_bytes);
    update();
}

const std::string& band_tab::line(int index) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    return index >= 0 && index < line_count ? lines_[static_cast<size_t>(index)] : none;
}

void band_tab::set_line_font(const QFont& font) {
    line_font_ = font;
    update();
}

void band_tab::select_line(int index) {
    selected_ = std::clamp(index, -1, line_count - 1);
    update();
}

QRect band_tab::title_rect() const {
    const int b = border_width;
    const int th = std::max(min_title_height, QFontMetrics(font()).height());
    return {b, b, width() - 2 * b, th};
}

QRect band_tab::value_rect() const {
    const int b = border_width;
    // Both corner points belong to the rectangle: at 130 by 160 with a 32-pixel title it runs from
    // (2, 34) to (127, 157).
    return QRect(QPoint(b, title_rect().bottom() + 1), QPoint(width() - 1 - b, height() - 1 - b));
}

int band_tab::slot_height() const {
    // Takes off the two separators: a value area 124 high gives (124 - 4) / 3 = 40. A tab too low
    // for them gives 0, not a negative height.
    return std::max(0, (value_rect().height() - 2 * border_width) / 3);
}

QRect band_tab::line_rect(int index) const {
    if (index < 0 || index >= line_count) return rect();
    const QRect v = value_rect();
    const int h = slot_height();
    // With 40-pixel slots below y = 34 the lines start at 34, 76 and 118.
    const int top = v.top() + index * (h + border_width);
    // The last line takes what the division left over.
    const int bottom = index == line_count - 1 ? v.bottom() : top + h - 1;
    return QRect(QPoint(v.left(), top), QPoint(v.right(), bottom));
}

QRect band_tab::line_area(int index) const {
    const QRect r = line_rect(index);
    return {mapTo(window(), r.topLeft()), r.size()};
}

QSize band_tab::sizeHint() const {
    return {default_width, default_height};
}

void band_tab::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        const QPoint p = e->position().toPoint();
        for (int i = 0; i < line_count; ++i) {
            // A press on the title or a separator matches no line and keeps the earlier selection.
            if (!line_rect(i).contains(p)) continue;
            selected_ = i;
            break;
        }
        update();
    }
    // The base class still needs the press to produce the click.
    QAbstractButton::mousePressEvent(e);
}

void band_tab::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int b = border_width;
    paint_tile_frame(p, rect(), Qt::transparent,
                     color565(isChecked() ? checked_accent : border_color), b, radius);
    const QRect v = value_rect();
    if (v.isValid()) p.fillRect(v, color565(value_bg));
    // Two separators a tenth of the width in from each side.
    const int inset = v.width() / 10;
    const int h = slot_height();
    for (int k = 1; k < line_count; ++k) {
        const int y = v.top() + k * h + (k - 1) * b;
        p.fillRect(QRect(v.left() + inset, y, v.width() - 2 * inset, b), color565(border_color));
    }
    // Drawn over the background and before the text. On an unchecked tab the colour equals the
    // background, so the selection does not show.
    if (selected_ >= 0)
        p.fillRect(line_rect(selected_), color565(isChecked() ? checked_accent : value_bg));

    const QColor text = palette().color(QPalette::WindowText);
    p.setPen(text);
    const auto draw = [&](const QRect& r, const std::string& s, const QFont& f) {
        // Text with a line break gets the 18-pixel font in place of the chosen one.
        p.setFont(has_line_break(s) ? font_get(multiline_font_px) : f);
        p.drawText(r, Qt::AlignCenter, display_text(s));
    };
    if (has_line_break(title_)) {
        draw(title_rect(), title_, font());
    } else {
        p.setFont(font());
        paint_tile_title(p, this, title_rect(), display_text(title_));
    }
    const QFont line_font = line_font_ ? *line_font_ : font();
    for (int i = 0; i < line_count; ++i)
        draw(line_rect(i), lines_[static_cast<size_t>(i)], line_font);
}

} // namespace vk
