// Holds back the user's changes while the mixer cannot take them.
//
// While the link is lost the table is no longer the mixer's, and a change
// would only wait in the write queue until its retries ran out; while the
// mixer is locked it keeps its own values whatever it is sent. The gate is
// closed for those times: every user write (param_set and friends, undo,
// names, mode commands) asks it first, and a refused change is reported
// through the refusal hook instead of being stored, once per user action.
// The lock form's own commands need only the link and pass while locked.
#pragma once

#include <functional>

namespace vk {

class edit_gate {
public:
    // Why changes are held back; offline wins over locked.
    enum class hold { none, offline, locked };
    // What is asked for: a change of the mixer's state, or the lock form's
    // lock and unlock command, which a locked mixer must still receive.
    enum class edit_kind { change, lock_command };

    void set_offline(bool on) { offline_ = on; }
    void set_locked(bool on) { locked_ = on; }
    bool held() const { return offline_ || locked_; }
    hold current() const;
    // Called for every refused change with the reason (the shell shows a
    // message); within one user action only for the first.
    void set_refusal(std::function<void(hold)> hook) { refusal_ = std::move(hook); }

    // True when a change of `kind` may go ahead; otherwise reports the refusal.
    bool edit_allowed(edit_kind kind = edit_kind::change);

    // One user action (param_table brackets it): refusals within it are
    // reported once.
    void action_begin();
    void action_end();

private:
    hold blocking(edit_kind kind) const;

    bool offline_ = false;
    bool locked_ = false;
    int action_depth_ = 0;
    bool reported_in_action_ = false;
    std::function<void(hold)> refusal_;
};

} // namespace vk
