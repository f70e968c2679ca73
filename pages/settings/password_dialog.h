// The change-password dialog of the system view: the current password, the
// new one and its confirmation, each of at most 8 characters without spaces,
// masked on screen. "修改密码" sends them to the mixer, which checks the
// current one; the dialog closes when the mixer confirms. What was typed is
// wiped whenever the dialog opens or closes.
#pragma once

#include <QPointer>
#include <array>
#include <string>

#include "ui/base/cover.h"

namespace vk {

class label_button;
class text_field;
struct page_services;

class password_dialog {
public:
    enum field : int { current, fresh, confirm, field_count };
    // The longest password the mixer keeps, in characters.
    static constexpr size_t password_max = 8;

    explicit password_dialog(page_services& s) : services_(s) {}

    // Opens the dialog over `parent` (the system view), built on first use.
    void open(QWidget* parent);
    void close();
    bool is_open() const { return cover_ != nullptr && cover_->isVisible(); }

    cover* layer() const { return cover_; }
    text_field* at(field f) const { return fields_[static_cast<size_t>(f)]; }
    label_button* change_button() const { return change_; }
    label_button* cancel_button() const { return cancel_; }

private:
    void build(QWidget* parent);
    void entered(field f, const std::string& text);
    void change();
    void wipe();

    page_services& services_;
    QPointer<cover> cover_;
    std::array<text_field*, field_count> fields_{};
    label_button* change_ = nullptr;
    label_button* cancel_ = nullptr;
};

} // namespace vk
