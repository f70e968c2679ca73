/*
 * Creates a pseudo-terminal and joins its master end to the hub as a client. Bytes from the other
 * end wake the notifier, read_available drains them into the hub, and answers go back through
 * serial_client::write_raw on the same descriptor. open must succeed before any of this runs;
 * after a failure the destructor closes whatever was opened.
 */
#include "tools/sim/pty_serial.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace vk::sim {

namespace {

class serial_client : public client {
public:
    serial_client(int id, fault_injector& faults, int fd, std::string path)
        : client(id, faults), fd_(fd), name_("serial:" + std::move(path)) {}

    std::string describe() const override { return name_; }
    bool serial() const override { return true; }

protected:
    void write_raw(const bytes& data) override {
        // A line nobody drains fills up; what does not fit is lost, like on a wire.
        const ssize_t n = ::write(fd_, data.data(), data.size());
        (void)n;
    }

private:
    // Borrowed from pty_serial, which closes it.
    int fd_;
    std::string name_;
};

// Call it right after the failure, since later calls may change errno.
std::string errno_text(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

pty_serial::~pty_serial() {
    // The notifier watches master_, so it goes before the descriptor is closed.
    notifier_.reset();
    if (!link_path_.empty()) ::unlink(link_path_.c_str());
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

bool pty_serial::open(const std::string& link_path, std::string& error) {
    // Non-blocking, so that the read loop ends with EAGAIN and a full line cannot stall a write.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        error = errno_text("pseudo-terminal");
        return false;
    }
    const char* name = ::ptsname(master_);
    if (!name) {
        error = errno_text("ptsname");
        return false;
    }
    path_ = name;
    slave_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY);
    termios raw{};
    if (slave_ < 0 || ::tcgetattr(slave_, &raw) != 0) {
        error = errno_text(path_.c_str());
        return false;
    }
    ::cfmakeraw(&raw); // no echo, no line editing, 8 data bits
    ::tcsetattr(slave_, TCSANOW, &raw);
    // symlink fails on an existing name, so an old link is removed first; link_path_ is set only
    // after success, so the destructor removes only a link made here.
    if (!link_path.empty()) {
        ::unlink(link_path.c_str());
        if (::symlink(path_.c_str(), link_path.c_str()) != 0) {
            error = errno_text(link_path.c_str());
            return false;
        }
        link_path_ = link_path;
    }
    client_ = hub_.add(
        std::make_unique<serial_client>(hub_.next_client_id(), hub_.faults(), master_, path_));
    notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { read_available(); });
    return true;
}

void pty_serial::read_available() {
    uint8_t buf[512];
    for (;;) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) {
            hub_.on_bytes(*client_, buf, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) {
            log_.line(errno_text("serial line"));
            // A lasting error could keep waking the notifier and fill the log.
            notifier_->setEnabled(false);
        }
        return;
    }
}

} // namespace vk::sim
