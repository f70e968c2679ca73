/*
 * Owns the page operations in an array indexed by id; ids outside 0 to 19 are dropped on add and
 * give null on get.
 */
#include "ui/page_registry.h"

namespace vk {

void page_registry::add(std::unique_ptr<page_ops> ops) {
    if (!ops || ops->id() < 0 || ops->id() >= size) return;
    const int id = ops->id();
    table_[static_cast<size_t>(id)] = std::move(ops);
}

page_ops* page_registry::get(int id) const {
    if (id < 0 || id >= size) return nullptr;
    return table_[static_cast<size_t>(id)].get();
}

} // namespace vk
