// Arbitrary bytes through the frame queue and both parser modes, in chunks as
// the transports deliver them, with an output buffer of a fuzzed size. Every
// frame returned must fit the buffer and carry a valid CRC.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "link/frame_codec.h"
#include "link/ring_buffer.h"

namespace {

void drain(vk::ring_buffer& queue, std::vector<uint8_t>& out, bool scan) {
    for (;;) {
        const int n = vk::frame_parse(queue, out.data(), out.size(), scan);
        if (n == 0) return;
        if (n > 0 && (static_cast<size_t>(n) > out.size() ||
                      !vk::frame_check_datagram(out.data(), static_cast<size_t>(n))))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // First byte: output buffer size; second: chunk size of each delivery.
    std::vector<uint8_t> out(1 + data[0]);
    const size_t chunk = 1 + data[1] % 64;
    data += 2;
    size -= 2;

    auto queue = vk::ring_create(1024, false);
    vk::frame_check_datagram(data, size);
    while (size > 0) {
        const size_t n = size < chunk ? size : chunk;
        queue->write(data, n);
        data += n;
        size -= n;
        drain(*queue, out, false);
        if (queue->count() > 0) drain(*queue, out, true);
    }
    return 0;
}
