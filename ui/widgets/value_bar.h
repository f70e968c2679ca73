// A vertical bar of 0 ... 100 filled from the bottom: the fader position on
// the channel info strips.
#pragma once

#include <QWidget>
#include <cstdint>

namespace vk {

class value_bar : public QWidget {
public:
    static constexpr uint16_t default_indicator = 0x9EDF;

    // 8 x 100 pixels, value 50, a white border at 30 % opacity.
    explicit value_bar(QWidget* parent = nullptr);

    // Clamped to 0 ... 100.
    void set_value(int value);
    int value() const { return value_; }
    void set_indicator_color(uint16_t rgb565);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int value_ = 50;
    uint16_t indicator_ = default_indicator;
};

} // namespace vk
