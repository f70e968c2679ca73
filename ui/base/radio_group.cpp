/*
 * Moves a single check mark between widgets, with clicks and select() both ending in move_check().
 */
#include "ui/base/radio_group.h"

#include "ui/base/click.h"
#include "ui/base/obj_helpers.h"

namespace vk {

radio_group::radio_group(const std::vector<QWidget*>& members) {
    for (QWidget* member : members)
        add(member);
}

radio_group::~radio_group() {
    // The pointer is null if the handler object was already destroyed, and deleting null does
    // nothing.
    for (const QPointer<QObject>& handler : click_handlers_)
        delete handler.data();
}

void radio_group::add(QWidget* member) {
    if (member == nullptr) return;
    click_handlers_.emplace_back(on_click(member, [this, member] { member_clicked(member); }));
}

void radio_group::select(QWidget* member) {
    if (member != nullptr && member == checked_) return;
    move_check(member);
}

void radio_group::move_check(QWidget* member) {
    if (checked_ != nullptr) obj_set_checked(checked_, false);
    if (member != nullptr) obj_set_checked(member, true);
    checked_ = member;
}

void radio_group::member_clicked(QWidget* member) {
    // The check moves first, so the change handler already sees the new member in checked().
    move_check(member);
    if (on_change_) on_change_(*this, member);
}

} // namespace vk
