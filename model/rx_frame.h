// Bounds-checked view of one received frame (start byte to CRC): the command,
// the payload bytes between the command and the CRC, and the (id, value) pairs.
// Every accessor checks its offset against the frame's size first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vk {

class rx_frame {
public:
    rx_frame(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    uint8_t command() const { return size_ > 2 ? data_[2] : 0; }

    // Payload bytes: offsets 3 ... size - 3 (the CRC is not payload).
    size_t payload_end() const { return size_ >= 5 ? size_ - 2 : 3; }
    bool has(size_t offset) const { return offset >= 3 && offset < payload_end(); }
    // The byte at `offset`, or 0 when it is not payload.
    uint8_t byte(size_t offset) const { return has(offset) ? data_[offset] : 0; }
    // Big-endian word at `offset`, or 0 when it is not entirely payload.
    uint16_t word(size_t offset) const {
        return has(offset) && has(offset + 1)
                   ? static_cast<uint16_t>(data_[offset] << 8 | data_[offset + 1])
                   : 0;
    }

    // The (id, value) pairs from offset 3: (size - 5) / 4 of them.
    size_t pair_count() const { return size_ >= 5 ? (size_ - 5) / 4 : 0; }
    uint16_t pair_id(size_t i) const { return word(3 + 4 * i); }
    uint16_t pair_value(size_t i) const { return word(5 + 4 * i); }

    // Payload text from `offset` up to the first NUL or the CRC, at most
    // `max_len` bytes.
    std::string text(size_t offset, size_t max_len = SIZE_MAX) const {
        std::string out;
        for (size_t i = offset; has(i) && out.size() < max_len && data_[i] != 0; ++i)
            out.push_back(static_cast<char>(data_[i]));
        return out;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

} // namespace vk
