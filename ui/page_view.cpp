/*
 * Passes the operations on a page container to the page_view inside it, and asks the mixer for the
 * parameters on screen. Each operation finds the view anew through view_of and does nothing when
 * there is none, as before create. Nothing is cached here, so a container is all a caller needs.
 */
#include "ui/page_view.h"

#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "ui/box.h"
#include "ui/page_services.h"
#include "ui/ui_root.h"

namespace vk {

page_view::page_view(page_services& s, QWidget* host) : QWidget(host), services_(s) {
    box(this).size(pct(100), pct(100));
}

engine_events& page_view::events() const {
    return services_.engine.events();
}

void page_view::request_shown() const {
    for (uint16_t id : shown_ids())
        services_.table.param_request(id);
}

// Starts from the shown page's container and takes in nested views at any depth. isVisibleTo(page)
// leaves out views hidden somewhere below the page, such as a nested page not shown now, whatever
// the state of the page itself.
void ui_request_shown_params() {
    QWidget* page = nullptr;
    if (ui_current_page(&page) == nullptr || page == nullptr) return;
    // page_view has no meta-object of its own: findChildren would take any
    // widget for one.
    for (const QWidget* w : page->findChildren<QWidget*>())
        if (const auto* v = dynamic_cast<const page_view*>(w); v != nullptr && v->isVisibleTo(page))
            v->request_shown();
}

// Looks at direct children only, so a view deeper down, as in a nested switcher, is not reached
// from here.
page_view* view_page_ops::view_of(QWidget* page) {
    return page != nullptr ? page->findChild<page_view*>(QString(), Qt::FindDirectChildrenOnly)
                           : nullptr;
}

void view_page_ops::leave(QWidget* page) {
    if (page_view* v = view_of(page)) v->leave();
}

void view_page_ops::enter(QWidget* page) {
    if (page_view* v = view_of(page)) v->enter();
}

void view_page_ops::update(QWidget* page, int argument) {
    if (page_view* v = view_of(page)) v->update(argument);
}

void view_page_ops::key(QWidget* page, uint32_t key) {
    if (page_view* v = view_of(page)) v->key(key);
}

void view_page_ops::encoder(QWidget* page, int encoder, int steps) {
    if (page_view* v = view_of(page)) v->encoder(encoder, steps);
}

void view_page_ops::param_changed(QWidget* page, uint16_t id, uint16_t value, bool pushed) {
    if (page_view* v = view_of(page)) v->param_changed(id, value, pushed);
}

void view_page_ops::channel_name(QWidget* page, int strip, const char* text) {
    if (page_view* v = view_of(page)) v->channel_name(strip, text);
}

void view_page_ops::mode_name(QWidget* page, int mode, const char* text) {
    if (page_view* v = view_of(page)) v->mode_name(mode, text);
}

} // namespace vk
