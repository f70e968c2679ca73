/*
 * Checks the two byte containers under the link code at their limits: full, empty, wrapped and
 * oversized. The byte queue moves single bytes and gives up one slot of its capacity, while the
 * ring buffer takes blocks, uses its whole capacity and can be created to overwrite old content.
 * Tests fill a small container, remove part of it and refill it so that the content crosses the
 * end of the storage, then compare order and count.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "link/byte_queue.h"
#include "link/ring_buffer.h"

namespace {

std::vector<uint8_t> iota_bytes(size_t n, uint8_t first) {
    std::vector<uint8_t> v(n);
    std::iota(v.begin(), v.end(), first);
    return v;
}

// Reads through copy, which leaves the queue as it was, so a test can look at the content and
// carry on with the same queue.
std::vector<uint8_t> contents(const vk::ring_buffer& q) {
    std::vector<uint8_t> out(q.count());
    EXPECT_EQ(q.copy(out.data(), out.size(), 0), out.size());
    return out;
}

TEST(byte_queue, keeps_one_slot_free_and_wraps) {
    vk::byte_queue q(8);
    for (uint8_t b = 0; b < 7; ++b)
        EXPECT_TRUE(q.push(b));
    // The eighth push fails at capacity 8; the refused 99 must not appear in the bytes drained
    // later.
    EXPECT_FALSE(q.push(99));
    EXPECT_EQ(q.count(), 7u);

    uint8_t b = 0;
    for (uint8_t expected = 0; expected < 5; ++expected) {
        ASSERT_TRUE(q.pop(b));
        EXPECT_EQ(b, expected);
    }
    // 5 and 6 are still queued, so five more bytes fill the queue to 7 again.
    for (uint8_t v = 10; v < 15; ++v)
        EXPECT_TRUE(q.push(v)); // wraps past the end
    EXPECT_EQ(q.count(), 7u);
    std::vector<uint8_t> drained;
    while (q.pop(b))
        drained.push_back(b);
    EXPECT_EQ(drained, (std::vector<uint8_t>{5, 6, 10, 11, 12, 13, 14}));
    EXPECT_EQ(q.count(), 0u);
}

TEST(byte_queue, zero_capacity_holds_nothing) {
    vk::byte_queue q(0);
    uint8_t b = 0;
    EXPECT_FALSE(q.push(1));
    EXPECT_FALSE(q.pop(b));
    EXPECT_EQ(q.count(), 0u);
}

TEST(ring_buffer, create_refuses_unusable_capacities) {
    EXPECT_EQ(vk::ring_create(0, false), nullptr);
    EXPECT_EQ(vk::ring_create(vk::ring_capacity_max + 1, false), nullptr);
    auto q = vk::ring_create(1024, false);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->count(), 0u);
    EXPECT_EQ(q->capacity(), 1024u);
}

TEST(ring_buffer, uses_every_byte_and_tells_full_from_empty) {
    auto q = vk::ring_create(8, false);
    // The temporary vector lives until the end of the full expression, so its data stays valid
    // during the write.
    ASSERT_TRUE(q->write(iota_bytes(8, 1).data(), 8));
    EXPECT_TRUE(q->full());
    EXPECT_EQ(q->count(), 8u);
    EXPECT_FALSE(q->write(iota_bytes(1, 50).data(), 1)); // refused whole, nothing lost
    EXPECT_EQ(contents(*q), iota_bytes(8, 1));

    EXPECT_EQ(q->discard(3), 3u);
    EXPECT_FALSE(q->full());
    // Exactly the three bytes just freed are filled, so the queue is full again with 4 as its
    // oldest byte.
    ASSERT_TRUE(q->write(iota_bytes(3, 20).data(), 3)); // wraps around the end
    EXPECT_TRUE(q->full());
    EXPECT_EQ(contents(*q), (std::vector<uint8_t>{4, 5, 6, 7, 8, 20, 21, 22}));

    q->clear();
    EXPECT_EQ(q->count(), 0u);
    EXPECT_FALSE(q->full());
}

TEST(ring_buffer, peek_and_copy_do_not_consume) {
    auto q = vk::ring_create(8, false);
    ASSERT_TRUE(q->write(iota_bytes(6, 1).data(), 6));
    q->discard(4);
    ASSERT_TRUE(q->write(iota_bytes(5, 10).data(), 5)); // stored across the end

    uint8_t b = 0;
    // The content is 5, 6, 10, 11, 12, 13, 14. Offsets count from the oldest byte, so 3 gives 11,
    // and 7, equal to the count, is already out of reach.
    ASSERT_TRUE(q->peek(b, 3));
    EXPECT_EQ(b, 11);
    EXPECT_FALSE(q->peek(b, 7));

    uint8_t out[8] = {};
    EXPECT_EQ(q->copy(out, 8, 2), 5u); // only what exists after the offset
    EXPECT_EQ(std::vector<uint8_t>(out, out + 5), (std::vector<uint8_t>{10, 11, 12, 13, 14}));
    EXPECT_EQ(q->copy(out, 4, 7), 0u);
    EXPECT_EQ(q->count(), 7u);
}

TEST(ring_buffer, overwrite_drops_the_oldest_bytes) {
    auto q = vk::ring_create(8, true);
    ASSERT_TRUE(q->write(iota_bytes(6, 1).data(), 6));
    // 6 + 4 is two more than fit, so the two oldest bytes, 1 and 2, give way.
    ASSERT_TRUE(q->write(iota_bytes(4, 20).data(), 4));
    EXPECT_TRUE(q->full());
    EXPECT_EQ(contents(*q), (std::vector<uint8_t>{3, 4, 5, 6, 20, 21, 22, 23}));
    ASSERT_TRUE(q->write(iota_bytes(8, 40).data(), 8)); // full queue replaced entirely
    EXPECT_EQ(contents(*q), iota_bytes(8, 40));
}

struct write_case {
    bool overwrite;
    size_t n;
    bool accepted;
};

class ring_write_limits : public ::testing::TestWithParam<write_case> {};

TEST_P(ring_write_limits, refuses_empty_and_oversized_writes) {
    const write_case& c = GetParam();
    auto q = vk::ring_create(8, c.overwrite);
    ASSERT_TRUE(q->write(iota_bytes(5, 1).data(), 5));
    const std::vector<uint8_t> data(16, 0xAA);
    EXPECT_EQ(q->write(data.data(), c.n), c.accepted);
    // An accepted write is capped at the capacity, as 5 + 4 = 9 leaves 8; a refused one leaves the
    // 5 bytes alone.
    EXPECT_EQ(q->count(), c.accepted ? std::min<size_t>(5 + c.n, 8) : 5u);
}

// With 5 of 8 bytes used, a plain queue accepts 3 bytes and refuses 4. Overwriting raises the
// limit to the whole capacity, but 9 bytes are refused even then, and an empty write is refused in
// both modes.
INSTANTIATE_TEST_SUITE_P(cases, ring_write_limits,
                         ::testing::Values(write_case{false, 0, false}, write_case{false, 3, true},
                                           write_case{false, 4, false}, write_case{false, 9, false},
                                           write_case{true, 0, false}, write_case{true, 4, true},
                                           write_case{true, 8, true}, write_case{true, 9, false}));

TEST(ring_buffer, null_data_writes_zeros) {
    auto q = vk::ring_create(4, false);
    // Leaves 7 and 8 behind in the storage, so the zeros read later must have been written and are
    // not just untouched memory.
    ASSERT_TRUE(q->write(iota_bytes(2, 7).data(), 2));
    q->discard(2);
    ASSERT_TRUE(q->write(nullptr, 4));
    EXPECT_EQ(contents(*q), std::vector<uint8_t>(4, 0));
}

TEST(ring_buffer, discard_is_bounded_by_the_content) {
    auto q = vk::ring_create(8, false);
    EXPECT_EQ(q->discard(3), 0u);
    ASSERT_TRUE(q->write(iota_bytes(8, 1).data(), 8));
    EXPECT_EQ(q->discard(0), 0u);
    // Returns the number of bytes really removed: 8, not the 20 asked for.
    EXPECT_EQ(q->discard(20), 8u);
    EXPECT_EQ(q->count(), 0u);
    EXPECT_FALSE(q->full());
}

} // namespace
