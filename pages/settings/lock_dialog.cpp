/*
 * Builds one password form and shows it in two roles. open() picks the role and sets the title,
 * the button text and whether cancel shows; act() sends the matching command, and then waits.
 * Nothing here closes the form on a successful send: lock_state_changed() does that, reopening it
 * as the unlock form or closing it according to the reported state. The widgets are made on first
 * use and again when the surface changes.
 */
#include "pages/settings/lock_dialog.h"

#include "base/utf8_text.h"
#include "model/admin_messages.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "pages/settings/dialog_form.h"
#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/text_entry.h"
#include "ui/base/ui_surface.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/page_services.h"

namespace vk {

namespace {

constexpr int column_gap = 16;
constexpr int field_gap = 8;
constexpr int field_width = 272;
constexpr int button_width = 160;

} // namespace

void lock_dialog::build(QWidget* surface) {
    // cover_ is a QPointer, so it reads null once Qt has destroyed the cover, and deleting null is
    // harmless. The plain widget pointers below have no such guard and are all replaced here.
    delete cover_.data();
    cover_ = dialog_cover(surface, column_gap);
    title_ = dialog_caption(dialog_row(cover_, 0, 0), "锁定调音台", 0);
    title_->setFont(font_24());
    QWidget* field_row = dialog_row(cover_, 0, field_gap);
    box(field_row).width(content);
    dialog_caption(field_row, "密码:", 0);
    password_ = new text_field(field_row, text_field::kind::secret);
    box(password_).width(field_width);
    password_->set_on_entered([this](const std::string& text) { entered(text); });
    const dialog_buttons buttons = dialog_button_row(cover_, "锁定", button_width);
    box(buttons.row).width(content);
    action_ = buttons.action;
    cancel_ = buttons.cancel;
    QObject::connect(action_, &label_button::clicked, [this] { act(); });
    QObject::connect(cancel_, &label_button::clicked, [this] { close(); });
}

void lock_dialog::open(bool lock_mode) {
    QWidget* surface = ui_surface();
    if (surface == nullptr) return;
    if (cover_ == nullptr || cover_->parentWidget() != surface) build(surface);
    password_->clear_value();
    unlock_mode_ = !lock_mode;
    obj_set_hidden(cancel_, unlock_mode_);
    action_->set_text(ui_tr(lock_mode ? "锁定" : "解锁"));
    title_->setText(ui_tr(lock_mode ? "锁定调音台" : "调音台已锁定, 输入密码解锁"));
    cover_->show_in_front();
}

void lock_dialog::close() {
    if (cover_ == nullptr) return;
    password_->clear_value();
    obj_set_hidden(cover_, true);
}

void lock_dialog::lock_state_changed(bool locked) {
    if (locked) {
        text_entry_cancel();
        open(false);
        return;
    }
    close();
    unlock_mode_ = false;
}

void lock_dialog::entered(const std::string& text) {
    // The limit counts characters, not bytes: 11 Chinese characters pass although they take 33
    // bytes. A refused text leaves the field's earlier value in place.
    if (utf8_length(text) > password_max) {
        dialog_refuse("密码不能大于11个字符.");
        return;
    }
    password_->set_value(text);
}

// The dialog stays as it is: the mixer's lock state decides what comes next.
// A locked mixer must still hear the unlock: only a lost link refuses it.
void lock_dialog::act() {
    if (!services_.table.edit_allowed(edit_gate::edit_kind::lock_command))
        return; // offline: the message says so
    const kv_send_result sent = services_.engine.admin().send_kv_text(
        {{"CMD", "CHGLOCK"}, {"PWD", password_->value()}, {"LOCK", unlock_mode_ ? "OFF" : "ON"}});
    // Asks for the lock state only after the command really went out, since the reported state,
    // not the send, moves the dialog on.
    if (sent == kv_send_result::sent) services_.table.param_request(id_lock_state);
}

} // namespace vk
