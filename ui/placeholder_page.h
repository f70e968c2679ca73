// A page that is not built yet: a dark page showing its name.
#pragma once

#include "ui/page_ops.h"

namespace vk {

class placeholder_page : public page_ops {
public:
    using page_ops::page_ops;
    void create(QWidget* page, int id) override;
};

} // namespace vk
