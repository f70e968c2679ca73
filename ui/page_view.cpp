#include "ui/page_view.h"

#include "ui/box.h"

namespace vk {

page_view::page_view(page_services& s, QWidget* host) : QWidget(host), services_(s) {
    box(this).size(pct(100), pct(100));
}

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
