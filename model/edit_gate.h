// Holds back the user's changes while the mixer cannot hear them.
//
// While the link is lost the table is no longer the mixer's, and a change
// would only wait in the write queue until its retries ran out. The gate is
// closed for that time: every user write (param_set and friends, undo, names,
// mode commands) asks it first, and a refused change is reported once through
// the refusal hook instead of being stored.
#pragma once

#include <functional>

namespace vk {

class edit_gate {
public:
    bool held() const { return held_; }
    void set_held(bool on) { held_ = on; }
    // Called for every refused change (the shell shows a message).
    void set_refusal(std::function<void()> hook) { refusal_ = std::move(hook); }

    // True when a change may go ahead; otherwise reports the refusal.
    bool edit_allowed();

private:
    bool held_ = false;
    std::function<void()> refusal_;
};

} // namespace vk
