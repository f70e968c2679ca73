// The drag strip of the channel pages: a bar with an up and a down arrow
// that turns vertical finger movement into steps of the selected value. Each
// full step of `step` pixels since the last step reports one step: +1 upward,
// -1 downward; a move of k steps at once reports k single steps. While
// pressed both arrows light up green.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "ui/base/theme.h"

namespace vk {

class drag_strip : public QWidget {
    Q_OBJECT

public:
    static constexpr uint16_t background = theme::channel_control;
    static constexpr uint16_t lit_color = theme::green;
    static constexpr uint8_t idle_opa = 76;
    static constexpr int arrow_margin = 8;

    explicit drag_strip(QWidget* parent = nullptr);

    // Pixels of movement per step; 0 or less: movement gives no steps.
    void set_step(int pixels) { step_ = pixels; }
    int step() const { return step_; }
    bool lit() const { return pressed_; }

    // Where the arrows are drawn (widget coordinates).
    QRect up_arrow_rect() const;
    QRect down_arrow_rect() const;

signals:
    // One step: +1 upward, -1 downward.
    void stepped(int delta);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void set_pressed(bool on);

    QImage up_;
    QImage down_;
    QImage up_lit_;
    QImage down_lit_;
    int step_ = 0;
    bool pressed_ = false;
    int last_y_ = 0;
};

} // namespace vk
