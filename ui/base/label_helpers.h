// Text placement helpers for labels and custom painting.
#pragma once

#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QString>

namespace vk {

// Draws one line of `text` with the painter's font and pen, vertically
// centred in `area` (same width, one font line high); `align` sets the
// horizontal placement.
void draw_label_vcentered(QPainter& painter, const QRect& area, const QString& text,
                          Qt::Alignment align = Qt::AlignLeft);
// The rectangle draw_label_vcentered uses: top = area top + (area height -
// line height) / 2, truncated toward zero.
QRect label_line_rect(const QRect& area, int line_height);

// Centres the label's text horizontally and its block of lines vertically.
void label_center_vertically(QLabel* label);

// True when `text` holds a line feed.
bool text_has_newline(const char* text);

} // namespace vk
