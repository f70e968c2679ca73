// A box (obj_set_box) whose background follows its checked state, as set by
// obj_set_checked and radio groups: tabs, list entries.
#pragma once

#include <QWidget>
#include <cstdint>

namespace vk {

struct box_fill {
    uint8_t opa;
    uint16_t color;
};

class checkable_box : public QWidget {
public:
    // Sizes and paddings as for obj_set_box; `normal` and `checked` are the
    // background in either state.
    checkable_box(QWidget* parent, int width, int height, int pad, box_fill normal,
                  box_fill checked, int radius, int border_width);

protected:
    bool event(QEvent* e) override;

private:
    void restyle();

    int width_;
    int height_;
    int pad_;
    box_fill normal_;
    box_fill checked_;
    int radius_;
    int border_width_;
};

} // namespace vk
