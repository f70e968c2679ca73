// Cuts frames out of one client's received bytes, resynchronising after damage
// the way the frame parser does: a strict pass first, then a scanning pass over
// whatever remains.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "link/ring_buffer.h"
#include "tools/sim/frame_util.h"

namespace vk::sim {

class frame_reader {
public:
    frame_reader();

    // Appends received bytes and returns every complete frame they finish.
    std::vector<bytes> feed(const uint8_t* data, size_t n);

private:
    void cut(std::vector<bytes>& out);

    std::unique_ptr<ring_buffer> queue_;
};

} // namespace vk::sim
