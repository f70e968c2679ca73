/*
 * Computes where a single line of text sits in an area and draws it there, with small helpers for
 * labels and C strings.
 */
#include "ui/base/label_helpers.h"

#include <QFontMetrics>
#include <cstring>

namespace vk {

QRect label_line_rect(const QRect& area, int line_height) {
    // An area 21 high with a 16-pixel line starts 2 below the top; one 10 high starts 3 above it.
    const int top = area.top() + (area.height() - line_height) / 2;
    return {area.left(), top, area.width(), line_height};
}

void draw_label_vcentered(QPainter& painter, const QRect& area, const QString& text,
                          Qt::Alignment align) {
    const QRect line = label_line_rect(area, QFontMetrics(painter.font()).height());
    painter.drawText(line, static_cast<int>((align & Qt::AlignHorizontal_Mask) | Qt::AlignTop),
                     text);
}

void label_center_vertically(QLabel* label) {
    label->setAlignment(Qt::AlignCenter);
}

bool text_has_newline(const char* text) {
    return text != nullptr && std::strchr(text, '\n') != nullptr;
}

} // namespace vk
