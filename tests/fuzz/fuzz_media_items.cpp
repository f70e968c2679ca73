// Arbitrary bytes as media reply frames, item-stream chunks, polls with time
// passing, player commands and walks. Every name handed out must fit its field
// and the walk must never hold more folders than its limit. The input's
// operations are described in media_ops.h.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "link/clock.h"
#include "link/frame_codec.h"
#include "model/app_state.h"
#include "model/media/media_folder.h"
#include "model/media/media_link.h"
#include "tests/fuzz/media_ops.h"

namespace {

// Reads the input front to back. Past the end byte() returns 0 and take() copies less than asked,
// so an input cut off inside an operation still runs it.
class input {
public:
    input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    uint8_t byte() { return empty() ? 0 : data_[at_++]; }
    // Returns the count copied: with 5 bytes left and n = 12 it copies 5 and leaves the rest of
    // out as it was. at_ never passes size_, so the subtraction cannot wrap.
    size_t take(uint8_t* out, size_t n) {
        const size_t m = n < size_ - at_ ? n : size_ - at_;
        std::memcpy(out, data_ + at_, m);
        at_ += m;
        return m;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

void check_name(const char* name) {
    // A length equal to the field size fails too, as the terminating NUL would not fit.
    if (std::strlen(name) >= vk::media_name_size) std::abort();
}

// Reads 12 bytes from body, so the caller's buffer must hold at least that many.
void send_reply(vk::media_link& link, const uint8_t* body) {
    uint8_t frame[vk::media_frame_size];
    vk::frame_build(frame, sizeof frame, vk::media_reply_cmd, body, 12);
    link.media_on_frame(frame, sizeof frame);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    input in(data, size);
    vk::app_state state;
    state.media_log_level = 3;
    vk::manual_clock clock(1000);
    auto sender = [](const uint8_t* frame, size_t n) {
        if (n > 5 + vk::media_request_max || frame[0] != 0x80) std::abort();
        // Reports the whole frame as sent.
        return static_cast<int>(n);
    };
    auto sink = [](const char* line) {
        if (std::strlen(line) >= 512) std::abort();
    };
    vk::media_link link(state, clock, sender, sink, media_ops::folder_limit);
    vk::media_events events;
    events.file_found = [](const vk::media_folder& f, const char* name, uint32_t, uint16_t, bool) {
        check_name(name);
        if (f.name.size() >= vk::media_name_size) std::abort();
    };
    events.playing_file = [](const char* name, uint32_t, uint16_t) { check_name(name); };
    link.media_set_events(events);

    if (in.byte() & 1) link.media_scan_start();
    while (!in.empty()) {
        // Each value below op_reply selects the chunk operation.
        const uint8_t op = in.byte() % 8;
        // Zeroed every round, so bytes that a short take() leaves out are 0, not left over from
        // the previous operation.
        uint8_t body[40] = {};
        if (op < media_ops::op_reply) {
            body[0] = vk::media_sub_chunk;
            body[1] = in.byte();
            in.take(body + 2, vk::media_chunk_max);
            send_reply(link, body);
        } else if (op == media_ops::op_reply) {
            in.take(body, media_ops::reply_body);
            send_reply(link, body);
        } else if (op == media_ops::op_raw) {
            // The length byte is read before the copy: 45 asks for 45 % 40 = 5 bytes, and n is
            // smaller if fewer remain.
            const size_t n = in.take(body, in.byte() % sizeof body);
            // Goes in without frame_build, so the link also meets broken framing.
            link.media_on_frame(body, n);
        } else if (op == media_ops::op_poll) {
            // Time moves before the poll; a 0 byte polls with no time passed.
            clock.advance(in.byte() * media_ops::poll_unit_ms);
            link.media_poll();
        } else {
            media_ops::command(link, in.byte());
        }
        if (link.walk().node_count() > media_ops::folder_limit) std::abort();
    }
    // Cancelling must leave no folders, whether or not a walk is running.
    link.media_scan_cancel();
    if (link.walk().node_count() != 0) std::abort();
    return 0;
}
