// Values pushed to one client wait for the client's echo of the frame. An
// unechoed push is sent again a few times; a newer push of the same id takes
// that id out of older pending pushes, so a retry never brings back an old value.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "tools/sim/frame_util.h"

namespace vk::sim {

class push_tracker {
public:
    static constexpr int attempts = 4;
    static constexpr uint64_t retry_ms = 300;

    // Records a push of `pairs` at `now_ms` and returns its frame.
    bytes add(const std::vector<id_value>& pairs, uint64_t now_ms);
    // A frame of the push command from the client: true when it echoes a pending push.
    bool on_echo(const bytes& frame);
    // Frames due again at `now_ms`; pushes out of attempts are dropped.
    std::vector<bytes> due(uint64_t now_ms);

    size_t pending() const { return pending_.size(); }
    uint64_t echoed() const { return echoed_; }
    uint64_t given_up() const { return given_up_; }

private:
    struct entry {
        std::vector<id_value> pairs;
        bytes frame;
        uint64_t sent_ms;
        int sends;
    };
    void forget_ids(const std::vector<id_value>& pairs);

    std::list<entry> pending_;
    uint64_t echoed_ = 0;
    uint64_t given_up_ = 0;
};

} // namespace vk::sim
