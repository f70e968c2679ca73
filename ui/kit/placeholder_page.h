// A page that is not built yet: a dark page showing its name.
#pragma once

#include "ui/kit/page_view.h"

namespace vk {

class placeholder_view : public page_view {
public:
    placeholder_view(QWidget* host, const char* name);
};

} // namespace vk
