// The player page's turning disc: a record body that turns 2 degrees every
// 80 ms while playing, a fixed mask over it, and a tone arm that swings onto
// the record in 500 ms when playing starts (the record turns once it is
// there) and back off when it stops. Angles are in tenths of a degree,
// clockwise.
#pragma once

#include <QImage>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

namespace vk {

class disc_widget : public QWidget {
public:
    static constexpr int default_side = 96;
    static constexpr int arm_rest = 3400; // off the record
    static constexpr int arm_on = 3600;   // on the record
    static constexpr int arm_swing_ms = 500;
    static constexpr int turn_ms = 80;
    static constexpr int turn_step = 20;
    static constexpr QPoint arm_pivot{89, 12}; // in the tone-arm image
    static constexpr int arm_offset_x = 42;    // from the body's centre line
    static constexpr int arm_offset_y = 2;     // from the body's top

    explicit disc_widget(QWidget* parent);

    // The record body image's size (the page sizes the widget from it).
    static QSize body_size();

    void start();
    void stop();
    bool playing() const { return playing_; }
    bool turning() const { return turn_.isActive(); }
    int disc_angle() const { return disc_angle_; }
    int arm_angle() const { return arm_angle_; }
    const QVariantAnimation& arm_swing() const { return swing_; }
    // Moves the arm to the end of its swing at once, as when the swing ends.
    void finish_swing();
    // One step of the turn timer.
    void turn_tick();

    QSize sizeHint() const override { return {default_side, default_side}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void swing_to(int angle);
    void swing_done();

    QTimer turn_;
    QVariantAnimation swing_;
    int disc_angle_ = 0;
    int arm_angle_ = arm_rest;
    bool playing_ = false;
};

} // namespace vk
