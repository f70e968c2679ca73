/*
 * Forwards page requests and engine notifications to the root switcher of whichever shell is
 * current at the moment of the call. Nothing is cached here, so with no shell or no switcher the
 * requests do nothing and the queries give null or page_id_none. Notifications travel as lambdas
 * holding copies of their arguments, which view_switcher_forward runs on the shown page.
 */
#include "ui/kit/navigation.h"

#include "ui/base/shell_context.h"
#include "ui/kit/page_view.h"

namespace vk {

namespace {

view_switcher* root_slot() {
    shell_context* shell = shell_current();
    return shell != nullptr ? shell->root.data() : nullptr;
}

} // namespace

void ui_set_root_switcher(view_switcher* switcher) {
    if (shell_context* shell = shell_current()) shell->root = switcher;
}

view_switcher* ui_root_switcher() {
    return root_slot();
}

void ui_show_page(int id, int argument) {
    if (view_switcher* root = root_slot()) view_switcher_show(root, id, argument);
}

page_view* ui_current_page() {
    return view_switcher_current(root_slot());
}

int ui_current_page_id() {
    // view_switcher_current_id reads through its pointer, so null must be caught here;
    // view_switcher_current accepts null itself.
    view_switcher* root = root_slot();
    return root != nullptr ? view_switcher_current_id(root) : page_id_none;
}

void ui_notify_param_changed(uint16_t id, uint16_t value, bool pushed) {
    view_switcher_forward(root_slot(), [=](page_view& v) { v.param_changed(id, value, pushed); });
}

void ui_notify_channel_name(int strip, const char* text) {
    view_switcher_forward(root_slot(), [=](page_view& v) { v.channel_name(strip, text); });
}

void ui_notify_mode_name(int mode, const char* text) {
    view_switcher_forward(root_slot(), [=](page_view& v) { v.mode_name(mode, text); });
}

void ui_notify_key(uint32_t key) {
    view_switcher_forward(root_slot(), [=](page_view& v) { v.key(key); });
}

void ui_notify_encoder(int encoder, int steps) {
    view_switcher_forward(root_slot(), [=](page_view& v) { v.encoder(encoder, steps); });
}

} // namespace vk
