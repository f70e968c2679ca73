/*
 * Holds the pushes a client has not echoed yet. add first strips the new ids from older entries,
 * so each id waits in at most one entry; on_echo removes the entry whose bytes match exactly, and
 * due resends or drops those that have waited long enough.
 */
#include "tools/sim/push_tracker.h"

#include <algorithm>

#include "tools/sim/protocol_ids.h"

namespace vk::sim {

namespace {

bytes push_frame(const std::vector<id_value>& pairs) {
    // Only the first frame is kept, so the pairs must fit in one.
    const std::vector<bytes> frames = pair_frames(cmd_push, pairs);
    return frames.empty() ? bytes() : frames.front();
}

} // namespace

void push_tracker::forget_ids(const std::vector<id_value>& pairs) {
    for (auto it = pending_.begin(); it != pending_.end();) {
        auto& old = it->pairs;
        old.erase(std::remove_if(old.begin(), old.end(),
                                 [&](const id_value& o) {
                                     return std::any_of(
                                         pairs.begin(), pairs.end(),
                                         [&](const id_value& n) { return n.id == o.id; });
                                 }),
                  old.end());
        if (old.empty()) {
            it = pending_.erase(it);
        } else {
            // The send count and time carry over, and an echo of the earlier, longer frame no
            // longer matches.
            it->frame = push_frame(old);
            ++it;
        }
    }
}

bytes push_tracker::add(const std::vector<id_value>& pairs, uint64_t now_ms) {
    forget_ids(pairs);
    entry e{pairs, push_frame(pairs), now_ms, 1};
    pending_.push_back(e);
    return e.frame;
}

bool push_tracker::on_echo(const bytes& frame) {
    const auto it = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const entry& e) { return e.frame == frame; });
    if (it == pending_.end()) return false;
    pending_.erase(it);
    ++echoed_;
    return true;
}

std::vector<bytes> push_tracker::due(uint64_t now_ms) {
    std::vector<bytes> frames;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // With due called at those times, a push added at 0 is resent at 300, 600 and 900 and
        // dropped at 1200; the first send is one of the four attempts.
        if (now_ms - it->sent_ms < retry_ms) {
            ++it;
        } else if (it->sends >= attempts) {
            ++given_up_;
            it = pending_.erase(it);
        } else {
            ++it->sends;
            it->sent_ms = now_ms;
            frames.push_back(it->frame);
            ++it;
        }
    }
    return frames;
}

} // namespace vk::sim
