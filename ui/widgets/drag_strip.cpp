/*
 * Turns vertical drag distance into single-step signals and paints the two arrows. A left press
 * stores the height and sets pressed_, which both lets moves count and selects the lit images
 * until release. step_ starts at 0, so set_step() needs a positive value before any movement
 * reports.
 */
#include "ui/widgets/drag_strip.h"

#include <QMouseEvent>
#include <QPainter>

#include "storage/resource_store.h"
#include "ui/base/colors.h"

namespace vk {

namespace {

constexpr char up_image[] = "res/assets/arrow/img_arrow_up.png";
constexpr char down_image[] = "res/assets/arrow/img_arrow_down.png";
constexpr int min_width = 48;

QImage load(const char* path) {
    return QImage(res_resolve(path)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The lit images are derived from up_ and down_, so those two must stay declared before them in
// the class.
drag_strip::drag_strip(QWidget* parent)
    : QWidget(parent), up_(load(up_image)), down_(load(down_image)),
      up_lit_(image_recolored(up_, lit_color)), down_lit_(image_recolored(down_, lit_color)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(min_width, up_.height() + down_.height() + 4 * arrow_margin);
}

QRect drag_strip::up_arrow_rect() const {
    return {(width() - up_.width()) / 2, arrow_margin, up_.width(), up_.height()};
}

QRect drag_strip::down_arrow_rect() const {
    return {(width() - down_.width()) / 2, height() - arrow_margin - down_.height(), down_.width(),
            down_.height()};
}

void drag_strip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Qt does not clear the background of an opaque-paint widget, so this fill must cover the
    // whole rectangle, before the opacity drops.
    p.fillRect(rect(), color565(background));
    p.setOpacity(pressed_ ? 1.0 : idle_opa / 255.0);
    p.drawImage(up_arrow_rect().topLeft(), pressed_ ? up_lit_ : up_);
    p.drawImage(down_arrow_rect().topLeft(), pressed_ ? down_lit_ : down_);
}

void drag_strip::set_pressed(bool on) {
    pressed_ = on;
    update();
}

void drag_strip::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    last_y_ = e->position().toPoint().y();
    set_pressed(true);
}

// Whole steps since the last one; the remainder waits for the next move.
void drag_strip::mouseMoveEvent(QMouseEvent* e) {
    if (!pressed_ || step_ <= 0) return;
    const int y = e->position().toPoint().y();
    const int steps = (last_y_ - y) / step_; // toward zero
    if (steps == 0) return;
    // With step 10, moving from 100 to 75 gives 2 steps and leaves last_y_ at 80, keeping 5
    // pixels.
    last_y_ -= steps * step_;
    const int delta = steps > 0 ? 1 : -1;
    for (int i = 0; i < (steps > 0 ? steps : -steps); ++i)
        emit stepped(delta);
}

void drag_strip::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    set_pressed(false);
}

} // namespace vk
