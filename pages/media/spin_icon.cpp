/*
 * Paints one image, loaded at construction, turned about the widget's centre; set_angle stores the
 * angle and schedules a repaint.
 */
#include "pages/media/spin_icon.h"

#include <QMouseEvent>
#include <QPainter>

#include "storage/resource_store.h"

namespace vk {

spin_icon::spin_icon(const std::string& path, QWidget* parent)
    : QWidget(parent), image_(res_resolve(path)) {}

void spin_icon::set_angle(int tenths) {
    if (tenths == angle_) return;
    angle_ = tenths;
    update();
}

void spin_icon::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moving the origin to the widget's centre and drawing from minus half the image's size makes
    // both centres meet; 450 turns the image 45 degrees clockwise.
    p.translate(QRectF(rect()).center());
    p.rotate(angle_ / 10.0);
    p.drawImage(QPointF(-image_.width() / 2.0, -image_.height() / 2.0), image_);
}

void spin_icon::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return e->ignore();
    pressed_ = true;
}

void spin_icon::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return e->ignore();
    // A release also arrives here when the pointer has left the pressed widget, and then it is no
    // click.
    const bool click = pressed_ && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

} // namespace vk
