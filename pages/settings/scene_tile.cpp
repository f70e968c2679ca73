/*
 * Paints a checkable button as a rounded tile with its text wrapped and centred inside a padded
 * box. Before drawing, the font is shrunk until the wrapped text fits the box's height; measuring
 * and drawing share wrapping(), so both break lines by the same rule.
 */
#include "pages/settings/scene_tile.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

#include "ui/base/colors.h"
#include "ui/base/theme.h"

namespace vk {

namespace {

constexpr int radius = 4;
constexpr int text_pad = 6;
constexpr int smallest_px = 14;

QTextOption wrapping() {
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The height of `text` wrapped to `width` in `font`.
qreal wrapped_height(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    layout.setTextOption(wrapping());
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before height() is read and the next line is created, since it
        // decides how much text this line takes.
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// The tile's font, made smaller (down to 14 pixels) until the name fits.
QFont fitting_font(const QString& text, QFont font, const QSize& box) {
    int px = font.pixelSize();
    // Shrinks one pixel per pass and stops at 14 even if the text is still too tall; a font that
    // starts at 14 or below is left as it is.
    while (px > smallest_px && std::ceil(wrapped_height(text, font, box.width())) > box.height())
        font.setPixelSize(--px);
    return font;
}

} // namespace

scene_tile::scene_tile(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
}

QSize scene_tile::sizeHint() const {
    return {0, fontMetrics().height() + 2 * text_pad};
}

void scene_tile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color565(isChecked() ? palette::blue : theme::toggle));
    p.drawRoundedRect(QRectF(rect()), radius, radius);

    const QRect text_box = rect().adjusted(text_pad, text_pad, -text_pad, -text_pad);
    p.setPen(color565(theme::white));
    // pixelSize() is -1 for a font sized in points, and such a font is drawn unshrunk.
    p.setFont(font().pixelSize() > 0 ? fitting_font(text(), font(), text_box.size()) : font());
    p.setClipRect(text_box);
    p.drawText(QRectF(text_box), text(), wrapping());
}

} // namespace vk
