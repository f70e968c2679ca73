/*
 * Makes the themed back button with a fixed size taken from its size hint, so a layout cannot
 * stretch it.
 */
#include "ui/widgets/back_button.h"

#include "storage/resource_store.h"
#include "ui/base/theme.h"

namespace vk {

image_button* back_button_create(QWidget* parent) {
    auto* back = new image_button(res_path(theme::back_image), parent);
    back->set_pressed_recolor(theme::back_pressed);
    back->setFixedSize(back->sizeHint());
    return back;
}

} // namespace vk
