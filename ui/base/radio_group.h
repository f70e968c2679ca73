// A group of checkable widgets of which at most one is checked. A click on a
// member checks it (also when it already was) and then runs the change
// handler; select() changes the selection without the handler. The group
// removes its click handlers from the members when it goes.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace vk {

class radio_group {
public:
    using handler = std::function<void(radio_group& group, QWidget* member)>;

    // Null entries in `members` are allowed and ignored.
    explicit radio_group(const std::vector<QWidget*>& members = {});
    ~radio_group();
    radio_group(const radio_group&) = delete;
    radio_group& operator=(const radio_group&) = delete;

    // Makes a click on `member` check it; null is ignored.
    void add(QWidget* member);
    // Checks `member` (null: unchecks all) without calling the handler;
    // selecting the checked member does nothing.
    void select(QWidget* member);
    QWidget* checked() const { return checked_; }
    void set_handler(handler fn) { on_change_ = std::move(fn); }

private:
    void move_check(QWidget* member);
    void member_clicked(QWidget* member);

    std::vector<QPointer<QObject>> click_handlers_;
    QPointer<QWidget> checked_;
    handler on_change_;
};

} // namespace vk
