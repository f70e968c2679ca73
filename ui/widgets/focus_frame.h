// A visible frame around one widget: the keyboard focus, or the strip the
// keys act on. It is a child of its target, drawn over it, and lets the mouse
// through; it follows the target's size. It covers only its outline, so what
// changes inside it (meters) repaints without the frame.
#pragma once

#include <QPointer>
#include <QWidget>

namespace vk {

class focus_frame : public QWidget {
public:
    static constexpr int line_width = 3;

    explicit focus_frame(QWidget* parent = nullptr);

    // Frames `target`, or hides when it is null.
    void follow(QWidget* target);
    QWidget* target() const { return target_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void fit();

    QPointer<QWidget> target_;
};

// Frames whatever widget of `surface` a Tab or Shift+Tab press moves the
// focus to; a focus taken by the mouse shows no frame, as on a touch panel,
// nor one that Qt or the program moves on by itself (the focused control
// hidden or deleted, a page left, a dialog confirmed).
void focus_frame_track_keyboard(QWidget* surface);
// The frame of the keyboard focus, or null before tracking starts.
focus_frame* keyboard_focus_frame();

} // namespace vk
