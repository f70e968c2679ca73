// The view switcher: shows one page at a time out of a fixed list of page
// ids. Pages are created on first show and never destroyed; a hidden page
// keeps its widgets and state.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/page_ops.h"
#include "ui/page_registry.h"

namespace vk {

class view_switcher : public QWidget {
public:
    struct entry {
        int id;
        QPointer<QWidget> page; // null until first shown
    };

    view_switcher(QWidget* parent, const std::vector<int>& ids, page_registry& registry);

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
// switcher does not list, or one without registered operations, is ignored.
void view_switcher_show(view_switcher* switcher, int id, int argument);

// The shown page's operations (and widget through `page`), or null.
page_ops* view_switcher_current(const view_switcher* switcher, QWidget** page = nullptr);
// The shown page's id, or page_id_none.
int view_switcher_current_id(const view_switcher* switcher);

// Runs `fn` on the shown page, if any: the way notifications reach it.
void view_switcher_forward(const view_switcher* switcher,
                           const std::function<void(page_ops&, QWidget*)>& fn);

// A page holding a nested switcher (found among its widgets) hands leave,
// enter, update, encoder, param_changed and mode_name on to the nested
// switcher's shown page. Pages overriding these call the base.
class switcher_page_ops : public page_ops {
public:
    using page_ops::page_ops;
    void leave(QWidget* page) override;
    void enter(QWidget* page) override;
    void update(QWidget* page, int argument) override;
    void encoder(QWidget* page, int encoder, int steps) override;
    void param_changed(QWidget* page, uint16_t id, uint16_t value, bool pushed) override;
    void mode_name(QWidget* page, int mode, const char* text) override;

    static view_switcher* nested(QWidget* page);
};

} // namespace vk
