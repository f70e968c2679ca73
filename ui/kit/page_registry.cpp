/*
 * Keeps pages in a fixed table indexed by id, 0 to 19, where a slot counts as registered once it
 * holds a factory.
 */
#include "ui/kit/page_registry.h"

namespace vk {

void page_registry::add(int id, const char* name, page_factory make) {
    if (id < 0 || id >= size || !make) return;
    table_[static_cast<size_t>(id)] = {id, name, std::move(make)};
}

const page_registry::entry* page_registry::get(int id) const {
    if (id < 0 || id >= size) return nullptr;
    const entry& e = table_[static_cast<size_t>(id)];
    return e.make ? &e : nullptr;
}

} // namespace vk
