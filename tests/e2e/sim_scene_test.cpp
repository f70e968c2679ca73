// Moving a stored mode out of and into the simulator with the scene transfer
// messages, in the order a client's export and import use them.
#include <gtest/gtest.h>

#include <string>

#include "sim_harness.h"

namespace vk::test {
namespace {

// Ids run from 0 to 2618. Blocks of 60 do not divide this evenly: 43 full ones reach 2580 and 39
// words remain.
constexpr size_t table_size = 2619;

struct scene {
    // The parentheses matter: braces around the same arguments would make a vector of two elements
    // instead of 2619 zeros.
    std::vector<uint16_t> values = std::vector<uint16_t>(table_size, 0);
    std::vector<std::string> texts = std::vector<std::string>(64);
    std::string name;
};

struct scene_fixture : ::testing::Test {
    sim_process sim{{"--quiet-media"}};
    udp_peer peer{sim.udp_port()};

    void SetUp() override { ASSERT_TRUE(sim.ready()); }

    // Reads blocks the way an export does: start 0, 60, ..., 2580 with 60 words
    // each, then start 2619 with 39; words beyond the table are dropped.
    scene read_scene(uint8_t mode) {
        scene s;
        for (uint16_t start = 0, count = 60;;) {
            bytes request = {mode, static_cast<uint8_t>(count)};
            const bytes offset = be16({start});
            request.insert(request.end(), offset.begin(), offset.end());
            peer.send(frame(90, request));
            const bytes p = payload_of(peer.wait_for(90));
            EXPECT_GE(p.size(), 4u);
            // The EXPECT above does not stop the function, and a fatal assertion cannot be used
            // where a value is returned, so this return keeps the header reads in bounds.
            if (p.size() < 4) return s;
            EXPECT_EQ(p[0], mode);
            EXPECT_EQ(p[2] << 8 | p[3], start);
            // The header is mode, word count and a two-byte start, so a full block is 4 + 2 * 60 =
            // 124 bytes.
            EXPECT_EQ(p.size(), 4u + 2 * p[1]);
            for (size_t i = 0; i < p[1] && start + i < table_size; ++i)
                s.values[start + i] = static_cast<uint16_t>(p[4 + 2 * i] << 8 | p[5 + 2 * i]);
            // The count sent next is the step just taken, so it lags by one block. From 2580 the
            // step is cut to 2619 - 2580 = 39, which goes out with start 2619; there next equals
            // start and the loop ends.
            const uint16_t next = static_cast<uint16_t>(std::min<size_t>(start + 60, table_size));
            if (next == start) break;
            count = static_cast<uint16_t>(next - start);
            start = next;
        }
        for (uint8_t k = 0; k < 64; ++k) {
            peer.send(frame(93, {mode, k}));
            const std::string t = text_of(peer.wait_for(93));
            // The string is built from a list of characters because slot 0 is a zero byte, which
            // would end a C string.
            EXPECT_EQ(t.substr(0, 2), std::string({static_cast<char>(mode), static_cast<char>(k)}));
            s.texts[k] = t.substr(2);
        }
        peer.send(frame(106, {mode}));
        s.name = text_of(peer.wait_for(106)).substr(1);
        return s;
    }
};

TEST_F(scene_fixture, export_reads_the_stored_mode_values_texts_and_name) {
    // The ids cover the first word, one in the second block, one far in and the last of the table.
    ASSERT_EQ(sim.command("poke 0 11 64 1200 2000 7 2618 99"), "ok");
    ASSERT_EQ(sim.command("chname 5 Kick In"), "ok name=Kick In");
    ASSERT_EQ(sim.command("save 7"), "ok");
    ASSERT_EQ(sim.command("modename 7 Sunday Service"), "ok name=Sunday Service");
    ASSERT_EQ(sim.command("poke 64 0"), "ok"); // the live table moves on; the mode does not

    const scene s = read_scene(7);
    EXPECT_EQ(s.values[0], 11);
    EXPECT_EQ(s.values[64], 1200);
    EXPECT_EQ(s.values[2000], 7);
    EXPECT_EQ(s.values[2618], 99);
    // The saved table holds the mode that was current at the time, 1, not the number it was saved
    // under.
    EXPECT_EQ(s.values[2196], 1);
    EXPECT_EQ(s.texts[5], "Kick In");
    EXPECT_EQ(s.texts[6], "");
    EXPECT_EQ(s.name, "Sunday Service");
}

TEST_F(scene_fixture, import_is_staged_until_the_commit) {
    const uint8_t mode = 9;
    // The answer is kept for comparison, so the check before the commit does not rely on what an
    // untouched mode contains.
    const std::string before = sim.command("mode 9 1000");
    // The last block starts at 2580 and still carries 60 words, 21 of them past the table; it must
    // be acknowledged like the others. Using the index as the value exposes a block stored in the
    // wrong place.
    for (uint16_t start = 0; start < table_size; start += 60) {
        bytes request = {mode, 60};
        const bytes head = be16({start});
        request.insert(request.end(), head.begin(), head.end());
        for (uint16_t i = 0; i < 60; ++i) {
            const bytes word = be16({static_cast<uint16_t>(start + i)}); // value = index
            request.insert(request.end(), word.begin(), word.end());
        }
        peer.send(frame(91, request));
        const bytes ack = payload_of(peer.wait_for(91));
        ASSERT_EQ(ack.size(), 4u);
        EXPECT_EQ(ack[0], mode);
        EXPECT_EQ(ack[2] << 8 | ack[3], start);
    }
    // The braces make a string of two characters, the mode and slot 3, with the text after them.
    peer.send(text_frame(94, std::string{static_cast<char>(mode), 3} + "Bass DI"));
    EXPECT_EQ(payload_of(peer.wait_for(94)), (bytes{mode, 3}));
    peer.send(text_frame(107, std::string{static_cast<char>(mode)} + "Imported"));
    EXPECT_EQ(payload_of(peer.wait_for(107)), bytes{mode});

    EXPECT_EQ(sim.command("mode 9 1000"), before); // not yet committed
    EXPECT_EQ(sim.command("mode 9"), "ok mode 9 name=Mode 9");

    // Frame 92 is the commit: values, text and name all become visible in the mode together.
    peer.send(frame(92, {mode}));
    EXPECT_EQ(payload_of(peer.wait_for(92)), bytes{mode});
    EXPECT_EQ(sim.command("mode 9 1000"), "ok 1000 1000");
    EXPECT_EQ(sim.command("mode 9 2618"), "ok 2618 2618");
    EXPECT_EQ(sim.command("mode 9 text 3"), "ok text=Bass DI");
    EXPECT_EQ(sim.command("mode 9"), "ok mode 9 name=Imported");
}

TEST_F(scene_fixture, requests_for_no_mode_or_short_blocks_get_no_answer) {
    const std::vector<bytes> refused = {
        frame(90, {0, 60, 0, 0}),       // mode 0
        frame(90, {17, 60, 0, 0}),      // mode 17
        frame(91, {3, 60, 0, 0, 1, 2}), // announces 60 words, carries one
        frame(93, {3, 64}),             // text slot 64
        frame(92, {}),
    };
    // The command byte is printed on failure to tell which kind of request was answered.
    for (const bytes& request : refused)
        EXPECT_TRUE(peer.answers_to(request).empty()) << int(request[2]);
}

} // namespace
} // namespace vk::test
