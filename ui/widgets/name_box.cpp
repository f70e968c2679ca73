/*
 * Chooses a font and at most two lines for a name, then draws those lines itself instead of
 * letting QLabel do it. The choice is made again whenever the name or the contents rectangle
 * changes, and painting only reads the stored lines and the current font. The label's text stays
 * whole, so each new choice starts from the full name and a wider box can bring back what was
 * elided.
 */
#include "ui/widgets/name_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace vk {

namespace {

struct fitted {
    QFont font;
    QStringList lines;
};

QString elided(const QString& line, const QFont& font, int width) {
    return QFontMetrics(font).elidedText(line, Qt::ElideRight, width);
}

// The text broken into lines of at most `width` where it may break; false
// when its first word alone is wider.
bool wrap(const QString& text, const QFont& font, int width, QStringList& lines) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    // Word wrapping does not split a word, so a word wider than the box shows up as a line whose
    // natural width exceeds `width`.
    bool fits = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        fits = fits && line.naturalTextWidth() <= width;
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return fits && !lines.isEmpty();
}

// At most two lines, the second elided when there was more.
QStringList two_lines(QStringList lines, const QFont& font, int width) {
    // A single line needs no eliding: text split at a line break has at least two parts, and wrap
    // has already checked the width of its lines.
    if (lines.size() <= 1) return lines;
    // Everything after the first line is joined again, so the second line fills up before it is
    // elided: "A", "B", "C" become "A" and "B C".
    const QString rest = lines.mid(1).join(QLatin1Char(' '));
    return {elided(lines[0], font, width), elided(rest, font, width)};
}

fitted fit(const QString& text, const QFont& normal, const QFont& small, int width) {
    if (text.contains(QLatin1Char('\n')))
        return {small, two_lines(text.split(QLatin1Char('\n')), small, width)};
    // The normal font on one line is tried first; the small font is used only when that fails or
    // the text has a line break.
    if (QFontMetrics(normal).horizontalAdvance(text) <= width) return {normal, {text}};
    QStringList wrapped;
    if (wrap(text, small, width, wrapped)) return {small, two_lines(wrapped, small, width)};
    // Reached when a word is too wide even in the small font; two lines would not help, so one
    // elided line keeps the normal font.
    return {normal, {elided(text, normal, width)}};
}

} // namespace

name_box::name_box(QWidget* parent, const QFont& normal, const QFont& small)
    : QLabel(parent), normal_(normal), small_(small) {
    setFont(normal_);
}

void name_box::set_name(const QString& text) {
    // The text is set first because refit reads it back through text().
    setText(text);
    refit();
}

QSize name_box::sizeHint() const {
    const QMargins m = contentsMargins();
    // Takes the taller of the two layouts, so the height does not depend on the name: fonts 20 and
    // 14 high give 28 plus the margins.
    const int lines = std::max(QFontMetrics(normal_).height(), 2 * QFontMetrics(small_).height());
    return {m.left() + m.right(), lines + m.top() + m.bottom()};
}

QSize name_box::minimumSizeHint() const {
    return sizeHint();
}

bool name_box::event(QEvent* e) {
    // The base class handles the event first, then the lines are fitted to the new contents
    // rectangle.
    const bool handled = QLabel::event(e);
    if (e->type() == QEvent::Resize || e->type() == QEvent::ContentsRectChange) refit();
    return handled;
}

void name_box::refit() {
    const fitted f = fit(text(), normal_, small_, std::max(1, contentsRect().width()));
    lines_ = f.lines;
    if (font() != f.font) setFont(f.font);
    update();
}

// The lines centred as a block, each centred across the box.
void name_box::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    const int line_h = QFontMetrics(font()).height();
    // Centres the block: two lines of 14 in an area 40 high start 6 below its top.
    int y = area.top() + (area.height() - line_h * static_cast<int>(lines_.size())) / 2;
    for (const QString& line : lines_) {
        p.drawText(QRect(area.left(), y, area.width(), line_h), Qt::AlignHCenter | Qt::AlignTop,
                   line);
        y += line_h;
    }
}

} // namespace vk
