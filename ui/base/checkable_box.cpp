/*
 * Keeps a widget's background in step with its checked state: the constructor and property changes
 * call restyle(), which picks one of the two fills.
 */
#include "ui/base/checkable_box.h"

#include <QEvent>

#include "ui/base/box.h"
#include "ui/base/obj_helpers.h"

namespace vk {

checkable_box::checkable_box(QWidget* parent, box_fill normal, box_fill checked)
    : QWidget(parent), normal_(normal), checked_(checked) {
    restyle();
}

// The property's name is not looked at, so a change of any dynamic property restyles.
bool checkable_box::event(QEvent* e) {
    // obj_set_checked keeps the state in a dynamic property.
    if (e->type() == QEvent::DynamicPropertyChange) restyle();
    return QWidget::event(e);
}

void checkable_box::restyle() {
    const box_fill& fill = obj_has_checked(this) ? checked_ : normal_;
    box(this).bg(fill.color, fill.opa);
}

} // namespace vk
