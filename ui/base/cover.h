// A cover: a layer over the whole of its parent, in one colour at an opacity,
// that takes every click so nothing behind it can be touched, and while it
// shows the keys too (input_gate.h). Dialogs, pickers and message boxes sit
// in it, centred by its flex column. It may draw a glow around one panel
// inside it.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace vk {

class cover : public QWidget {
public:
    // Hidden until show_in_front(); fills `parent` and follows its size.
    cover(QWidget* parent, uint16_t color, uint8_t opa);

    // Shows the cover in front of its siblings (a showing toast stays in front).
    void show_in_front();
    // Called on a click on the cover itself (not on what sits in it).
    void set_on_click(std::function<void()> fn) { on_click_ = std::move(fn); }
    // Called on Esc while the cover is the topmost layer; without it Esc does
    // what a click on the cover does.
    void set_on_escape(std::function<void()> fn) { on_escape_ = std::move(fn); }
    // Draws a glow of `color` around `panel`, a child with corners of `radius`.
    void set_glow(QWidget* panel, uint16_t color, qreal radius);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void escape();

    uint16_t color_;
    uint8_t opa_;
    std::function<void()> on_click_;
    std::function<void()> on_escape_;
    QPointer<QWidget> glow_panel_;
    uint16_t glow_color_ = 0;
    qreal glow_radius_ = 0;
    QImage glow_;
    QSize glow_size_;
    qreal glow_dpr_ = 0;
};

} // namespace vk
