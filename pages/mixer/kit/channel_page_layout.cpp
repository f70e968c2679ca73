/*
 * Builds the common widget frame of a channel page and the small parts a page puts into it.
 * channel_page_build lays out a main column and a strip beside it, with the upper and lower
 * regions stacked in the main column, and each helper records its widgets in one
 * channel_page_frame that the page receives. Children are created in the order they appear in
 * their row or column, so moving a construction moves the widget. The graph and the usual tabs
 * come from the caller's eq_editor, while the send helpers work on raw send words whose bits 14
 * and 15 are flags beside the level.
 */
#include "pages/mixer/kit/channel_page_layout.h"

#include "model/param_table.h"
#include "model/param_vocab.h"
#include "model/translation.h"
#include "model/value_convert.h"
#include "model/value_text.h"
#include "pages/mixer/kit/eq_editor.h"
#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/press_timing.h"
#include "ui/base/theme.h"
#include "ui/widgets/adjust_column.h"
#include "ui/widgets/back_button.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/eq_graph.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/name_box.h"
#include "ui/widgets/value_cell.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int side_width = 130;
constexpr int side_pad = 16;
constexpr int side_gap = 24;
constexpr int side_button_height = 48;
constexpr int tab_min_width = 120;
constexpr int adjust_width = 100;
// The strip gets 12 percent of the width but at most 140 px: a page 1000 px wide gives it 120 px,
// and from about 1167 px the maximum takes over.
constexpr int strip_share = 12; // percent of the page's width
constexpr int strip_max_width = 140;
constexpr int strip_pad = 8;
constexpr int gap = 8;
constexpr int button_radius = 6;
constexpr int title_px = 20;
constexpr int page_title_px = 24;
constexpr int page_title_small_px = 20;
constexpr int value_px = 24;

// A framed button of the side column ("复位", "直通").
label_button* side_button(QWidget* parent) {
    auto* b = new label_button(parent);
    // The last two colours are the same, so the button looks alike when pressed and when checked;
    // bypass is made checkable, reset is not.
    b->set_colors(theme::channel_control, theme::accent, theme::accent);
    b->set_border(2, theme::channel_control_border);
    set_text_color(b, theme::white);
    box(b).size(pct(100), side_button_height);
    return b;
}

// The back image floats at the top left; the title and the two buttons sit
// in the middle.
void build_side(QWidget* upper, channel_page_frame& f) {
    auto* side = new QWidget(upper);
    box(side)
        .size(side_width, pct(100))
        .pad(side_pad)
        .column(side_gap, flex_align::center, flex_align::center);
    f.back = back_button_create(side);
    // Taken out of the column's layout so that move places it in the corner. Inside the layout it
    // would be centred with the title and buttons and push them down.
    obj_set_ignore_layout(f.back);
    f.back->move(0, 0);
    f.title = new name_box(side, font_get(page_title_px), font_get(page_title_small_px));
    box(f.title).size(pct(100), content);
    set_text_color(f.title, theme::white);
    f.reset = side_button(side);
    f.bypass = side_button(side);
    f.bypass->setCheckable(true);
}

void build_upper(QWidget* main, eq_editor& eq, int share, channel_page_frame& f) {
    auto* upper = new QWidget(main);
    // The upper region takes `share` percent of the height and the lower one grows into the rest:
    // 40 leaves 60.
    box(upper).size(pct(100), pct(share)).row();
    build_side(upper, f);
    eq_graph* graph = eq.build_graph(upper);
    box(graph).size(grow(), pct(100));
    graph->set_background(theme::channel_page_bg);
    graph->set_curve_color(palette::red);
}

void build_lower(QWidget* main, eq_editor& eq, const channel_page_shape& shape,
                 channel_page_frame& f) {
    auto* lower = new QWidget(main);
    box(lower).size(pct(100), grow()).pad(gap).row(gap);
    auto* column = new QWidget(lower);
    box(column).size(grow(), pct(100)).column(gap);
    auto* tabs = new QWidget(column);
    box(tabs).size(pct(100), pct(50)).row(gap);
    // An empty function tests false, and the equaliser builds its own row. A page that supplies
    // `tabs` has to get every equaliser tab built itself, because eq_editor::bind looks them up by
    // index.
    if (shape.tabs)
        shape.tabs(tabs);
    else
        eq.build_tabs(tabs, tab_min_width);
    f.controls = new QWidget(column);
    box(f.controls).size(pct(100), grow()).row(gap, flex_align::start, flex_align::center);
    // A child of `lower` and not of `column`, so it stands beside both the tabs and the controls
    // and spans their full height.
    f.adjust = new adjust_column(lower);
    box(f.adjust).size(adjust_width, pct(100));
}

void build_strip(QWidget* page, channel_page_frame& f) {
    auto* column = new QWidget(page);
    box(column).size(pct(strip_share), pct(100));
    // The maximum is set on the enclosing column; the strip fills that column and so follows it.
    column->setMaximumWidth(strip_max_width);
    f.strip = new channel_strip(column);
    box(f.strip)
        .size(pct(100), pct(100))
        .pad(strip_pad)
        .bg(theme::channel_control)
        .radius(0)
        .border(0);
    set_text_color(f.strip, theme::white);
    obj_set_hidden(f.strip->enter_button(), true);
}

} // namespace

// The strip is built after the main column, which puts it at the right of the row. The returned
// struct holds plain pointers and deletes nothing; the widgets live in the tree under `page`.
channel_page_frame channel_page_build(QWidget* page, eq_editor& eq,
                                      const channel_page_shape& shape) {
    channel_page_frame f;
    box(page).bg(theme::channel_page_bg).row();
    auto* main = new QWidget(page);
    box(main).size(grow(), pct(100)).column();
    build_upper(main, eq, shape.upper_share, f);
    build_lower(main, eq, shape, f);
    build_strip(page, f);
    return f;
}

// The tile shows first_text until the page sets a real value; its width is an equal part of what
// the row has free.
value_cell* channel_tile(QWidget* parent, const char* first_text) {
    auto* cell = new value_cell(parent);
    box(cell).size(grow(), pct(100));
    cell->setFont(font_get(title_px));
    cell->set_value_font(font_get(value_px));
    cell->set_value(first_text);
    return cell;
}

label_button* channel_row_button(QWidget* parent, uint16_t active) {
    auto* b = new label_button(parent);
    b->set_colors(theme::channel_control, active, active);
    b->set_radius(button_radius);
    set_text_color(b, theme::white);
    return b;
}

// The width is fixed at 1 px and the line is simply the widget's background colour.
QWidget* channel_separator(QWidget* row, int percent, uint16_t color) {
    auto* line = new QWidget(row);
    box(line).size(1, pct(percent)).bg(color);
    return line;
}

void channel_send_grid(QWidget* parent, int count, int per_row, int first_main,
                       const std::function<value_cell*(QWidget* row, int index)>& make,
                       const std::function<void(int index)>& long_press) {
    auto* column = new QWidget(parent);
    box(column).size(grow(), pct(100)).column(gap);
    QWidget* row = nullptr;
    for (int i = 0; i < count; ++i) {
        // A new row starts at each multiple of per_row, so 10 sends at 5 per row open rows at 0
        // and 5. Index 0 always opens one, so `row` is set before make uses it. per_row must not
        // be 0.
        if (i % per_row == 0) {
            row = new QWidget(column);
            box(row).size(pct(100), grow()).row(gap);
        }
        value_cell* cell = make(row, i);
        std::function<void()> on_long;
        // long_press is captured by copy because the handler runs long after this function has
        // returned. With first_main 8, sends 0 ... 7 get a handler and 8 and 9 keep the empty one.
        if (i < first_main) on_long = [long_press, i] { long_press(i); };
        new press_timing(cell, {nullptr, on_long, nullptr});
    }
}

void send_toggle_prefader(param_table& table, uint16_t id) {
    const uint16_t raw = table.param_get(id);
    // Flips one bit and keeps the level and the off flag: 0x0064 becomes 0x8064, and a second call
    // brings back 0x0064.
    table.param_set(id, level_has_bit15(raw) ? level_clear_bit15(raw) : level_set_bit15(raw));
}

std::string send_off_tag(uint16_t raw) {
    // A set bit 14 means off, so the tag appears for 0x4000 and is empty for 0x0000.
    return level_has_bit14(raw) ? vk::tr("关") : std::string();
}

void send_tile_show(value_cell* cell, uint16_t raw) {
    // The two flags are independent: a word with both bits 14 and 15 set shows the badge and the
    // off tag together. All three parts are set on each call, so nothing of the previous word
    // remains.
    cell->set_value(value_text(vt_send, raw));
    cell->set_badge(level_has_bit15(raw));
    cell->set_off_tag(send_off_tag(raw));
}

} // namespace vk
