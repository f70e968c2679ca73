/*
 * Keeps the selection of a group in `checked`. Clicks and radio_group_select both go through
 * move_check, which clears the old member and sets the new one; only a click then runs on_change.
 */
#include "ui/radio_group.h"

#include "ui/click.h"
#include "ui/obj_helpers.h"

namespace vk {

namespace {

// The old member is cleared before the new one is set: when both are the same widget, it still
// ends up checked.
void move_check(radio_group* group, QWidget* member) {
    if (group->checked != nullptr) obj_set_checked(group->checked, false);
    if (member != nullptr) obj_set_checked(member, true);
    group->checked = member;
}

void member_clicked(radio_group* group, QWidget* member) {
    move_check(group, member);
    if (group->on_change) group->on_change(group, member);
}

} // namespace

radio_group* radio_group_create(const std::vector<QWidget*>& objects) {
    auto* group = new radio_group;
    for (QWidget* member : objects) {
        // A null keeps its place in the list but gets no click handler.
        group->objects.emplace_back(member);
        if (member == nullptr) continue;
        group->handlers.emplace_back(
            on_click(member, [group, member] { member_clicked(group, member); }));
    }
    return group;
}

void radio_group_destroy(radio_group* group) {
    // The handlers capture the plain group pointer, so they are deleted before the group.
    if (group == nullptr) return;
    for (const QPointer<QObject>& handler : group->handlers)
        delete handler.data();
    delete group;
}

void radio_group_select(radio_group* group, QWidget* member) {
    if (member != nullptr && member == group->checked) return;
    move_check(group, member);
}

QWidget* radio_group_get_checked(const radio_group* group) {
    return group->checked;
}

void radio_group_set_handler(radio_group* group, radio_group_handler fn) {
    group->on_change = std::move(fn);
}

void radio_group_set_user_data(radio_group* group, void* user_data) {
    group->user_data = user_data;
}

void* radio_group_get_user_data(const radio_group* group) {
    return group->user_data;
}

} // namespace vk
