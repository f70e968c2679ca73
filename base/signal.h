// A small signal for one thread: slots connect and get a scoped connection
// that disconnects them when it goes away, so an object that listens holds
// its connections as members and is never called after its destruction.
//
//   class system_view {
//       scoped_connection name_ = events.device_name.connect(
//           [this](const std::string& n) { set_device_name(n); });
//   };
//   events.device_name("VK-M50"); // calls every connected slot, in order
//
// A slot may connect or disconnect slots (itself included) while the signal
// calls them: a slot disconnected during a call is not called any more, one
// connected during a call is first called by the next one. A connection may
// outlive its signal; disconnecting it then does nothing.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vk {

namespace signal_detail {

struct slot_base {
    virtual ~slot_base() = default;
    bool connected = true;
};

} // namespace signal_detail

// Disconnects its slot when destroyed or reassigned; move-only.
class scoped_connection {
public:
    scoped_connection() = default;
    explicit scoped_connection(std::weak_ptr<signal_detail::slot_base> slot)
        : slot_(std::move(slot)) {}
    scoped_connection(scoped_connection&& other) noexcept = default;
    scoped_connection& operator=(scoped_connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    scoped_connection(const scoped_connection&) = delete;
    scoped_connection& operator=(const scoped_connection&) = delete;
    ~scoped_connection() { disconnect(); }

    void disconnect() {
        if (auto slot = slot_.lock()) slot->connected = false;
        slot_.reset();
    }
    bool connected() const {
        const auto slot = slot_.lock();
        return slot != nullptr && slot->connected;
    }

private:
    std::weak_ptr<signal_detail::slot_base> slot_;
};

template <class... Args> class signal {
public:
    signal() = default;
    signal(const signal&) = delete;
    signal& operator=(const signal&) = delete;

    [[nodiscard]] scoped_connection connect(std::function<void(Args...)> fn) {
        prune();
        auto s = std::make_shared<slot>(std::move(fn));
        slots_.push_back(s);
        return scoped_connection(s);
    }

    // Calls the connected slots in the order they connected.
    void operator()(Args... args) const {
        // A copy: slots may connect and disconnect while they are called.
        const std::vector<std::shared_ptr<slot>> now = slots_;
        for (const auto& s : now)
            if (s->connected) s->fn(args...);
    }

private:
    struct slot : signal_detail::slot_base {
        explicit slot(std::function<void(Args...)> f) : fn(std::move(f)) {}
        std::function<void(Args...)> fn;
    };

    // Forgets disconnected slots; never during a call, which works on a copy.
    void prune() {
        slots_.erase(std::remove_if(slots_.begin(), slots_.end(),
                                    [](const auto& s) { return !s->connected; }),
                     slots_.end());
    }

    std::vector<std::shared_ptr<slot>> slots_;
};

} // namespace vk
