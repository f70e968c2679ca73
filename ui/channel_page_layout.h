// The frame shared by the channel pages (input, effects, output): a main
// column and the channel strip at the right. The main column holds the upper
// region (a side column with the back image, "复位" and "直通", then the
// equaliser graph) and the lower region (the band tabs over a row the page
// fills with its own controls, and the "+" / drag strip / "-" column).
#pragma once

#include <QWidget>
#include <cstdint>

namespace vk {

class adjust_column;
class channel_strip;
class eq_editor;
class image_button;
class label_button;
class value_cell;

struct channel_page_frame {
    image_button* back = nullptr;
    label_button* reset = nullptr;
    label_button* bypass = nullptr; // checkable
    QWidget* controls = nullptr;    // the lower middle row, laid out as a row
    adjust_column* adjust = nullptr;
    channel_strip* strip = nullptr; // its ENTER hidden
};

// Builds the frame on `page` (laid out as a row); the graph and tabs come
// from `eq`.
channel_page_frame channel_page_build(QWidget* page, eq_editor& eq);

// A value tile growing in its row, title in the 20-pixel font, value in the
// 24-pixel font, showing `first_text`.
value_cell* channel_tile(QWidget* parent, const char* first_text);
// A rounded button of the controls row (background 0x39E8, `active` while
// pressed or checked).
label_button* channel_row_button(QWidget* parent, uint16_t active);
// A 1 px vertical line `percent` of the row high.
QWidget* channel_separator(QWidget* row, int percent, uint16_t color);

// A send's level text and its pre-fader badge (bit 15).
void send_tile_show(value_cell* cell, uint16_t raw);

} // namespace vk
