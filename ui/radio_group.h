// A group of checkable widgets of which at most one is checked. A click on a
// member checks it (also when it already was) and then runs the change
// handler; radio_group_select changes the selection without the handler.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace vk {

struct radio_group;
using radio_group_handler = std::function<void(radio_group* group, QWidget* member)>;

struct radio_group {
    std::vector<QPointer<QWidget>> objects;  // in creation order; null members are ignored
    std::vector<QPointer<QObject>> handlers; // click handlers, removed on destroy
    QPointer<QWidget> checked;
    radio_group_handler on_change;
    void* user_data = nullptr;
};

// Null entries in `objects` are allowed and ignored. The owner destroys the
// group (radio_group_destroy) when its page goes away.
radio_group* radio_group_create(const std::vector<QWidget*>& objects);
void radio_group_destroy(radio_group* group);

// Checks `member` (null: unchecks all) without calling on_change; selecting
// the checked member does nothing.
void radio_group_select(radio_group* group, QWidget* member);
QWidget* radio_group_get_checked(const radio_group* group);
void radio_group_set_handler(radio_group* group, radio_group_handler fn);
void radio_group_set_user_data(radio_group* group, void* user_data);
void* radio_group_get_user_data(const radio_group* group);

} // namespace vk
