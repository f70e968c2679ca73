// The adjust column of the channel pages: the "+" button, the drag strip and
// the "-" button, top to bottom. Every step it gives, a click or a long-press
// repeat of a button or a step of the drag strip, is reported as +1 or -1.
#pragma once

#include <QWidget>

namespace vk {

class drag_strip;
class label_button;

class adjust_column : public QWidget {
    Q_OBJECT

public:
    static constexpr int button_height = 48;
    static constexpr int sign_font_px = 36;
    static constexpr int gap = 8;

    explicit adjust_column(QWidget* parent = nullptr);

    label_button* plus() const { return plus_; }
    label_button* minus() const { return minus_; }
    drag_strip* strip() const { return strip_; }

signals:
    void stepped(int delta);

private:
    label_button* make_button(const char* sign, int delta);

    label_button* plus_ = nullptr;
    drag_strip* strip_ = nullptr;
    label_button* minus_ = nullptr;
};

} // namespace vk
