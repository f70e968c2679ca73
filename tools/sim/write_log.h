// The parameter writes the simulator received, in arrival order, each with
// the number of the write frame it came in; a test reads it to see which
// values arrived together and in what order. Bounded: the oldest entries go.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace vk::sim {

class write_log {
public:
    static constexpr size_t capacity = 4096;

    // Starts a new write frame.
    void begin_frame() { ++frame_; }
    void add(uint16_t id, uint16_t value);
    void clear() { entries_.clear(); }
    // "F:ID=V F:ID=V ..." (frame numbers count from 1 since start).
    std::string text() const;

private:
    struct entry {
        uint32_t frame;
        uint16_t id;
        uint16_t value;
    };
    std::deque<entry> entries_;
    uint32_t frame_ = 0;
};

} // namespace vk::sim
