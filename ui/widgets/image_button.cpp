/*
 * Shows one image in a normal or a pressed look and turns a left press followed by a release
 * inside into clicked(). The mouse handlers change the pressed state, which schedules a repaint,
 * and painting picks the opacity and the image from that state. The recoloured copy is made ahead,
 * when the colour or the image is set, so painting never has to compute it.
 */
#include "ui/widgets/image_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "storage/resource_store.h"
#include "ui/base/colors.h"

namespace vk {

namespace {

constexpr int empty_side = 32;

} // namespace

image_button::image_button(const std::string& path, QWidget* parent)
    : QWidget(parent), path_(path), image_(res_resolve(path)) {
    resize(sizeHint());
}

void image_button::set_opacity(uint8_t normal, uint8_t pressed) {
    opacity_ = normal;
    pressed_opacity_ = pressed;
    update();
}

void image_button::set_pressed_recolor(uint16_t rgb565) {
    recolor_ = rgb565;
    // A null image leaves no recoloured copy, and paintEvent then falls back to image_.
    recolored_ = image_.isNull() ? QImage() : image_recolored(image_, rgb565);
    update();
}

void image_button::set_image(const std::string& path) {
    if (path == path_) return;
    path_ = path;
    image_ = QImage(res_resolve(path));
    // The recoloured copy belongs to the previous image; without this a press would still show
    // that one.
    if (recolor_) set_pressed_recolor(*recolor_);
    update();
}

void image_button::set_centred(bool on) {
    centred_ = on;
    update();
}

QSize image_button::sizeHint() const {
    return image_.isNull() ? QSize(empty_side, empty_side) : image_.size();
}

void image_button::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity((pressed_ ? pressed_opacity_ : opacity_) / 255.0);
    const QImage& shown = pressed_ && !recolored_.isNull() ? recolored_ : image_;
    if (centred_)
        p.drawImage(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    else
        p.drawImage(rect(), shown);
}

void image_button::set_pressed(bool on) {
    if (pressed_ == on) return;
    pressed_ = on;
    update();
}

void image_button::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        // Ignoring the event lets Qt offer it to the parent widget.
        e->ignore();
        return;
    }
    set_pressed(true);
}

void image_button::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const bool inside = rect().contains(e->position().toPoint());
    // Read before set_pressed clears it. The signal goes out last, so a handler already sees the
    // button released.
    const bool was_pressed = pressed_;
    set_pressed(false);
    if (was_pressed && inside) emit clicked();
}

} // namespace vk
