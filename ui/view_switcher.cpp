/*
 * Keeps one entry per page id and shows one page at a time, driving each page through the
 * operations its registry holds for that id. view_switcher_show runs create, enter and update in
 * that order, with leave on the outgoing page before enter; current_page and current_id change
 * together and tell view_switcher_forward where to go. switcher_page_ops repeats such calls on a
 * switcher inside the page, so they travel down level by level.
 */
#include "ui/view_switcher.h"

#include <algorithm>

#include "ui/box.h"
#include "ui/edit_icon.h"
#include "ui/obj_helpers.h"
#include "ui/text_entry.h"

namespace vk {

namespace {

page_registry& enclosing_registry(QWidget* parent) {
    for (QWidget* w = parent; w != nullptr; w = w->parentWidget())
        if (auto* outer = dynamic_cast<view_switcher*>(w)) return outer->registry;
    // Static because the switcher stores a reference to it; switchers without an outer one share
    // it.
    static page_registry none;
    return none;
}

QWidget* create_page(view_switcher* switcher, page_ops& ops, int id) {
    auto* page = new QWidget(switcher);
    box(page).size(pct(100), pct(100));
    // Stays hidden while its widgets are built; replace_current reveals it.
    obj_set_hidden(page, true);
    ops.create(page, id);
    return page;
}

void replace_current(view_switcher* switcher, QWidget* page, page_ops& ops, int id) {
    if (switcher->current_page != nullptr) {
        QWidget* old = switcher->current_page;
        // Looked up by current_id, so this must run before the fields below take the new page.
        if (page_ops* old_ops = switcher->registry.get(switcher->current_id)) old_ops->leave(old);
        obj_set_hidden(old, true);
    }
    obj_set_hidden(page, false);
    switcher->current_page = page;
    switcher->current_id = id;
    // Runs last, so code in enter that asks for the current page gets the new one.
    ops.enter(page);
}

} // namespace

view_switcher::view_switcher(QWidget* parent, const std::vector<int>& ids, page_registry& reg)
    : QWidget(parent), registry(reg) {
    for (int id : ids)
        entries.push_back({id, nullptr});
    box(this).size(pct(100), pct(100));
}

view_switcher* view_switcher_create(QWidget* parent, const std::vector<int>& ids) {
    return new view_switcher(parent, ids, enclosing_registry(parent));
}

view_switcher* view_switcher_create(QWidget* parent, const std::vector<int>& ids,
                                    page_registry& registry) {
    return new view_switcher(parent, ids, registry);
}

void view_switcher_show(view_switcher* switcher, int id, int argument) {
    auto it = std::find_if(switcher->entries.begin(), switcher->entries.end(),
                           [id](const view_switcher::entry& e) { return e.id == id; });
    // Both early returns come before the closing calls, so an ignored id leaves an open text entry
    // alone.
    if (it == switcher->entries.end()) return;
    page_ops* ops = switcher->registry.get(id);
    if (ops == nullptr) return;

    edit_icon_detach();
    text_entry_cancel();
    // QPointer turns null if the page is deleted elsewhere, and the page is then built again.
    if (it->page == nullptr) it->page = create_page(switcher, *ops, id);
    QWidget* page = it->page;
    // On a fresh switcher, showing id 3 with 0 and then with 5 runs create, enter, update(0), then
    // just update(5).
    if (page != switcher->current_page) replace_current(switcher, page, *ops, id);
    ops->update(page, argument);
}

page_ops* view_switcher_current(const view_switcher* switcher, QWidget** page) {
    QWidget* current = switcher->current_page;
    if (page != nullptr) *page = current;
    return current != nullptr ? switcher->registry.get(switcher->current_id) : nullptr;
}

int view_switcher_current_id(const view_switcher* switcher) {
    return switcher->current_page != nullptr ? switcher->current_id : page_id_none;
}

void view_switcher_forward(const view_switcher* switcher,
                           const std::function<void(page_ops&, QWidget*)>& fn) {
    // Lets callers pass a switcher that does not exist yet, or a page without a nested one.
    if (switcher == nullptr) return;
    QWidget* page = nullptr;
    if (page_ops* ops = view_switcher_current(switcher, &page)) fn(*ops, page);
}

view_switcher* switcher_page_ops::nested(QWidget* page) {
    return page->findChild<view_switcher*>();
}

void switcher_page_ops::leave(QWidget* page) {
    view_switcher_forward(nested(page), [](page_ops& ops, QWidget* p) { ops.leave(p); });
}

void switcher_page_ops::enter(QWidget* page) {
    view_switcher_forward(nested(page), [](page_ops& ops, QWidget* p) { ops.enter(p); });
}

void switcher_page_ops::update(QWidget* page, int argument) {
    view_switcher_forward(nested(page),
                          [argument](page_ops& ops, QWidget* p) { ops.update(p, argument); });
}

void switcher_page_ops::encoder(QWidget* page, int encoder, int steps) {
    view_switcher_forward(nested(page),
                          [=](page_ops& ops, QWidget* p) { ops.encoder(p, encoder, steps); });
}

void switcher_page_ops::param_changed(QWidget* page, uint16_t id, uint16_t value, bool pushed) {
    view_switcher_forward(
        nested(page), [=](page_ops& ops, QWidget* p) { ops.param_changed(p, id, value, pushed); });
}

void switcher_page_ops::mode_name(QWidget* page, int mode, const char* text) {
    view_switcher_forward(nested(page),
                          [=](page_ops& ops, QWidget* p) { ops.mode_name(p, mode, text); });
}

} // namespace vk
