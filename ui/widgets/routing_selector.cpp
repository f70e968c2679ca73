/*
 * Shows which strips of a 64-bit mask are in use, as lines of coloured text badges. The
 * constructor fixes the badge list and what each strip stands for; after that set() turns mask
 * bits into shown flags and place() flows the shown badges into lines. relayout() stores the
 * rectangles and painting uses them as they are, so a change to the flags, border, font or size
 * has to pass through relayout() before the next paint. heightForWidth() runs the same place()
 * without storing anything, so the height it reports matches what is drawn at that width.
 */
#include "ui/widgets/routing_selector.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "model/channel_model.h"
#include "ui/base/colors.h"
#include "ui/base/fonts.h"
#include "ui/base/palette.h"

namespace vk {

namespace {

constexpr int pad = 2;
constexpr int gap = 2;
constexpr int badge_pad = 2;   // left and right of a badge's text
constexpr int badge_pad_y = 1; // above and below
constexpr int radius = 4;
// Small enough for every member of a full group within a strip.
constexpr int font_px = 12;
constexpr uint16_t header_color = 0xC618;

const char* const headers[routing_selector::section_count] = {"IN", "OUT", "EFX"};
constexpr uint16_t badge_colors[routing_selector::section_count] = {palette::cyan, palette::red,
                                                                    palette::cyan};

} // namespace

routing_selector::routing_selector(const channel_model& channels, QWidget* parent)
    : QWidget(parent) {
    setFont(font_get(font_px));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    build_badges(channels);
    resize(128, 200);
}

// show_strip() counts on the order in which badges are appended: inputs at 0-25, outputs at 26-35,
// effects at 36-37. Names, roles and pairings are read once, so later changes in the model do not
// reach this widget.
void routing_selector::build_badges(const channel_model& channels) {
    for (int n = 0; n < input_badges; ++n)
        badges_.push_back(
            {QString::fromStdString(channels.chan_short_name(kind_input, n)), inputs, false, {}});
    for (int n = 0; n < output_badges; ++n)
        badges_.push_back(
            {QString::fromStdString(channels.chan_short_name(kind_output, n)), outputs, false, {}});
    for (int n = 0; n < effect_badges; ++n)
        badges_.push_back({QString::number(n + 1), effects, false, {}});
    for (int s = 0; s < strip_count; ++s) {
        strip_role& role = strips_[s];
        if (!channels.chan_from_strip(s, role.kind, role.n)) continue;
        // The question goes to the lower neighbour, so a stereo pair shows one badge, that of its
        // left channel. For input 5 it is about input 4; input 0 has no neighbour to ask.
        role.partner =
            role.kind == kind_input && role.n > 0 && channels.chan_is_pair(kind_input, role.n - 1);
    }
}

void routing_selector::set(uint32_t low, uint32_t high) {
    low_ = low;
    high_ = high;
    for (badge& b : badges_)
        b.shown = false;
    section_used_.fill(false);
    for (int s = 0; s < 64; ++s) {
        // Strip 37, for example, is bit 5 of the high word.
        const uint32_t word = s < 32 ? low : high;
        if ((word >> (s % 32)) & 1u) show_strip(s);
    }
    relayout();
    update();
}

void routing_selector::show_strip(int strip) {
    const strip_role& role = strips_[strip];
    // The index skips the badges of the sections before: output 3 is at 26 + 3 = 29, effect 1 at
    // 36 + 1 = 37. A number beyond its section's badges leaves -1.
    int index = -1;
    if (role.kind == kind_output && role.n < output_badges)
        index = input_badges + role.n;
    else if (role.kind == kind_effect && role.n < effect_badges)
        index = input_badges + output_badges + role.n;
    else if (role.kind == kind_input && role.n < input_badges && !role.partner)
        index = role.n;
    if (index < 0) return; // no channel, a stereo partner, or a group
    badges_[index].shown = true;
    section_used_[badges_[index].sec] = true;
}

void routing_selector::set_border(int width, uint16_t color) {
    border_width_ = width;
    border_color_ = color;
    relayout();
    update();
}

std::vector<QString> routing_selector::shown_badges() const {
    std::vector<QString> out;
    for (const badge& b : badges_)
        if (b.shown) out.push_back(b.text);
    return out;
}

bool routing_selector::event(QEvent* e) {
    // Line height and text widths come from the font, so the stored rectangles are out of date
    // once it changes.
    if (e->type() == QEvent::FontChange) relayout();
    return QWidget::event(e);
}

void routing_selector::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    relayout();
}

// Each used section is one flow of labels that wraps within the width: its
// heading first, then its badges, all 2 pixels apart; a section starts on a
// line of its own, and an unused one takes no space.
routing_selector::placement routing_selector::place(int width) const {
    const QFontMetrics fm(font());
    // The border lies inside the widget and takes room from the content: with a border of 1 and a
    // width of 128, items run from x = 3 to 125.
    const int inset = pad + border_width_;
    const int left = inset;
    const int right = width - inset;
    const int line_h = fm.height() + 2 * badge_pad_y;
    placement out;
    out.badges.resize(badges_.size());
    int lines = 0;
    int x = left;
    int y = inset;
    auto start_line = [&] {
        // The first line stays at the inset; only later lines move down.
        if (lines++ > 0) y += line_h + gap;
        x = left;
    };
    auto put = [&](int w) {
        // An item wider than the whole line is still placed at its start and runs over the edge,
        // since another new line would give it no more room.
        if (x > left && x + w > right) start_line(); // wraps unless it is alone
        const QRect r(x, y, w, line_h);
        x += w + gap;
        return r;
    };
    for (int s = 0; s < section_count; ++s) {
        if (!section_used_[s]) continue;
        start_line();
        out.headers[s] = put(fm.horizontalAdvance(QString::fromLatin1(headers[s])));
        for (size_t i = 0; i < badges_.size(); ++i)
            if (badges_[i].sec == s && badges_[i].shown)
                out.badges[i] = put(fm.horizontalAdvance(badges_[i].text) + 2 * badge_pad);
    }
    // y is the top of the last line, so that line's height is still to be added. With nothing
    // shown only the two insets remain, 6 pixels at a border of 1.
    out.height = lines == 0 ? 2 * inset : y + line_h + inset;
    return out;
}

int routing_selector::heightForWidth(int width) const {
    return place(width).height;
}

void routing_selector::relayout() {
    // Hidden badges come back with a null rectangle, so no old position is kept for them.
    const placement p = place(width());
    header_rects_ = p.headers;
    for (size_t i = 0; i < badges_.size(); ++i)
        badges_[i].rect = p.badges[i];
}

std::vector<QRect> routing_selector::shown_badge_rects() const {
    std::vector<QRect> out;
    for (const badge& b : badges_)
        if (b.shown) out.push_back(b.rect);
    return out;
}

void routing_selector::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (border_width_ > 0) {
        // A pen is centred on its path, so the outline moves in by half the pen width to keep the
        // whole stroke within the widget.
        const qreal half = border_width_ / 2.0;
        p.setPen(QPen(color565(border_color_), border_width_));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), radius, radius);
    }
    const QColor text = palette().color(QPalette::WindowText);
    for (int s = 0; s < section_count; ++s) {
        if (!section_used_[s]) continue;
        p.setPen(color565(header_color));
        p.drawText(header_rects_[s], Qt::AlignCenter, QString::fromLatin1(headers[s]));
    }
    for (const badge& b : badges_) {
        if (!b.shown) continue;
        p.setPen(Qt::NoPen);
        p.setBrush(color565(badge_colors[b.sec]));
        p.drawRect(b.rect);
        p.setPen(text);
        p.drawText(b.rect, Qt::AlignCenter, b.text);
    }
}

} // namespace vk
