// A button made of a box and one centred label: paddings 8, radius 4, sized
// to its text. Its background follows its state (normal, pressed, checked).
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <cstdint>
#include <functional>

namespace vk {

class label_button : public QAbstractButton {
    Q_OBJECT

public:
    explicit label_button(QWidget* parent = nullptr);

    QLabel* label() const { return label_; }
    void set_text(const QString& text);

    // Background colours of the normal, pressed and checked states.
    void set_colors(uint16_t normal, uint16_t pressed, uint16_t checked);
    void set_border(int width, uint16_t color);
    // Corner radius of the background (4 unless set).
    void set_radius(int px);
    uint16_t current_color() const;
    // The narrowest the content-sized button gets, whatever its text.
    void set_min_width(int px);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QLabel* label_;
    uint16_t normal_ = 0xFFFF;
    uint16_t pressed_ = 0xFFFF;
    uint16_t checked_ = 0xFFFF;
    int radius_ = 4;
    int border_width_ = 0;
    uint16_t border_color_ = 0x0000;
    int min_width_ = 0;
};

void label_button_set_text(label_button* button, const QString& text);

// A button in the UI's default look: blue, darker while pressed, white text.
label_button* label_button_default(QWidget* parent, const QString& text);

// The two buttons of a decision in the one order every dialog and popup
// uses: cancel on the left, the action on the right. `make` builds each in
// `row` (cancel true for the cancel button); the row's layout places them.
struct decision_buttons {
    label_button* cancel;
    label_button* action;
};
decision_buttons decision_buttons_add(QWidget* row,
                                      const std::function<label_button*(QWidget*, bool)>& make);

} // namespace vk
