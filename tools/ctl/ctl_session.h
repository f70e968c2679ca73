// One run of vkm50ctl: opens the transport, drives the engine host, makes
// sure the peer is a VK-M50 (identity request until it answers), then runs
// the command until it finishes, fails or runs out of time.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <string>

#include "host/engine_host.h"
#include "tools/ctl/ctl_command.h"
#include "tools/ctl/ctl_options.h"

namespace vk {
class tcp_link;
}

namespace vk::ctl {

class ctl_session {
public:
    ctl_session(const ctl_options& options, ctl_command& command);
    ~ctl_session();

    // Runs the command in the event loop; its exit status.
    int run();

    // Ends the run with `code` (the first call counts).
    void finish(int code);
    // Prints "vkm50ctl: MESSAGE" on standard error and ends the run with `code`.
    void fail(int code, const std::string& message);
    // One line of output on standard output, flushed at once.
    void print(const std::string& line);
    // One line of progress on standard error with --verbose.
    void note(const std::string& line);
    // The run was interrupted by a signal.
    void interrupt();

    bool finished() const { return finished_; }
    const ctl_options& options() const { return options_; }
    // The engine and model; null for a command without link.
    engine_host* host() { return host_.get(); }
    // Where the link goes: "127.0.0.1:8086", "/dev/ttyUSB0".
    std::string peer_text() const;
    int time_limit_ms() const;

private:
    bool open_link();
    void on_frame(const rx_frame& frame);
    void on_identity(const rx_frame& frame);
    void after_step();
    void check_tcp();
    void on_time_limit();

    const ctl_options& options_;
    ctl_command& command_;
    std::unique_ptr<engine_host> host_;
    tcp_link* tcp_ = nullptr;
    bool tcp_was_connected_ = false;
    QEventLoop loop_;
    QTimer identity_timer_;
    QTimer limit_timer_;
    bool connected_ = false; // the peer answered the identity request
    bool started_ = false;   // the command has started
    bool finished_ = false;
    int code_ = exit_ok;
};

} // namespace vk::ctl
