// Finding a page object by id, for the operations that reach a page from
// outside (the engine's notices for one page, the panel keys).
#pragma once

#include <QWidget>

#include "ui/view_switcher.h"

namespace vk {

// The page object of `id` in `switcher`, or null while it was never shown.
QWidget* view_switcher_page(const view_switcher* switcher, int id);
// The same in the root switcher.
QWidget* ui_root_page(int id);

} // namespace vk
