/*
 * Puts each outgoing frame through the fault injector's decision: it may be dropped, have bits
 * flipped, be sent twice or be held so that the next one overtakes it. send() and the timer share
 * the one slot held_, and whichever comes first empties it.
 */
#include "tools/sim/client.h"

#include <QTimer>

namespace vk::sim {

namespace {

// A held-back frame goes out after the next one, or after this long.
constexpr int hold_ms = 40;

} // namespace

client::client(int id, fault_injector& faults) : id_(id), faults_(faults) {}

void client::send(const bytes& frame) {
    ++frames_out;
    const uint8_t cmd = frame.size() > 2 ? frame[2] : 0;
    const fault_decision d = faults_.decide(frame.size(), cmd);
    faults_.counts().add(d, cmd);
    if (d.drop) return;
    bytes data = frame;
    if (d.corrupt_at >= 0) data[d.corrupt_at] ^= d.corrupt_mask;
    if (d.hold && !held_) {
        held_ = data;
        QTimer::singleShot(hold_ms, this, [this] { flush_held(); });
        if (d.duplicate) deliver(data);
        return;
    }
    deliver(data);
    if (d.duplicate) deliver(data);
    flush_held();
}

void client::flush_held() {
    if (!held_) return;
    const bytes data = std::move(*held_);
    held_.reset();
    deliver(data);
}

void client::deliver(const bytes& data) {
    const int delay = faults_.settings().delay_ms;
    if (delay <= 0) {
        write_raw(data);
        return;
    }
    // The lambda owns a copy of the bytes, since the caller's may be gone when the timer fires.
    QTimer::singleShot(delay, this, [this, data] { write_raw(data); });
}

} // namespace vk::sim
