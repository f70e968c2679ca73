// SIGINT and SIGTERM as a call on the event loop, so a run interrupted by the
// user still ends cleanly with its own exit status.
#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace vk::ctl {

class quit_signals {
public:
    explicit quit_signals(std::function<void()> on_signal);
    ~quit_signals();
    quit_signals(const quit_signals&) = delete;
    quit_signals& operator=(const quit_signals&) = delete;

private:
    std::function<void()> on_signal_;
    std::unique_ptr<QSocketNotifier> notifier_;
    int fds_[2] = {-1, -1};
};

} // namespace vk::ctl
