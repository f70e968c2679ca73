// The pages by id: how each page's view is built in its switcher slot.
//
//   registry.add<dca_view>(services);               // dca_view(services, slot)
//   registry.add<scenes_view>(services, desk);      // scenes_view(services, slot, desk)
//   registry.add(page_home, "home", [](QWidget* slot) { return new placeholder_view(slot); });
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "ui/kit/page_ids.h"

namespace vk {

class page_view;
struct page_services;

// Builds a page's view inside `slot`, an empty container filling the switcher.
using page_factory = std::function<page_view*(QWidget* slot)>;

class page_registry {
public:
    static constexpr int size = 20;

    struct entry {
        int id = page_id_none;
        const char* name = nullptr;
        page_factory make;
    };

    // Registers `make` under `id`, replacing what was there; ids outside the
    // table are refused.
    void add(int id, const char* name, page_factory make);
    // Registers View under View::page and View::name, built as
    // View(s, slot, extra...); `s` and the extras are kept by reference.
    template <class View, class... Extra> void add(page_services& s, Extra&... extra) {
        add(View::page, View::name,
            [&s, &extra...](QWidget* slot) -> page_view* { return new View(s, slot, extra...); });
    }
    // Null when no page is registered under `id`.
    const entry* get(int id) const;

private:
    std::array<entry, size> table_;
};

} // namespace vk
