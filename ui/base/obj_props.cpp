// Per-object tag, hidden and checked states.
#include <QAbstractButton>
#include <QVariant>

#include "ui/base/obj_helpers.h"

namespace vk {

namespace {
constexpr char checked_property[] = "vk_checked";
}

void obj_set_tag(QObject* obj, int32_t value) {
    obj->setProperty("vk_tag", value);
}

int32_t obj_get_tag(const QObject* obj) {
    return obj->property("vk_tag").toInt();
}

bool obj_has_hidden(const QWidget* obj) {
    // isHidden() is also true for a child that was never shown; the attribute singles out an
    // explicit call.
    return obj->isHidden() && obj->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

void obj_set_hidden(QWidget* obj, bool hidden) {
    obj->setVisible(!hidden);
}

bool obj_has_checked(const QWidget* obj) {
    if (auto* button = qobject_cast<const QAbstractButton*>(obj)) return button->isChecked();
    return obj->property(checked_property).toBool();
}

void obj_set_checked(QWidget* obj, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(obj)) {
        // A button ignores setChecked() until it is checkable, and an auto-exclusive one would
        // refuse to be unchecked while it is the checked one of its siblings.
        button->setCheckable(true);
        button->setAutoExclusive(false);
        button->setChecked(checked);
        return;
    }
    obj->setProperty(checked_property, checked);
    // Setting a dynamic property does not repaint by itself.
    obj->update();
}

} // namespace vk
