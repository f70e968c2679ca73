// A box whose background follows its checked state, as set by obj_set_checked
// and radio groups: tabs, list entries. Sizes, padding, radius and border are
// set with box() as for any widget.
#pragma once

#include <QWidget>
#include <cstdint>

namespace vk {

// A background colour (RGB565) at an opacity (0 transparent ... 255 opaque).
struct box_fill {
    uint16_t color;
    uint8_t opa = 255;
};

class checkable_box : public QWidget {
public:
    // `normal` and `checked` are the background in either state.
    checkable_box(QWidget* parent, box_fill normal, box_fill checked);

protected:
    bool event(QEvent* e) override;

private:
    void restyle();

    box_fill normal_;
    box_fill checked_;
};

} // namespace vk
