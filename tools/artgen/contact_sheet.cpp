/*
 * Lays the images out left to right in rows on a fixed-width sheet, in input order. The first pass
 * only measures: it gives each cell an origin and finds the total height, which must be known
 * before the sheet can be allocated. The second pass then paints cell i at origin i.
 */
#include "contact_sheet.h"

#include <QPainter>
#include <algorithm>

namespace artgen {

namespace {

constexpr int zoom = 3;
constexpr int gap = 12;
constexpr int sheet_width = 1500;

// Each cell shows the image at 1x on one grey and at 3x on a darker one.
QSize cell_size(const QImage& img) {
    return QSize(img.width() * (1 + zoom) + 3 * gap, img.height() * zoom + 2 * gap);
}

void draw_cell(QPainter& p, const QPoint& at, const QImage& img) {
    const QSize size = cell_size(img);
    p.fillRect(QRect(at, size), QColor(0x42, 0x41, 0x42)); // 0x4208
    const QRect big(at.x() + 2 * gap + img.width(), at.y() + gap, img.width() * zoom,
                    img.height() * zoom);
    p.fillRect(big, QColor(0x31, 0x30, 0x31)); // 0x3186
    p.drawImage(QPoint(at.x() + gap, at.y() + gap), img);
    p.drawImage(big, img);
}

} // namespace

QImage contact_sheet(const std::vector<NamedImage>& images) {
    std::vector<QPoint> origins;
    int x = 0, y = 0, row_h = 0;
    for (const NamedImage& n : images) {
        const QSize s = cell_size(n.image);
        // Without x > 0, a cell wider than the sheet would wrap before anything was placed; it
        // takes a row start and is cut at the right edge.
        if (x > 0 && x + s.width() > sheet_width) {
            x = 0;
            y += row_h + 4;
            row_h = 0;
        }
        origins.emplace_back(x, y);
        x += s.width() + 4;
        row_h = std::max(row_h, s.height());
    }
    QImage sheet(sheet_width, y + row_h, QImage::Format_ARGB32);
    sheet.fill(QColor(0x10, 0x10, 0x10));
    QPainter p(&sheet);
    for (size_t i = 0; i < images.size(); ++i)
        draw_cell(p, origins[i], images[i].image);
    return sheet;
}

} // namespace artgen
