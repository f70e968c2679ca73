// A horizontally scrolling row: its content is a flex row that may be wider
// than the area. Dragging on any part of the row that does not take the press
// itself (backgrounds, labels, a fader beside its knob) scrolls it; children
// can also be brought into view with an animation. No scroll bars are shown.
#pragma once

#include <QPropertyAnimation>
#include <QScrollArea>
#include <memory>

namespace vk {

class hscroll_area : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int animation_ms = 250;

    explicit hscroll_area(QWidget* parent);

    // The scrolled flex row holding the children.
    QWidget* row() const { return row_; }

    int scroll_x() const;
    bool can_scroll_left() const;
    bool can_scroll_right() const;
    // Scrolls the least distance that shows all of `child` (a widget of the row).
    void scroll_into_view(QWidget* child, bool animate);
    bool animating() const;
    // Ends a running animation at its target at once.
    void finish_animation();

signals:
    // A drag or an animated scroll came to its end.
    void scroll_ended();
    // The visible area or the row changed size.
    void area_resized();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    bool drag_event(QEvent* e);

    QWidget* row_;
    std::unique_ptr<QPropertyAnimation> animation_;
    bool pressed_ = false;
    bool dragging_ = false;
    int press_x_ = 0;
    int press_scroll_ = 0;
};

} // namespace vk
