// A chevron pointing left or right, drawn as two strokes: the angle symbol
// of back areas and menu entries.
#pragma once

#include <QWidget>
#include <cstdint>

namespace vk {

class chevron : public QWidget {
public:
    enum class direction { left, right };

    // A `side` x `side` pixel widget drawn in `color` (RGB565).
    chevron(QWidget* parent, direction d, int side, uint16_t color);

    direction pointing() const { return direction_; }
    QSize sizeHint() const override { return {side_, side_}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    direction direction_;
    int side_;
    uint16_t color_;
};

} // namespace vk
