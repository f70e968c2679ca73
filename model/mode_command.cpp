/*
 * Counts down between attempts; mode_ at 0 means idle, and both cancel and acknowledge return to
 * it.
 */
#include "model/mode_command.h"

#include "model/frame_send.h"

namespace vk {

void mode_command::start(int n) {
    if (n < 1 || n > mode_count) return;
    mode_ = n;
    tries_ = mode_command_attempts;
    wait_ = 0;
    done_ = false;
}

void mode_command::cancel() {
    mode_ = 0;
    tries_ = 0;
    wait_ = 0;
}

// The first tick after start sends at once. Unanswered, attempts go out on ticks 1, 102 and 203,
// and tick 303 gives up.
void mode_command::tick(dev_link& link) {
    if (mode_ == 0) return;
    if (wait_ > 0) {
        if (--wait_ == 0 && tries_ == 0) cancel(); // the last attempt went unanswered
        return;
    }
    if (tries_ == 0) {
        cancel();
        return;
    }
    wait_ = mode_command_wait_ticks;
    --tries_;
    const uint8_t payload[1] = {static_cast<uint8_t>(mode_)};
    send_frame(link, cmd_, payload, sizeof payload);
}

void mode_command::acknowledge() {
    cancel();
    done_ = true;
}

} // namespace vk
