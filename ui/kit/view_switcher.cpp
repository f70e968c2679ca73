/*
 * Switches between pages that are built on first show and then kept hidden for reuse. A show
 * request looks up the id, builds the slot if needed, swaps it with the current one and ends with
 * update(). Operations go out through page_deliver and view_switcher_forward, which call each
 * other to descend through nested switchers. A switcher created without a registry takes that of
 * the nearest enclosing switcher.
 */
#include "ui/kit/view_switcher.h"

#include <algorithm>

#include "ui/base/box.h"
#include "ui/base/edit_icon.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/text_entry.h"
#include "ui/kit/page_view.h"

namespace vk {

namespace {

page_registry* enclosing_registry(QWidget* parent) {
    // The search includes `parent` itself, so a switcher may be passed directly.
    for (QWidget* w = parent; w != nullptr; w = w->parentWidget())
        if (auto* outer = dynamic_cast<view_switcher*>(w)) return &outer->registry;
    return nullptr;
}

void create_page(view_switcher* switcher, view_switcher::entry& e,
                 const page_registry::entry& page) {
    e.page = new QWidget(switcher);
    box(e.page).size(pct(100), pct(100));
    obj_set_hidden(e.page, true);
    e.view = page.make(e.page);
    // The view is shown inside its hidden slot; from here on the slot alone decides whether the
    // page is seen.
    if (e.view != nullptr) e.view->show();
}

void replace_current(view_switcher* switcher, const view_switcher::entry& e) {
    if (switcher->current_page != nullptr) {
        QWidget* old = switcher->current_page;
        // Must run before current_page changes, because the forward finds its target through it;
        // afterwards the new page would get the leave().
        view_switcher_forward(switcher, [](page_view& v) { v.leave(); });
        obj_set_hidden(old, true);
    }
    obj_set_hidden(e.page, false);
    switcher->current_page = e.page;
    switcher->current_id = e.id;
    // enter() comes once the page is visible and current, so a view asking for the current page or
    // id in it finds itself.
    if (e.view != nullptr) page_deliver(*e.view, [](page_view& v) { v.enter(); });
}

const view_switcher::entry* current_entry(const view_switcher* switcher) {
    if (switcher == nullptr || switcher->current_page == nullptr) return nullptr;
    for (const view_switcher::entry& e : switcher->entries)
        if (e.page == switcher->current_page) return &e;
    return nullptr;
}

} // namespace

view_switcher::view_switcher(QWidget* parent, const std::vector<int>& ids, page_registry& reg)
    : QWidget(parent), registry(reg) {
    for (int id : ids)
        entries.push_back({id, nullptr, nullptr});
    box(this).size(pct(100), pct(100));
}

view_switcher::view_switcher(QWidget* parent, const std::vector<int>& ids)
    : view_switcher(parent, ids, no_pages_) {}

view_switcher* view_switcher_create(QWidget* parent, const std::vector<int>& ids) {
    page_registry* outer = enclosing_registry(parent);
    return outer != nullptr ? new view_switcher(parent, ids, *outer)
                            : new view_switcher(parent, ids);
}

view_switcher* view_switcher_create(QWidget* parent, const std::vector<int>& ids,
                                    page_registry& registry) {
    return new view_switcher(parent, ids, registry);
}

void view_switcher_show(view_switcher* switcher, int id, int argument) {
    auto it = std::find_if(switcher->entries.begin(), switcher->entries.end(),
                           [id](const view_switcher::entry& e) { return e.id == id; });
    // Both checks come before any side effect: an id that is unlisted or has no factory leaves the
    // current page and an open text entry untouched.
    if (it == switcher->entries.end()) return;
    const page_registry::entry* page = switcher->registry.get(id);
    if (page == nullptr) return;

    // Done even when the same page is shown again, since update() may change what it shows while
    // an edit is still open.
    edit_icon_detach();
    text_entry_cancel();
    if (it->page == nullptr) create_page(switcher, *it, *page);
    // Going from page 2 to page 3 calls leave() on 2, then enter() and update() on 3; asking for 3
    // again calls update() only.
    if (it->page != switcher->current_page) replace_current(switcher, *it);
    if (it->view != nullptr)
        page_deliver(*it->view, [argument](page_view& v) { v.update(argument); });
}

page_view* view_switcher_current(const view_switcher* switcher, QWidget** page) {
    const view_switcher::entry* e = current_entry(switcher);
    // `page` is optional and is set to null when nothing is shown; it can be set while the result
    // is null, if the factory returned no view.
    if (page != nullptr) *page = e != nullptr ? e->page.data() : nullptr;
    return e != nullptr ? e->view : nullptr;
}

int view_switcher_current_id(const view_switcher* switcher) {
    // Needs a non-null switcher, unlike view_switcher_current.
    return switcher->current_page != nullptr ? switcher->current_id : page_id_none;
}

void view_switcher_forward(const view_switcher* switcher,
                           const std::function<void(page_view&)>& fn) {
    if (page_view* v = view_switcher_current(switcher)) page_deliver(*v, fn);
}

void page_deliver(page_view& view, const std::function<void(page_view&)>& fn) {
    // Recursion runs the innermost shown view first and `view` last; a view without a nested
    // switcher passes null, which ends the descent.
    view_switcher_forward(view.nested(), fn);
    fn(view);
}

} // namespace vk
