// A horizontal slider of -100 ... 100 whose indicator grows from the centre
// (symmetrical mode). The bar is 8 pixels high; the widget is as tall as
// the knob that sits on it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "ui/widgets/shadow_behind.h"

namespace vk {

class pan_slider : public QWidget {
    Q_OBJECT

public:
    static constexpr int bar_height = 8;
    static constexpr int knob_overhang = 6;

    explicit pan_slider(QWidget* parent = nullptr);
    ~pan_slider() override;

    void set_range(int min, int max);
    // Sets the value (clamped) without signalling.
    void set_value(int value);
    int value() const { return value_; }
    int minimum() const { return min_; }
    int maximum() const { return max_; }

    // The soft glow around the bar while the slider is checked
    // (obj_set_checked): a box shadow of `color` at `opa`, blurred over
    // `width` pixels and grown by `spread`.
    void set_checked_glow(uint16_t color, int width, int spread, uint8_t opa);
    // The glow, once set (null before).
    const shadow_behind* glow() const { return glow_; }
    // The glow of a pan slider that takes part in a page's selection (the
    // layer and channel pages): blue, 12 px wide, spread 5, 60 % opaque.
    void set_selection_glow();

    QSize sizeHint() const override;

signals:
    // The user moved the slider to a new value.
    void value_changed(int value);
    // A press on the slider (pages select the slider for the encoder). The
    // press alone changes nothing: the value follows the pointer only once it
    // has moved the platform's drag distance, by as much as it moved since
    // the press, so the knob never jumps to where the slider was touched.
    void pressed();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QRectF bar_rect() const;
    qreal x_of(int value) const;
    void drag_by(qreal dx);

    int min_ = -100;
    int max_ = 100;
    int value_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
    qreal press_x_ = 0;
    int press_value_ = 0;
    QPointer<shadow_behind> glow_;
};

} // namespace vk
