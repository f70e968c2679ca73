// The lock dialog: a title saying what it does, one password field and an
// action button. In lock mode
// (the system view's "锁定") it has a cancel button and locks the mixer; when
// the mixer reports itself locked the dialog turns into the unlock form,
// which covers the whole surface, has no cancel and stays until the mixer
// reports itself unlocked. The mixer checks the password; the program keeps
// it only while the dialog shows it (masked).
#pragma once

#include <QLabel>
#include <QPointer>
#include <string>

#include "ui/base/cover.h"

namespace vk {

class label_button;
class text_field;
struct page_services;

class lock_dialog {
public:
    // The longest password taken, in characters.
    static constexpr size_t password_max = 11;

    explicit lock_dialog(page_services& s) : services_(s) {}

    // Opens on the surface in lock mode or in unlock mode; every opening
    // starts with an empty field.
    void open(bool lock_mode);
    void close();
    bool is_open() const { return cover_ != nullptr && cover_->isVisible(); }
    bool unlock_mode() const { return unlock_mode_; }

    // The mixer's lock state changed: locking opens the unlock form (any open
    // text entry is closed first, so nothing typed lands behind the cover);
    // unlocking closes the dialog.
    void lock_state_changed(bool locked);

    cover* layer() const { return cover_; }
    QLabel* title() const { return title_; }
    text_field* password() const { return password_; }
    label_button* action_button() const { return action_; }
    label_button* cancel_button() const { return cancel_; }

private:
    void build(QWidget* surface);
    void entered(const std::string& text);
    void act();

    page_services& services_;
    QPointer<cover> cover_;
    QLabel* title_ = nullptr;
    text_field* password_ = nullptr;
    label_button* action_ = nullptr;
    label_button* cancel_ = nullptr;
    bool unlock_mode_ = false;
};

} // namespace vk
