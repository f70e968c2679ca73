// A horizontal slider of -100 ... 100 whose indicator grows from the centre
// (symmetrical mode). The bar is 8 pixels high; the widget is as tall as
// the knob that sits on it.
#pragma once

#include <QWidget>
#include <cstdint>

namespace vk {

class pan_slider : public QWidget {
    Q_OBJECT

public:
    static constexpr int bar_height = 8;
    static constexpr int knob_overhang = 6;

    explicit pan_slider(QWidget* parent = nullptr);

    void set_range(int min, int max);
    // Sets the value (clamped) without signalling.
    void set_value(int value);
    int value() const { return value_; }
    int minimum() const { return min_; }
    int maximum() const { return max_; }

    // The glow drawn while the slider is checked (obj_set_checked).
    void set_checked_glow(uint16_t color, int width, int spread, uint8_t opa);
    // The glow of a pan slider that takes part in a page's selection (the
    // layer and channel pages): blue, 12 px wide, spread 5, 60 % opaque.
    void set_selection_glow();

    QSize sizeHint() const override;

signals:
    // The user moved the slider to a new value.
    void value_changed(int value);
    // A press on the slider (pages select the slider for the encoder).
    void pressed();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QRectF bar_rect() const;
    int value_at(qreal x) const;
    qreal x_of(int value) const;
    void drag_to(qreal x);

    int min_ = -100;
    int max_ = 100;
    int value_ = 0;
    bool dragging_ = false;
    uint16_t glow_color_ = 0;
    int glow_width_ = 0;
    int glow_spread_ = 0;
    uint8_t glow_opa_ = 0;
};

} // namespace vk
