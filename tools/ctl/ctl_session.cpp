/*
 * Runs one command in a Qt event loop. The run moves through three flags: connected_ once the
 * identity answer fits, started_ once the command has been started, finished_ once finish() has
 * been called. Timers, the engine's frame tap and its step hook all lead into this object, which
 * holds frames and steps back from the command until started_ is set. Each way to end the run goes
 * through finish(), and the callbacks that may still come after it test finished_ first.
 */
#include "tools/ctl/ctl_session.h"
#include "model/frame_command.h"

#include <QHostAddress>
#include <cstdio>

#include "link/tcp_link.h"
#include "model/rx_frame.h"

namespace vk::ctl {

namespace {

constexpr int identity_retry_ms = 250;
// 128 + 2, the status shells give a program ended by SIGINT.
constexpr int exit_interrupted = 130;
// A shorter identity frame is ignored, and the request is simply repeated by the timer.
constexpr size_t identity_min_size = 10;
// Media messages on the console: errors only.
constexpr int media_log_errors = 1;

// The digits are zero-padded: hex(0x12, 4) gives "0x0012". Even eight digits with prefix and end
// mark take 11 of the 16 bytes.
std::string hex(unsigned value, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%0*X", digits, value);
    return buf;
}

} // namespace

// Reached only after the peer has identified itself, or for a command without link; on_time_limit
// reports a silent peer itself.
void ctl_command::on_timeout(ctl_session& session) {
    session.fail(exit_timeout, "time-out: no complete answer from " + session.peer_text() +
                                   " within " + std::to_string(session.time_limit_ms()) + " ms");
}

void ctl_command::on_interrupt(ctl_session& session) {
    session.fail(exit_interrupted, "interrupted");
}

// Keeps references to the options and the command, so both must outlive the session. The identity
// timer uses host_, which is null until open_link, so run() starts that timer only after the link
// is open.
ctl_session::ctl_session(const ctl_options& options, ctl_command& command)
    : options_(options), command_(command) {
    command_.bind(*this);
    identity_timer_.setInterval(identity_retry_ms);
    QObject::connect(&identity_timer_, &QTimer::timeout,
                     [this] { host_->engine().identity_request(); });
    limit_timer_.setSingleShot(true);
    QObject::connect(&limit_timer_, &QTimer::timeout, [this] { on_time_limit(); });
}

ctl_session::~ctl_session() = default;

int ctl_session::time_limit_ms() const {
    // An explicit --timeout 0 also wins over the command's own limit; only -1 falls through to it.
    return options_.timeout_ms >= 0 ? options_.timeout_ms : command_.default_timeout();
}

std::string ctl_session::peer_text() const {
    const link_config& link = options_.link;
    if (link.link_type == link_serial) return link.serial_port;
    const int default_port = link.link_type == link_tcp ? datacenter_port : udp_peer_port;
    return (options_.peer.empty() ? "127.0.0.1" : options_.peer) + ":" +
           std::to_string(options_.port != 0 ? options_.port : default_port);
}

// The limit is started first, but it can only fire inside the event loop, so a slow prepare() is
// not cut short.
int ctl_session::run() {
    if (time_limit_ms() > 0) limit_timer_.start(time_limit_ms());
    command_.prepare(*this);
    if (finished_) return code_;
    if (!command_.needs_link()) {
        // Put off until the loop runs, so that a command that finishes inside start() ends a
        // running loop.
        QTimer::singleShot(0, &limit_timer_, [this] { command_.start(*this); });
    } else if (open_link()) {
        host_->start(false);
        // The first request goes out at once, the timer repeats it every 250 ms until an answer
        // fits.
        host_->engine().identity_request();
        identity_timer_.start();
    }
    // An exit() requested before exec() is forgotten when exec() begins, so a run that has already
    // failed must not enter the loop.
    if (!finished_) loop_.exec();
    if (host_) host_->stop();
    return code_;
}

bool ctl_session::open_link() {
    const QHostAddress peer(
        QString::fromStdString(options_.peer.empty() ? "127.0.0.1" : options_.peer));
    // Host names are not looked up, so "localhost" is refused. A serial link has no use for the
    // address and skips the check.
    if (options_.link.link_type != link_serial &&
        peer.protocol() != QAbstractSocket::IPv4Protocol) {
        fail(exit_usage, "bad peer address '" + options_.peer + "' (an IPv4 address)");
        return false;
    }
    // The host has to exist before the link, because link_open takes the host's dumps, clock and
    // wake call.
    host_ = std::make_unique<engine_host>(command_);
    host_->model_setup();
    app_state& state = host_->state();
    state.link_type = options_.link.link_type;
    state.media_log_level = media_log_errors;
    link_endpoints endpoints;
    endpoints.tcp_host = peer;
    if (options_.port != 0) {
        endpoints.tcp_port = static_cast<uint16_t>(options_.port);
        endpoints.udp_port = static_cast<uint16_t>(options_.port);
    }
    std::unique_ptr<link_port> port = link_open(
        options_.link, state.dumps, host_->clock(), [this] { host_->engine_wake(); }, endpoints);
    if (port == nullptr) {
        fail(exit_link, "cannot open the link to " + peer_text());
        return false;
    }
    // Taken before the port is moved into the host, which owns it from then on. For UDP and serial
    // the cast gives null, which turns check_tcp off.
    tcp_ = dynamic_cast<tcp_link*>(port.get());
    host_->attach(std::move(port));
    if (options_.link.link_type == link_udp) host_->link().set_peer(peer.toIPv4Address());
    host_->engine().set_frame_tap([this](const rx_frame& frame) { on_frame(frame); });
    host_->set_step_hook([this] { after_step(); });
    note("link open to " + peer_text());
    return true;
}

void ctl_session::on_frame(const rx_frame& frame) {
    if (finished_) return;
    if (!started_) {
        // Repeated requests can bring a second identity answer before the command starts;
        // connected_ keeps it from starting the command twice.
        if (!connected_ && frame.command() == cmd_identity && frame.size() >= identity_min_size)
            on_identity(frame);
        return;
    }
    command_.on_frame(*this, frame);
}

void ctl_session::on_identity(const rx_frame& frame) {
    const uint16_t product = frame.word(4);
    const uint8_t revision = frame.byte(6);
    if (product != mixer_product || revision != mixer_revision) {
        fail(exit_link, "the peer at " + peer_text() + " is not a VK-M50 (product " +
                            hex(product, 4) + ", revision " + hex(revision, 2) + "): link blocked");
        return;
    }
    connected_ = true;
    identity_timer_.stop();
    note("connected to " + peer_text());
    // Not from inside the engine's dispatch: the command may send at once.
    QTimer::singleShot(0, &identity_timer_, [this] {
        // The time limit or a signal may have ended the run between the identity answer and this
        // call.
        if (finished_) return;
        started_ = true;
        command_.start(*this);
    });
}

void ctl_session::after_step() {
    if (finished_) return;
    check_tcp();
    // check_tcp may just have ended the run, hence the second look at finished_.
    if (started_ && !finished_) command_.after_step(*this);
}

void ctl_session::check_tcp() {
    if (tcp_ == nullptr) return;
    if (tcp_->state() == tcp_connected) tcp_was_connected_ = true;
    // Later losses are left to the link, which reconnects by itself.
    if (tcp_->state() == tcp_closed && !tcp_was_connected_)
        fail(exit_link, "connection to " + peer_text() + " refused");
}

void ctl_session::on_time_limit() {
    if (finished_) return;
    // A command without link never sets connected_, so needs_link() keeps it out of this branch.
    if (!connected_ && command_.needs_link()) {
        fail(exit_timeout, "no answer from " + peer_text());
        return;
    }
    command_.on_timeout(*this);
}

void ctl_session::interrupt() {
    if (!finished_) command_.on_interrupt(*this);
}

void ctl_session::finish(int code) {
    if (finished_) return;
    finished_ = true;
    code_ = code;
    identity_timer_.stop();
    limit_timer_.stop();
    loop_.exit(code);
}

void ctl_session::fail(int code, const std::string& message) {
    // Tested before printing, so a failure that comes after the end leaves no message.
    if (finished_) return;
    std::fprintf(stderr, "vkm50ctl: %s\n", message.c_str());
    std::fflush(stderr);
    finish(code);
}

void ctl_session::print(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void ctl_session::note(const std::string& line) {
    if (!options_.verbose) return;
    std::fprintf(stderr, "vkm50ctl: %s\n", line.c_str());
    std::fflush(stderr);
}

} // namespace vk::ctl
