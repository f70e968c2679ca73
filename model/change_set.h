// One set of parameter ids waiting to go over the link: a bitmap of 2619 bits
// (82 words of 32 bits, bit id % 32 of word id / 32), a pending flag and one
// retry byte per id.
//
// The table keeps two of them: the write set (local values the mixer must
// receive) and the read set (ids the mixer must be asked for). The protocol
// engine walks a set with next(), ticks the retry bytes and clears bits when
// the mixer acknowledges or an item is given up.
#pragma once

#include <array>
#include <cstdint>

#include "model/param_desc.h"
#include "model/retry_byte.h"

namespace vk {

class change_set {
public:
    static constexpr int word_count = (param_count + 31) / 32;

    bool test(uint16_t id) const;
    // Ids above 2618 are ignored by every operation.
    void set(uint16_t id);
    void clear(uint16_t id);
    void set_all();
    void clear_all();
    // The first id >= `from` whose bit is set, or param_none.
    uint16_t next(uint16_t from) const;
    bool empty() const;

    bool pending() const { return pending_; }
    void set_pending(bool on) { pending_ = on; }

    // The retry byte of `id`; ids above 2618 get a scratch byte that nothing reads.
    uint8_t& retry(uint16_t id);
    uint8_t retry(uint16_t id) const;
    void arm(uint16_t id) { retry_arm(retry(id)); }
    void disarm(uint16_t id) { retry_disarm(retry(id)); }
    // Clears the id's bit and disarms it: the mixer acknowledged the item.
    void acknowledge(uint16_t id);

    const std::array<uint32_t, word_count>& words() const { return words_; }

private:
    std::array<uint32_t, word_count> words_{};
    std::array<uint8_t, param_count> retries_{};
    uint8_t scratch_ = 0;
    bool pending_ = false;
};

} // namespace vk
