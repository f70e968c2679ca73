// Arbitrary received data through the protocol engine over a fake transport.
//
// Input: one configuration byte, then segments [kind, length, bytes...]. A
// kind with bit 7 set appends the bytes as they are (noise, damaged frames);
// otherwise the bytes become the payload of a well-formed frame whose command
// is picked by the kind, so every command's handler sees arbitrary payloads.
// Bit 6 of the kind truncates that frame by the length's low bits; a payload
// of 252 bytes or more gives a frame too large for the receive buffer.
#include <cstdint>
#include <vector>

#include "model/media_port.h"
#include "tests/unit/engine_rig.h"

namespace {

const uint8_t commands[] = {0,  1,  3,  4,  6,  16, 17, 37, 46,  47,  56,  57,
                            58, 90, 91, 92, 93, 94, 96, 99, 106, 107, 113, 255};

class null_media : public vk::media_port {
public:
    void media_on_frame(const uint8_t*, size_t) override {}
    void media_poll() override {}
};

vk_test::bytes build_stream(const uint8_t* data, size_t size) {
    vk_test::bytes stream;
    size_t pos = 0;
    while (pos + 2 <= size) {
        const uint8_t kind = data[pos];
        const size_t len = data[pos + 1];
        pos += 2;
        const size_t n = len < size - pos ? len : size - pos;
        const vk_test::bytes chunk(data + pos, data + pos + n);
        pos += n;
        if ((kind & 0x80) != 0) {
            stream.insert(stream.end(), chunk.begin(), chunk.end());
            continue;
        }
        const uint8_t cmd = commands[kind % sizeof commands];
        vk_test::bytes f(chunk.size() + vk::frame_overhead);
        f.resize(vk::frame_build(f.data(), f.size(), cmd, chunk.data(), chunk.size()));
        if (f.empty()) { // longer than a frame can carry: claim the length anyway
            f = {0x80, 0xFF, cmd};
            f.insert(f.end(), chunk.begin(), chunk.end());
        }
        if ((kind & 0x40) != 0) f.resize(f.size() - (len & 3) % (f.size() + 1));
        stream.insert(stream.end(), f.begin(), f.end());
    }
    return stream;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t config = data[0];
    vk_test::engine_rig rig;
    null_media media;
    rig.engine.set_media(&media);
    rig.state.link_type = (config & 1) != 0 ? vk::link_serial : vk::link_udp;
    rig.state.local_datacenter = (config & 2) != 0;
    rig.observer.page = config >> 4;
    if ((config & 4) != 0) rig.engine.param_request_all();
    if ((config & 8) != 0) {
        rig.engine.mode_recall(1);
        rig.engine.mode_save(2);
        rig.engine.transfer().xfer_read_block(1, 0, 60);
    }
    const vk_test::bytes stream = build_stream(data + 1, size - 1);
    rig.receive(stream);
    // Enough steps to drain the stream (a blocked link never drains it) and a
    // few more for the timers.
    const size_t steps = stream.size() / vk::link_recv_chunk + 8;
    for (size_t i = 0; i < steps; ++i) {
        rig.step();
        rig.port->sent.clear();
        rig.observer.calls.clear();
    }
    return 0;
}
