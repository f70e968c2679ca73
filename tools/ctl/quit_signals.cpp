/*
 * Carries SIGINT and SIGTERM over a socket pair into the Qt event loop: the handler writes a byte,
 * the notifier reads it and runs the callback. The write end is a file-wide variable, so only one
 * object may exist at a time.
 */
#include "tools/ctl/quit_signals.h"

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace vk::ctl {

namespace {

// The write end of the signal pipe: the one thing a signal handler may touch.
volatile int signal_fd = -1;

void on_quit_signal(int) {
    const char byte = 1;
    if (signal_fd >= 0) (void)!::write(signal_fd, &byte, 1);
}

} // namespace

quit_signals::quit_signals(std::function<void()> on_signal) : on_signal_(std::move(on_signal)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds_) != 0) return;
    // Set before the handlers are installed, so the first signal already finds it.
    signal_fd = fds_[0];
    notifier_ = std::make_unique<QSocketNotifier>(fds_[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        char byte = 0;
        (void)!::read(fds_[1], &byte, 1);
        if (on_signal_) on_signal_();
    });
    struct sigaction action = {};
    action.sa_handler = on_quit_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

quit_signals::~quit_signals() {
    // The handlers go first, so none can write to a closed descriptor.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    signal_fd = -1;
    notifier_.reset();
    for (int fd : fds_)
        if (fd >= 0) ::close(fd);
}

} // namespace vk::ctl
