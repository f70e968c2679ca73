// A thin vertical level bar in the look of a slider: a faint track, the
// filled part from the bottom up to the value, and a round knob at its end.
// It only shows a value; it takes no input.
#pragma once

#include <QWidget>

namespace vk {

class mini_bar : public QWidget {
public:
    // `width` is the track's width; the knob reaches `knob_pad` beyond it.
    mini_bar(QWidget* parent, int max, int width, int knob_pad);

    // Values outside 0 ... max are clamped.
    void set_value(int value);
    int value() const { return value_; }
    int max() const { return max_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int max_;
    int track_width_;
    int knob_pad_;
    int value_ = 0;
};

} // namespace vk
