// The root of the UI: a column holding the navigation bar (when enabled) and
// the root view switcher with the eight main pages, which fills the rest.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "ui/kit/navigation.h"
#include "ui/kit/page_ids.h"
#include "ui/kit/view_switcher.h"

namespace vk {

// Builds the navigation bar as the root column's first child.
using nav_bar_factory = std::function<QWidget*(QWidget* root)>;

// The UI set-up on `surface`: fonts (the surface's text font becomes the
// 20-pixel one), the root column, the busy overlay, the navigation bar (when
// enabled; the program's bar unless another factory is given) and the root
// switcher over the pages of `registry`, which the caller keeps for the run;
// ends with page 0 shown. Returns the root column.
QWidget* ui_setup(QWidget* surface, bool nav_bar_enabled, page_registry& registry,
                  const nav_bar_factory& make_nav_bar = {});

// The root column alone, on `surface`, with pages from `registry`.
QWidget* ui_root_create(QWidget* surface, bool nav_bar_enabled, const nav_bar_factory& make_nav_bar,
                        page_registry& registry);

} // namespace vk
