// The frame shared by the channel pages (input, effects, output): a main
// column and the channel strip at the right. The main column holds the upper
// region (a side column with the back image, the page's title naming the
// channel, "复位" and "直通", then the
// equaliser graph) and the lower region (the band tabs over a row the page
// fills with its own controls, and the "+" / drag strip / "-" column).
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

namespace vk {

class adjust_column;
class channel_strip;
class eq_editor;
class image_button;
class label_button;
class name_box;
class param_table;
class value_cell;

struct channel_page_frame {
    image_button* back = nullptr;
    name_box* title = nullptr; // the channel: its own name over the user's
    label_button* reset = nullptr;
    label_button* bypass = nullptr; // checkable
    QWidget* controls = nullptr;    // the lower middle row, laid out as a row
    adjust_column* adjust = nullptr;
    channel_strip* strip = nullptr; // its ENTER hidden
};

// What a page changes of the frame: the upper region's share of the height,
// and the tab row's content (empty: the equaliser's tabs in one row, each at
// least 120 px wide).
struct channel_page_shape {
    int upper_share = 40;
    std::function<void(QWidget* row)> tabs;
};

// Builds the frame on `page` (laid out as a row); the graph and tabs come
// from `eq`.
channel_page_frame channel_page_build(QWidget* page, eq_editor& eq,
                                      const channel_page_shape& shape = {});

// A value tile growing in its row, title in the 20-pixel font, value in the
// 24-pixel font, showing `first_text`.
value_cell* channel_tile(QWidget* parent, const char* first_text);
// A rounded button of the controls row (background 0x39E8, `active` while
// pressed or checked).
label_button* channel_row_button(QWidget* parent, uint16_t active);
// A 1 px vertical line `percent` of the row high.
QWidget* channel_separator(QWidget* row, int percent, uint16_t color);

// The send tiles: rows of `per_row` in a column growing in `parent`, tile i
// built by `make` in its row. A long press on send i below `first_main` runs
// `long_press`(i); the main sends time a long press too, and do nothing on it.
void channel_send_grid(QWidget* parent, int count, int per_row, int first_main,
                       const std::function<value_cell*(QWidget* row, int index)>& make,
                       const std::function<void(int index)>& long_press);

// The tag beside a send's level: "OFF" (translated) for a send switched off
// (bit 14), empty for one that is on.
std::string send_off_tag(uint16_t raw);
// A send's level text, its pre-fader badge (bit 15) and, for a send switched
// off, its level dimmed with the off tag.
void send_tile_show(value_cell* cell, uint16_t raw);
// Switches bit 15 (pre-fader) of the send `id` with param_set.
void send_toggle_prefader(param_table& table, uint16_t id);

} // namespace vk
