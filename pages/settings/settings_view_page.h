// The page operations of a settings view that is made with one more object
// than the page services (the settings record, the scenes desk): like
// view_page<View>, it creates the view once and forwards to it.
#pragma once

#include "ui/page_view.h"

namespace vk {

template <class View, class Extra> class settings_view_page : public view_page_ops {
public:
    settings_view_page(page_services& s, Extra& extra)
        : view_page_ops(View::page, View::name), services_(s), extra_(extra) {}

    void create(QWidget* page, int) override { (new View(services_, page, extra_))->show(); }

    static View* view(QWidget* page) { return dynamic_cast<View*>(view_of(page)); }

protected:
    page_services& services_;
    Extra& extra_;
};

} // namespace vk
