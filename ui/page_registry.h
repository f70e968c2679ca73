// The table of page operations, indexed by page id.
#pragma once

#include <array>
#include <memory>

#include "ui/page_ops.h"

namespace vk {

class page_registry {
public:
    static constexpr int size = 20;

    // Registers `ops` under its id, replacing what was there; ids outside the
    // table are refused.
    void add(std::unique_ptr<page_ops> ops);
    // Null when no page is registered under `id`.
    page_ops* get(int id) const;

private:
    std::array<std::unique_ptr<page_ops>, size> table_;
};

} // namespace vk
