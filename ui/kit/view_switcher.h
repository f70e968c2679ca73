// The view switcher: shows one page at a time out of a fixed list of page
// ids. Pages are created on first show and never destroyed; a hidden page
// keeps its widgets and state.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/kit/page_ids.h"
#include "ui/kit/page_registry.h"

namespace vk {

class page_view;

class view_switcher : public QWidget {
    // The registry of a switcher outside any other and given none: empty.
    page_registry no_pages_;

public:
    struct entry {
        int id;
        QPointer<QWidget> page; // the page's slot, null until first shown
        page_view* view;        // built in the slot; null without one
    };

    view_switcher(QWidget* parent, const std::vector<int>& ids, page_registry& registry);
    // Without a registry: no page shows.
    view_switcher(QWidget* parent, const std::vector<int>& ids);

    std::vector<entry> entries;
    QPointer<QWidget> current_page;
    int current_id = page_id_none;
    page_registry& registry;
};

// A switcher filling `parent`, for the pages `ids`. Without a registry it uses
// the one of the enclosing switcher (none at the top: no page shows).
view_switcher* view_switcher_create(QWidget* parent, const std::vector<int>& ids);
view_switcher* view_switcher_create(QWidget* parent, const std::vector<int>& ids,
                                    page_registry& registry);

// Shows page `id` with `argument`: closes any text entry and the edit icon,
// creates the page on first show, leaves the shown page and enters the new
// one when they differ, then updates the page with the argument. An id the
// switcher does not list, or one without a registered page, is ignored.
void view_switcher_show(view_switcher* switcher, int id, int argument);

// The shown page's view (and its slot through `page`), or null.
page_view* view_switcher_current(const view_switcher* switcher, QWidget** page = nullptr);
// The shown page's id, or page_id_none.
int view_switcher_current_id(const view_switcher* switcher);

// Runs `fn` on the shown page's view, if any: the way every operation and
// notification reaches a page. A view that nests a switcher has `fn` run on
// that switcher's shown view first (page_view::nest), and so on down.
void view_switcher_forward(const view_switcher* switcher,
                           const std::function<void(page_view&)>& fn);
// The same for `view` itself.
void page_deliver(page_view& view, const std::function<void(page_view&)>& fn);

} // namespace vk
