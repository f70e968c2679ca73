/*
 * Paints a blurred shape on a sibling widget placed directly below its target. The target's move,
 * resize, show and hide events, caught by an event filter, and both setters lead to follow(),
 * which sets place, stacking and visibility together. The image is made only when painting needs
 * it and kept until the shape, radius or pixel ratio changes.
 */
#include "ui/widgets/shadow_behind.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

#include "ui/base/obj_helpers.h"

namespace vk {

shadow_behind::shadow_behind(QWidget* target, shadow_style style)
    : QWidget(target->parentWidget()), target_(target), style_(style) {
    obj_set_ignore_layout(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    target_->installEventFilter(this);
    hide();
}

void shadow_behind::set_shape(const QRectF& shape, qreal radius) {
    if (shape == shape_ && radius == radius_) return;
    shape_ = shape;
    radius_ = radius;
    image_ = QImage();
    follow();
}

void shadow_behind::set_on(bool on) {
    on_ = on;
    follow();
}

bool shadow_behind::eventFilter(QObject* watched, QEvent* e) {
    if (watched == target_) {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// Around the shape, under the target, shown unless the target was hidden.
void shadow_behind::follow() {
    // The shape is rounded outwards to whole pixels, then grown on each side: 100 x 8 at (10, 20)
    // with a reach of 10 becomes 120 x 28 at (0, 10).
    const int reach = shadow_reach(style_);
    const QRect shape = shape_.toAlignedRect().translated(target_->pos());
    setGeometry(shape.adjusted(-reach, -reach, reach, reach));
    stackUnder(target_);
    // isHidden() reads the target's own state, so a hidden ancestor does not switch the shadow
    // off.
    setVisible(on_ && !target_->isHidden() && !shape_.isEmpty());
}

void shadow_behind::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    const QSize shape = shape_.toAlignedRect().size();
    if (image_.isNull() || image_.devicePixelRatio() != dpr)
        image_ = shadow_image(shape, radius_, style_, dpr);
    QPainter p(this);
    p.drawImage(QPointF(0, 0), image_);
}

} // namespace vk
