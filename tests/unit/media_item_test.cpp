/*
 * Checks how media item messages are cut out of a byte stream and how their names become UTF-8.
 * The name tests call the decoder directly with raw bytes. The stream tests write bytes into a
 * ring buffer, let media_find_message copy the next sound message to a buffer, and parse the
 * fields from there. They also look at what stays in the ring, since bytes left or dropped wrongly
 * would spoil the messages that follow.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "link/ring_buffer.h"
#include "media_fake_mixer.h"
#include "model/media/media_item.h"
#include "model/media/media_name.h"

namespace {

using media_test::bytes;
using media_test::item_message;
using media_test::text16;
using media_test::text8;

// Returns the name by the length the decoder reports. The strlen check makes sure that the field
// is also terminated at just that place.
std::string decode(const bytes& raw, bool utf16) {
    char out[vk::media_name_size];
    const size_t n = vk::media_name_decode(raw.data(), raw.size(), utf16, out);
    EXPECT_EQ(n, std::strlen(out));
    return std::string(out, n);
}

TEST(media_name, decodes_utf16_units_one_by_one) {
    struct name_case {
        const char* what;
        bytes raw;
        std::string utf8;
    };
    // Units come low byte first, so 3D D8 is 0xD83D. Each surrogate becomes three bytes of its
    // own, and a pair gives six instead of one four-byte character. The expected text is split
    // before "A" because A is a hex digit and would otherwise be read as part of the \x80 escape.
    const name_case cases[] = {
        {"one, two and three byte units", text16(u"A\u00E9\u4E2D"), "A\xC3\xA9\xE4\xB8\xAD"},
        {"unpaired surrogate",
         {0x00, 0xD8, 0x41, 0x00, 0, 0},
         "\xED\xA0\x80"
         "A"},
        {"pair not combined", {0x3D, 0xD8, 0x00, 0xDE, 0, 0}, "\xED\xA0\xBD\xED\xB8\x80"},
        {"ends at the zero unit", {0x41, 0x00, 0x00, 0x00, 0x42, 0x00}, "A"},
        {"no terminator: ends with the message", {0x41, 0x00, 0x42, 0x00}, "AB"},
        {"odd trailing byte ignored", {0x41, 0x00, 0x42}, "A"},
        {"empty", {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decode(c.raw, true), c.utf8) << c.what;
}

TEST(media_name, eight_bit_text_is_copied_up_to_its_terminator) {
    EXPECT_EQ(decode(text8("song.mp3"), false), "song.mp3");
    // With no terminator the end of the message ends the name.
    EXPECT_EQ(decode({'a', 'b'}, false), "ab");
    EXPECT_EQ(decode({'a', 0, 'b'}, false), "a");
}

// The UTF-8 field holds 127 bytes and the NUL; a character is never split.
TEST(media_name, long_names_are_cut_on_a_character_boundary) {
    struct cut_case {
        const char* what;
        bytes raw;
        bool utf16;
        size_t length;
    };
    const std::u16string han(62, u'\u4E2D');
    // The first case gives 1 + 42 * 3 = 127 bytes, just full. With one more letter in front, 41
    // characters make 125 bytes and the next would need 128. Text in 8 bits stops at 126, so a
    // three-byte character starting at 125 is left out whole.
    const cut_case cases[] = {
        {"fills the field exactly", text16(u"A" + han), true, 1 + 42 * 3},
        {"next character would not fit", text16(u"AB" + han), true, 2 + 41 * 3},
        {"at most 63 units are read", text16(std::u16string(100, u'x')), true, 63},
        {"8-bit text cut to 126 bytes", text8(std::string(200, 'x')), false, 126},
        {"8-bit UTF-8 sequence not split", text8(std::string(125, 'x') + "\xE4\xB8\xAD"), false,
         125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = decode(c.raw, c.utf16);
        EXPECT_EQ(name.size(), c.length);
        const auto last = static_cast<unsigned char>(name.back());
        // A name ending in a lead byte such as 0xE4 fails here.
        EXPECT_TRUE(last < 0x80 || (last & 0xC0) == 0x80); // ends a whole character
    }
}

// Each test gets a fixture of its own and so starts with an empty ring. next() fills `out` and
// parse() reads it, so parse a message before asking for another.
class media_stream : public ::testing::Test {
protected:
    std::unique_ptr<vk::ring_buffer> ring = vk::ring_create(vk::media_ring_size, false);
    uint8_t out[vk::media_message_max] = {};

    // A failed ASSERT leaves only this helper; the test itself runs on.
    void feed(const bytes& b) { ASSERT_TRUE(ring->write(b.data(), b.size())); }
    // Gives the size of the whole message, from start byte to checksum, or 0 when the ring holds
    // no complete one.
    size_t next() { return vk::media_find_message(*ring, out); }
    vk::media_item parse(size_t size) {
        vk::media_item item;
        vk::media_item_parse(out, size, item);
        return item;
    }
};

TEST_F(media_stream, parses_the_fields_of_a_message_after_noise) {
    // Flags 0xC1 are 0x80 for UTF-16, 0x40 for the last entry and 0x01 for a file. The bytes of
    // index and id all differ, so a swapped order would show.
    const bytes m = item_message(1, 0x0102, 0xC1, 0xA1B2C3D4, text8("x.mp3"));
    feed({0x00, 0x55, 0xFF});
    feed(m);
    const size_t size = next();
    ASSERT_EQ(size, m.size());
    EXPECT_EQ(ring->count(), 0u);
    const vk::media_item item = parse(size);
    EXPECT_EQ(item.kind, 1);
    EXPECT_EQ(item.index, 0x0102);
    EXPECT_TRUE(item.is_file);
    EXPECT_TRUE(item.last);
    EXPECT_TRUE(item.utf16);
    EXPECT_EQ(item.file_id(), 0xA1B2C3D4u);
    EXPECT_EQ(item.id[0], 0xA1);
}

TEST_F(media_stream, skips_a_message_with_a_bad_checksum) {
    bytes bad = item_message(1, 1, 0x01, 7, text8("bad"));
    bad.back() ^= 0x01;
    const bytes good = item_message(1, 2, 0x01, 8, text8("good"));
    feed(bad);
    feed(good);
    // One call must get past the bad message and return the good one.
    const size_t size = next();
    ASSERT_EQ(size, good.size());
    EXPECT_STREQ(parse(size).name, "good");
    EXPECT_EQ(ring->count(), 0u);
}

TEST_F(media_stream, waits_for_the_rest_of_a_message) {
    const bytes m = item_message(1, 3, 0x01, 9, text8("later"));
    feed(bytes(m.begin(), m.begin() + 10));
    EXPECT_EQ(next(), 0u);
    // The start of the message has to stay in the ring, or the nine bytes fed next could not
    // complete it.
    EXPECT_EQ(ring->count(), 10u);
    feed(bytes(m.begin() + 10, m.end()));
    EXPECT_EQ(next(), m.size());
}

// An over-long message cannot wait for all its bytes (the ring could never
// hold 65538 of them): what is buffered of it goes at once.
TEST_F(media_stream, drops_an_over_long_message_without_waiting_for_it) {
    // The two bytes after 0xAA hold the length, which leaves out the first three bytes: 0x00FE
    // means 257 bytes in all and 0xFFFF means 65538.
    const bytes heads[] = {{0xAA, 0x00, 0xFE, 0x01, 0x02}, {0xAA, 0xFF, 0xFF, 0x01}};
    const bytes good = item_message(1, 4, 0x01, 10, text8("next"));
    for (const auto& head : heads) {
        ring->clear();
        feed(head);
        EXPECT_EQ(next(), 0u);
        EXPECT_EQ(ring->count(), 0u);
        feed(good);
        EXPECT_EQ(next(), good.size());
    }
}

// A length too short for the fixed fields marks a false start byte, even when
// the sum happens to match.
TEST_F(media_stream, treats_a_too_short_message_as_a_false_start) {
    const bytes good = item_message(1, 4, 0x01, 10, text8("next"));
    // Length 1 means four bytes in all, and 0xAA + 0x00 + 0x01 is 0xAB, so the checksum is right
    // and only the length can give it away.
    feed({0xAA, 0x00, 0x01, 0xAB});
    feed(good);
    const size_t size = next();
    ASSERT_EQ(size, good.size());
    EXPECT_STREQ(parse(size).name, "next");
}

} // namespace
