/*
 * Draws a record with a tonearm and animates both. start and stop swing the arm through swing_,
 * and swing_done starts turn_, which turns the record, once the arm has landed and playing_ is
 * still set. Both animations only change an angle and ask for a repaint; paintEvent does the
 * drawing.
 */
#include "pages/media/disc_widget.h"

#include <QPainter>

#include "storage/resource_store.h"

namespace vk {

namespace {

// Angles are whole tenths of a degree, divided by 10 for the painter.
constexpr int full_turn = 3600;

// The three images, read once and shared by every disc.
struct disc_images {
    QImage body{res_resolve("res/media/img_disc_body.png")};
    QImage mask{res_resolve("res/media/img_disc_mask.png")};
    QImage arm{res_resolve("res/media/img_disc_tonearm.png")};
};

const disc_images& images() {
    static const disc_images shared;
    return shared;
}

} // namespace

disc_widget::disc_widget(QWidget* parent) : QWidget(parent) {
    turn_.setInterval(turn_ms);
    connect(&turn_, &QTimer::timeout, this, [this] { turn_tick(); });
    swing_.setDuration(arm_swing_ms);
    connect(&swing_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        arm_angle_ = v.toInt();
        update();
    });
    connect(&swing_, &QVariantAnimation::finished, this, [this] { swing_done(); });
    resize(sizeHint());
}

QSize disc_widget::body_size() {
    return images().body.size();
}

void disc_widget::start() {
    playing_ = true;
    swing_to(arm_on);
}

void disc_widget::stop() {
    // The record halts at once, while the arm is still swinging back.
    turn_.stop();
    playing_ = false;
    swing_to(arm_rest);
}

void disc_widget::swing_to(int angle) {
    // Stopping in mid-swing emits no finished signal, so swing_done does not run for the abandoned
    // swing.
    swing_.stop();
    swing_.setStartValue(angle == arm_on ? arm_rest : arm_on);
    swing_.setEndValue(angle);
    swing_.start();
}

void disc_widget::finish_swing() {
    if (swing_.state() != QAbstractAnimation::Running) return;
    // Jumping to the end makes the animation finish, so swing_done runs as after a full swing.
    swing_.setCurrentTime(swing_.duration());
}

// The record turns once the arm is on it.
void disc_widget::swing_done() {
    arm_angle_ = swing_.endValue().toInt();
    if (arm_angle_ == arm_on && playing_) turn_.start();
    update();
}

void disc_widget::turn_tick() {
    disc_angle_ = (disc_angle_ + turn_step) % full_turn;
    // A sum of 3600 wraps to 0 and is stored as 1, so the angle is never 0 after a tick.
    if (disc_angle_ == 0) disc_angle_ = 1;
    update();
}

void disc_widget::paintEvent(QPaintEvent*) {
    const disc_images& img = images();
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    const QSize body = img.body.size();
    const QPoint body_at((width() - body.width()) / 2, (height() - body.height()) / 2);
    const QPointF centre = QRectF(QRect(body_at, body)).center();

    p.save();
    // With the origin at the centre and the image drawn from minus half its size, the record turns
    // about its middle. restore then undoes the rotation, so the mask stays still.
    p.translate(centre);
    p.rotate(disc_angle_ / 10.0);
    p.drawImage(QPointF(-body.width() / 2.0, -body.height() / 2.0), img.body);
    p.restore();

    p.drawImage(QPoint((width() - img.mask.width()) / 2, (height() - img.mask.height()) / 2),
                img.mask);

    const QPoint arm_at(body_at.x() + body.width() / 2 + arm_offset_x, body_at.y() + arm_offset_y);
    // The origin moves to the pivot and the image is drawn back by the same amount, so that point
    // of the arm stays fixed at each angle.
    p.translate(arm_at + arm_pivot);
    p.rotate(arm_angle_ / 10.0);
    p.drawImage(-arm_pivot, img.arm);
}

} // namespace vk
