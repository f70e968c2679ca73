/*
 * Restyles a box from the property change event that setting its checked state causes, picking one
 * of two fills.
 */
#include "ui/checkable_box.h"

#include <QEvent>

#include "ui/obj_helpers.h"

namespace vk {

checkable_box::checkable_box(QWidget* parent, int width, int height, int pad, box_fill normal,
                             box_fill checked, int radius, int border_width)
    : QWidget(parent), width_(width), height_(height), pad_(pad), normal_(normal),
      checked_(checked), radius_(radius), border_width_(border_width) {
    restyle();
}

// Any dynamic property change triggers this, whatever its name; restyle reads the state afresh, so
// an unrelated change reapplies the current fill.
bool checkable_box::event(QEvent* e) {
    // obj_set_checked keeps the state in a dynamic property.
    if (e->type() == QEvent::DynamicPropertyChange) restyle();
    return QWidget::event(e);
}

void checkable_box::restyle() {
    const box_fill& fill = obj_has_checked(this) ? checked_ : normal_;
    obj_set_box(this, width_, height_, pad_, fill.opa, fill.color, radius_, border_width_);
}

} // namespace vk
