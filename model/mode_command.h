// One kind of mode command (recall or save) sent until the mixer acknowledges
// it: up to 3 attempts, 100 cadence ticks apart. After the last attempt the
// command stays pending for one more wait, so that the answer to that attempt
// still counts; then it is given up.
#pragma once

#include <cstdint>

namespace vk {

class dev_link;

constexpr int mode_count = 16;
constexpr int mode_command_attempts = 3;
constexpr int mode_command_wait_ticks = 100;

class mode_command {
public:
    explicit mode_command(uint8_t cmd) : cmd_(cmd) {}

    // Starts the command for mode n (1 ... 16; other modes are ignored) and
    // clears the done flag.
    void start(int n);
    // The pending mode, 0 for none.
    int pending() const { return mode_; }
    void cancel();
    // One cadence tick: waits, or sends the next attempt.
    void tick(dev_link& link);

    // The mixer acknowledged: the command ends and the done flag is set.
    void acknowledge();
    bool done() const { return done_; }
    void clear_done() { done_ = false; }

private:
    uint8_t cmd_;
    int mode_ = 0;
    int tries_ = 0;
    int wait_ = 0;
    bool done_ = false;
};

} // namespace vk
