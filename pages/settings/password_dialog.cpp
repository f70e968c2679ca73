/*
 * Collects three masked texts, checks them locally and sends the change to the mixer. Each text
 * passes entered() before its field keeps it; change() then compares the new password with its
 * confirmation. The widgets are built on first use and reused while the parent stays the same, so
 * wiping on open and close is what keeps old input from reappearing.
 */
#include "pages/settings/password_dialog.h"

#include <algorithm>
#include <cctype>

#include "base/utf8_text.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "pages/settings/dialog_form.h"
#include "ui/base/box.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/page_services.h"

namespace vk {

namespace {

constexpr int box_gap = 16;
constexpr int row_gap = 8;
constexpr int caption_width = 200;

// In the order of the enum field: build() uses one index for the caption and for the slot in
// fields_.
constexpr const char* captions[] = {"当前密码:", "新密码:", "确认密码:"};

// Spaces, tabs and line breaks alike: none may be part of a password.
bool has_blank(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

} // namespace

void password_dialog::build(QWidget* parent) {
    delete cover_.data();
    cover_ = dialog_cover(parent, 0);
    QWidget* panel = dialog_box(cover_, box_gap);
    QLabel* title = dialog_caption(panel, "修改密码", 0);
    title->setFont(font_24());
    for (int f = 0; f < field_count; ++f) {
        QWidget* row = dialog_row(panel, 0, row_gap);
        dialog_caption(row, captions[f], caption_width);
        auto* input = new text_field(row, text_field::kind::secret);
        input->set_on_entered(
            [this, f](const std::string& text) { entered(static_cast<field>(f), text); });
        fields_[static_cast<size_t>(f)] = input;
    }
    const dialog_buttons buttons = dialog_button_row(panel, "修改密码", grow());
    change_ = buttons.action;
    cancel_ = buttons.cancel;
    QObject::connect(change_, &label_button::clicked, [this] { change(); });
    QObject::connect(cancel_, &label_button::clicked, [this] { close(); });
}

void password_dialog::open(QWidget* parent) {
    // A cover destroyed by Qt reads as null here, which forces a rebuild before wipe() touches the
    // field pointers.
    if (cover_ == nullptr || cover_->parentWidget() != parent) build(parent);
    wipe();
    cover_->show_in_front();
}

void password_dialog::close() {
    // Before the first build the field pointers are null, so this test must come ahead of wipe().
    if (cover_ == nullptr) return;
    wipe();
    obj_set_hidden(cover_, true);
}

void password_dialog::wipe() {
    for (text_field* f : fields_)
        f->clear_value();
}

// An empty text is taken: it clears the field.
void password_dialog::entered(field f, const std::string& text) {
    if (utf8_length(text) > password_max) {
        dialog_refuse("密码不能大于8个字符.");
        return;
    }
    if (has_blank(text)) {
        dialog_refuse("密码不能包含空格.");
        return;
    }
    at(f)->set_value(text);
}

// The dialog stays open until the mixer confirms the change.
void password_dialog::change() {
    if (!services_.table.edit_allowed()) return; // offline: the message says so
    // The confirmation is compared here and never sent; the command carries only the current and
    // the new password.
    if (at(fresh)->value() != at(confirm)->value()) {
        dialog_refuse("两次输入的密码不一致. 请重试.");
        return;
    }
    services_.engine.admin().send_kv_text(
        {{"CMD", "CHGPWD"}, {"PWD", at(current)->value()}, {"NEWPWD", at(fresh)->value()}});
}

} // namespace vk
