// One command of vkm50ctl. A command is the engine's observer for its run: it
// overrides what it listens to (and connects to the engine's events it needs),
// starts its requests once the link is up, and checks its progress after
// every engine step and on every received frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/engine_observer.h"

namespace vk {
class rx_frame;
}

namespace vk::ctl {

class ctl_session;

enum exit_code : int {
    exit_ok = 0,
    exit_failed = 1,  // the mixer refused, or the operation failed
    exit_usage = 2,   // bad command line
    exit_timeout = 3, // no answer in time
    exit_link = 4,    // connection refused, port unusable, foreign device
};

// Time limit of a command when --timeout is not given.
constexpr int default_timeout_ms = 5000;

class ctl_command : public engine_observer {
public:
    // The run this command belongs to; observer calls may come before start().
    void bind(ctl_session& session) { session_ = &session; }

    // Whether the command talks to a mixer through the engine.
    virtual bool needs_link() const { return true; }
    // The limit when --timeout is not given; 0 for none.
    virtual int default_timeout() const { return default_timeout_ms; }
    // Runs before the link is opened; may end the run with ctl_session::fail
    // (a file that cannot be used, say).
    virtual void prepare(ctl_session& /*session*/) {}
    // Runs once the peer has answered the identity request (or at once for a
    // command without link).
    virtual void start(ctl_session& session) = 0;
    virtual void after_step(ctl_session& /*session*/) {}
    virtual void on_frame(ctl_session& /*session*/, const rx_frame& /*frame*/) {}
    // The time limit passed: by default a time-out error.
    virtual void on_timeout(ctl_session& session);
    // SIGINT or SIGTERM: by default the run ends as interrupted.
    virtual void on_interrupt(ctl_session& session);

protected:
    ctl_session* session_ = nullptr;
};

// The command named by words[0] with its arguments checked, or null with
// `error` set.
std::unique_ptr<ctl_command> make_command(const std::vector<std::string>& words,
                                          std::string& error);

} // namespace vk::ctl
