/*
 * Checks the engine's transfer record at frame level. Each request sends one frame, and a reply
 * sets the matching done flag and fills the image or a name only if it fits the scene and the
 * offset or channel that was asked for. Tests therefore issue a request first, feed a reply
 * through the rig and then look at flag and data.
 */
#include <gtest/gtest.h>

#include "engine_rig.h"

using namespace vk_test;
using xfer = vk::scene_transfer;

namespace {

class scene_transfer : public ::testing::Test {
protected:
    engine_rig rig;
    xfer& t() { return rig.engine.transfer(); }
    // The step after receiving gives the engine its turn to process the frame, so flags and data
    // can be checked as soon as this returns.
    void reply(const bytes& f) {
        rig.receive(f);
        rig.step();
    }
};

// A block reply: mode, count, offset, then `words` (count may differ).
bytes block_reply(uint8_t cmd, uint8_t mode, uint8_t count, uint16_t offset,
                  const std::vector<uint16_t>& words) {
    bytes p{mode, count};
    put16(p, offset);
    for (uint16_t w : words)
        put16(p, w);
    return frame(cmd, p);
}

TEST_F(scene_transfer, requests_carry_their_payloads) {
    t().image()[2618] = 0x1234;
    t().chan_name(5) = std::string(40, 'c');
    t().mode_name() = "Show";
    t().xfer_read_block(3, 2580, 60);
    t().xfer_write_block(3, 2617, 3);
    t().xfer_read_chan_name(3, 5);
    t().xfer_write_chan_name(3, 5);
    t().xfer_read_mode_name(3);
    t().xfer_write_mode_name(3);
    t().xfer_commit(3);
    // 16-bit fields go high byte first: offset 2580 is 0A 14 and 2617 is 0A 39. The write of three
    // words from 2617 carries id 2618 in the middle and a 0 for 2619, which is past the last id.
    // The 40-byte channel name is cut to 31 bytes.
    const std::vector<bytes> expected{
        frame(90, {3, 60, 0x0A, 0x14}),
        frame(91, {3, 3, 0x0A, 0x39, 0, 0, 0x12, 0x34, 0, 0}),
        frame(93, {3, 5}),
        frame(94,
              [] {
                  bytes p{3, 5};
                  p.insert(p.end(), 31, 'c');
                  return p;
              }()),
        frame(106, {3}),
        frame(107, {3, 'S', 'h', 'o', 'w'}),
        frame(92, {3}),
    };
    EXPECT_EQ(rig.port->sent, expected);
}

TEST_F(scene_transfer, block_read_reply_must_match_and_carry_its_words) {
    struct block_case {
        bytes reply;
        bool accepted;
    };
    const block_case cases[] = {
        {block_reply(90, 2, 2, 60, {7, 8}), true},
        {block_reply(90, 3, 2, 60, {7, 8}), false}, // other mode
        {block_reply(90, 2, 2, 0, {7, 8}), false},  // other offset
        {block_reply(90, 2, 3, 60, {7, 8}), false}, // fewer words than announced
        {frame(90, {2, 2, 0}), false},              // truncated header
    };
    for (const auto& c : cases) {
        // A fresh rig for each case, so that the accepted reply's flag and words cannot carry over
        // to the refused ones.
        engine_rig r;
        r.engine.transfer().xfer_read_block(2, 60, 2);
        r.receive(c.reply);
        r.step();
        EXPECT_EQ(r.engine.transfer().done(xfer::block_read), c.accepted);
        EXPECT_EQ(r.engine.transfer().image()[61], c.accepted ? 8 : 0);
    }
}

TEST_F(scene_transfer, words_past_the_last_id_are_ignored) {
    t().xfer_read_block(1, 2617, 3);
    reply(block_reply(90, 1, 3, 2617, {1, 2, 3}));
    EXPECT_TRUE(t().done(xfer::block_read));
    EXPECT_EQ(t().image()[2618], 2);
}

TEST_F(scene_transfer, name_and_acknowledgement_replies) {
    const std::string long_name(40, 'n');
    t().xfer_read_chan_name(4, 9);
    // The first byte of the text is the channel: 8 does not answer a request for 9, and the
    // request stays open for the right reply.
    reply(frame(93, text_payload(4, std::string(1, '\x08') + "wrong")));
    EXPECT_FALSE(t().done(xfer::chan_name_read));
    reply(frame(93, text_payload(4, std::string(1, '\x09') + long_name)));
    EXPECT_TRUE(t().done(xfer::chan_name_read));
    EXPECT_EQ(t().chan_name(9), long_name.substr(0, 31));

    // 33 bytes of three-byte characters are cut between characters.
    std::string wide_name;
    for (int i = 0; i < 11; ++i)
        wide_name += "模";
    t().xfer_read_mode_name(4);
    reply(frame(106, text_payload(4, wide_name)));
    EXPECT_TRUE(t().done(xfer::mode_name_read));
    EXPECT_EQ(t().mode_name(), wide_name.substr(0, 30));

    t().xfer_write_block(4, 120, 60);
    // A write is acknowledged with its scene and offset and no words; 60 belongs to another block.
    reply(block_reply(91, 4, 0, 60, {}));
    EXPECT_FALSE(t().done(xfer::block_written));
    reply(block_reply(91, 4, 0, 120, {}));
    EXPECT_TRUE(t().done(xfer::block_written));

    t().xfer_write_chan_name(4, 63);
    reply(frame(94, {4, 63}));
    t().xfer_write_mode_name(4);
    reply(frame(107, {4}));
    t().xfer_commit(4);
    reply(frame(92, {5}));
    EXPECT_FALSE(t().done(xfer::committed));
    reply(frame(92, {4}));
    EXPECT_TRUE(t().done(xfer::chan_name_written));
    EXPECT_TRUE(t().done(xfer::mode_name_written));
    EXPECT_TRUE(t().done(xfer::committed));
}

TEST_F(scene_transfer, a_new_request_clears_its_flag) {
    t().xfer_commit(2);
    reply(frame(92, {2}));
    ASSERT_TRUE(t().done(xfer::committed));
    t().xfer_commit(2);
    // The flag falls with the request itself, before any reply; otherwise the first commit's
    // acknowledgement would pass for the second's.
    EXPECT_FALSE(t().done(xfer::committed));
}

} // namespace
