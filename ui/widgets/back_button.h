// The back image every page returns with: res/common/img_back.png,
// recoloured while pressed, sized to the image.
#pragma once

#include "ui/widgets/image_button.h"

namespace vk {

image_button* back_button_create(QWidget* parent);

} // namespace vk
