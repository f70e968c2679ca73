// Test helpers for the media link: frames and item messages as a mixer sends
// them, a recorder for the link's events, and a fake media player with a
// virtual disk that answers the walk's requests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "link/frame_codec.h"
#include "model/media/media_folder.h"
#include "model/media/media_link.h"

namespace media_test {

using bytes = std::vector<uint8_t>;

// The payload of a player request that carries a `file id` with opcode
// `op` (2 enter a folder, 1 play a file).
inline bytes id_request(uint32_t id, uint8_t op) {
    return {static_cast<uint8_t>(id >> 16),
            static_cast<uint8_t>(id >> 24),
            0xD1,
            static_cast<uint8_t>(id),
            static_cast<uint8_t>(id >> 8),
            0xD2,
            op,
            0,
            0xD0};
}

// A 17-byte media reply frame whose bytes 3 .. 14 are `body` (zero-padded).
inline bytes reply_frame(const bytes& body) {
    bytes payload(vk::media_frame_size - vk::frame_overhead, 0);
    for (size_t i = 0; i < body.size() && i < payload.size(); ++i)
        payload[i] = body[i];
    bytes frame(vk::media_frame_size);
    vk::frame_build(frame.data(), frame.size(), vk::media_reply_cmd, payload.data(),
                    payload.size());
    return frame;
}

// Chunk frames carrying `stream`, ten bytes at most each.
inline std::vector<bytes> chunk_frames(const bytes& stream) {
    std::vector<bytes> frames;
    for (size_t at = 0; at < stream.size(); at += vk::media_chunk_max) {
        const size_t n = std::min(vk::media_chunk_max, stream.size() - at);
        bytes body{vk::media_sub_chunk, static_cast<uint8_t>(n)};
        body.insert(body.end(), stream.begin() + at, stream.begin() + at + n);
        frames.push_back(reply_frame(body));
    }
    return frames;
}

constexpr uint8_t flag_file = 0x01;
constexpr uint8_t flag_last = 0x40;
constexpr uint8_t flag_utf16 = 0x80;

// An inner message of the item stream; `name` holds the raw name bytes with
// their terminator.
inline bytes item_message(uint8_t kind, uint16_t index, uint8_t flags, uint32_t id,
                          const bytes& name) {
    const uint8_t header[] = {0xAA,
                              0,
                              0,
                              kind,
                              static_cast<uint8_t>(index >> 8),
                              static_cast<uint8_t>(index),
                              flags,
                              0,
                              static_cast<uint8_t>(id >> 24),
                              static_cast<uint8_t>(id >> 16),
                              static_cast<uint8_t>(id >> 8),
                              static_cast<uint8_t>(id)};
    bytes m(sizeof header + name.size());
    std::copy(header, header + sizeof header, m.begin());
    std::copy(name.begin(), name.end(), m.begin() + sizeof header);
    const size_t length = m.size() + 1 - 3;
    m[1] = static_cast<uint8_t>(length >> 8);
    m[2] = static_cast<uint8_t>(length);
    uint8_t sum = 0;
    for (uint8_t b : m)
        sum = static_cast<uint8_t>(sum + b);
    m.push_back(sum);
    return m;
}

inline bytes text8(const std::string& s) {
    bytes b(s.begin(), s.end());
    b.push_back(0);
    return b;
}

inline bytes text16(const std::u16string& s) {
    bytes b;
    for (char16_t u : s) {
        b.push_back(static_cast<uint8_t>(u));
        b.push_back(static_cast<uint8_t>(u >> 8));
    }
    b.push_back(0);
    b.push_back(0);
    return b;
}

// Every event of the link as one line of text, in order.
inline vk::media_events record_events(std::vector<std::string>& out) {
    vk::media_events e;
    auto add = [&out](std::string s) { out.push_back(std::move(s)); };
    e.udisk_inserted = [add] { add("udisk in"); };
    e.udisk_removed = [add] { add("udisk out"); };
    e.usb_audio_inserted = [add] { add("usb audio in"); };
    e.usb_audio_removed = [add] { add("usb audio out"); };
    e.source_changed = [add](int s) { add("source " + std::to_string(s)); };
    e.player_state_changed = [add](int s) { add("state " + std::to_string(s)); };
    e.bluetooth_changed = [add](bool c, bool p) {
        add("bt " + std::to_string(c) + " " + std::to_string(p));
    };
    e.track_status = [add](const vk::media_track_status& t) {
        add("track " + std::to_string(t.total) + " " + std::to_string(t.current) + " " +
            std::to_string(t.minutes) + ":" + std::to_string(t.seconds) + " fmt " +
            std::to_string(t.format) + " one " + std::to_string(t.repeat_one));
    };
    e.position = [add](const vk::media_position& p) {
        add("position " + std::to_string(p.seconds) + " " + std::to_string(p.total_minutes) + ":" +
            std::to_string(p.total_seconds) + " id " + std::to_string(p.file_id) + " " +
            std::to_string(p.second_value));
    };
    e.raw_status = [add](const uint8_t* s) { add("raw " + std::to_string(s[0])); };
    e.file_found = [add](const vk::media_folder& f, const char* name, uint32_t id, uint16_t index,
                         bool first) {
        add("file " + f.name + "/" + name + " id " + std::to_string(id) + " #" +
            std::to_string(index) + (first ? " first" : ""));
    };
    e.scan_finished = [add](int count, vk::media_scan_reason r) {
        add("finished " + std::to_string(count) + " reason " + std::to_string(r));
    };
    e.playing_file = [add](const char* name, uint32_t id, uint16_t index) {
        add("playing " + std::string(name) + " id " + std::to_string(id) + " #" +
            std::to_string(index));
    };
    return e;
}

// A file or folder of the fake disk. A non-empty `name16` is sent as UTF-16.
struct node {
    std::string name;
    uint32_t id = 0;
    bool is_file = false;
    std::vector<node> children;
    std::u16string name16;
};

inline node file(const std::string& name, uint32_t id) {
    return {name, id, true, {}, {}};
}
inline node folder(const std::string& name, uint32_t id, std::vector<node> children) {
    return {name, id, false, std::move(children), {}};
}

// The mixer's media player during a walk: it remembers the folder entered
// last and answers enter-folder with its first entry (or "empty") and
// next-item with the following entry, as chunk frames queued for deliver().
class fake_media_mixer {
public:
    explicit fake_media_mixer(node root) : root_(std::move(root)) {}

    // The link's frame sender.
    int receive(const uint8_t* frame, size_t size) {
        bytes payload(frame + 3, frame + size - 2);
        requests.push_back(payload);
        if (silent) return static_cast<int>(size);
        if (payload.size() == 9 && payload[8] == 0xD0 && payload[6] == 2) {
            const uint32_t id = static_cast<uint32_t>(payload[1]) << 24 |
                                static_cast<uint32_t>(payload[0]) << 16 | payload[4] << 8 |
                                payload[3];
            listing_ = find(root_, id);
            answer(0);
        } else if (payload.size() == 6 && payload[5] == 0xD0 && payload[3] == 8) {
            answer(static_cast<size_t>(payload[0] | payload[1] << 8) + 1);
        }
        return static_cast<int>(size);
    }

    // Queues `message` as chunk frames, as if the player sent it on its own.
    void send_message(const bytes& message) {
        for (auto& f : chunk_frames(message))
            frames_.push_back(f);
    }

    void deliver(vk::media_link& link) {
        while (!frames_.empty()) {
            link.media_on_frame(frames_.front().data(), frames_.front().size());
            frames_.pop_front();
        }
    }

    std::vector<bytes> requests; // payloads received, in order
    bool silent = false;         // no answers at all
    int lose_answers = 0;        // the next n answers are lost
    int corrupt_answers = 0;     // the next n answers carry a wrong checksum

private:
    static const node* find(const node& n, uint32_t id) {
        if (!n.is_file && n.id == id) return &n;
        for (const auto& c : n.children)
            if (const node* hit = find(c, id)) return hit;
        return nullptr;
    }

    void answer(size_t index) {
        if (listing_ == nullptr) return;
        bytes message;
        if (listing_->children.empty() && index == 0) {
            message = item_message(2, 0, 0, 0, text8(""));
        } else if (index < listing_->children.size()) {
            const node& e = listing_->children[index];
            uint8_t flags = e.is_file ? flag_file : 0;
            if (index + 1 == listing_->children.size()) flags |= flag_last;
            if (!e.name16.empty()) flags |= flag_utf16;
            const bytes name = e.name16.empty() ? text8(e.name) : text16(e.name16);
            message = item_message(1, static_cast<uint16_t>(index), flags, e.id, name);
        } else {
            return;
        }
        if (lose_answers > 0) {
            --lose_answers;
            return;
        }
        if (corrupt_answers > 0) {
            --corrupt_answers;
            message.back() = static_cast<uint8_t>(message.back() + 1);
        }
        send_message(message);
    }

    node root_;
    const node* listing_ = nullptr;
    std::deque<bytes> frames_;
};

} // namespace media_test
