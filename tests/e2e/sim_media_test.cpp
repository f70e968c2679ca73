// The simulator's media player: a walk of its virtual U-disk over the item
// stream, and playing a file found by the walk.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <map>
#include <set>

#include "sim_harness.h"
#include "tests/unit/media_fake_mixer.h"

namespace vk::test {
namespace {

// The first two are frame commands, found in byte 2 of a datagram. The other two are compared with
// byte 3 of a media_reply frame, where a value below 0x80 marks a status frame instead.
constexpr uint8_t media_reply = 0x71;
constexpr uint8_t media_request = 0x72;
constexpr uint8_t sub_chunk = 0x82;
constexpr uint8_t sub_position = 0x80;

// The default kind 0xFF means that no usable message was read. walk() takes kind 2 as the answer
// for a folder with nothing in it, and kind 0 reports the file being played.
struct item {
    uint8_t kind = 0xFF;
    uint16_t index = 0;
    bool is_file = false, last = false, utf16 = false;
    uint32_t id = 0;
    std::string name; // UTF-8 for UTF-16 names, the raw bytes otherwise
};

// The index goes out low byte first, while item messages carry it high byte first: index 300 is
// sent as 2C 01 but read back from 01 2C. The arguments name no folder, so the answer depends on
// the folder entered last.
bytes next_args(uint16_t index) {
    return {static_cast<uint8_t>(index), static_cast<uint8_t>(index >> 8), 0xD1, 8, 0, 0xD0};
}

// Raw names end at the first zero byte. UTF-16 names arrive low byte first and end at a zero unit
// or the last full pair. The units are collected before converting because one character may need
// two of them: U+1F3B5 arrives as D83C DFB5.
std::string decode_name(const bytes& raw, bool utf16) {
    if (!utf16) return std::string(raw.begin(), std::find(raw.begin(), raw.end(), 0));
    std::u16string units;
    for (size_t i = 0; i + 1 < raw.size(); i += 2) {
        const char16_t u = static_cast<char16_t>(raw[i] | raw[i + 1] << 8);
        if (u == 0) break;
        units.push_back(u);
    }
    return QString::fromStdU16String(units).toStdString();
}

// Reads inner messages out of the chunks the simulator sends to one peer.
class item_reader {
public:
    explicit item_reader(udp_peer& peer) : peer_(peer) {}

    // The next complete message; kind 0xFF when none arrives or its checksum is wrong.
    item next() {
        // Messages and frames do not line up: one message may span several chunks, and bytes after
        // its end stay in stream_ for the next call.
        while (!complete()) {
            const bytes f = peer_.wait_for(media_reply);
            if (f.empty()) return {};
            // Byte 4 counts the stream bytes that start at byte 5. With at most 10 of them the
            // copy ends at byte 15 of 17, short of the two trailing bytes. Other media_reply
            // frames, such as status, are passed over.
            if (f.size() == 17 && f[3] == sub_chunk && f[4] <= 10)
                stream_.insert(stream_.end(), f.begin() + 5, f.begin() + 5 + f[4]);
        }
        // The length field leaves out the three bytes up to and including itself. A field of 20
        // makes a message of 23 bytes: 12 before the name, 10 of name and 1 checksum.
        const size_t size = (stream_[1] << 8 | stream_[2]) + 3u;
        const bytes m(stream_.begin(), stream_.begin() + size);
        // Removing the message before it is checked keeps a damaged one from being read again by
        // the next call.
        stream_.erase(stream_.begin(), stream_.begin() + size);
        uint8_t sum = 0;
        for (size_t i = 0; i + 1 < m.size(); ++i)
            sum = static_cast<uint8_t>(sum + m[i]);
        if (m[0] != 0xAA || sum != m.back()) return {};
        item it;
        it.kind = m[3];
        it.index = static_cast<uint16_t>(m[4] << 8 | m[5]);
        it.is_file = m[6] & 0x01;
        it.last = m[6] & 0x40;
        it.utf16 = m[6] & 0x80;
        it.id = uint32_t{m[8]} << 24 | m[9] << 16 | m[10] << 8 | m[11];
        it.name = decode_name(bytes(m.begin() + 12, m.end() - 1), it.utf16);
        return it;
    }

private:
    // The size test comes first because the length can be read only once three bytes are there.
    bool complete() const {
        return stream_.size() >= 3 && stream_.size() >= (stream_[1] << 8 | stream_[2]) + 3u;
    }
    udp_peer& peer_;
    bytes stream_;
};

struct walk_result {
    std::map<std::string, item> files; // by path
    std::set<std::string> empty_folders;
};

// Lists a folder the way a client walks the disk: enter it, then ask for the
// item after each one until the last; then visits the subfolders.
void walk(udp_peer& peer, item_reader& reader, uint32_t folder, const std::string& path,
          walk_result& out) {
    // The second argument selects the action on the id: 2 enters a folder, 1 plays a file.
    peer.send(frame(media_request, media_test::id_request(folder, 2)));
    std::vector<item> entries;
    for (item it = reader.next();; it = reader.next()) {
        // A fatal assertion leaves only this call of walk(), so the callers further up carry on
        // with what was collected. It also needs a void function, hence the result passed by
        // reference.
        ASSERT_NE(it.kind, 0xFF) << "no answer listing " << path;
        if (it.kind == 2) {
            out.empty_folders.insert(path);
            break;
        }
        // Indexes must run from 0 without gaps in each folder, so the expected one equals the
        // number of entries so far.
        EXPECT_EQ(it.index, entries.size());
        entries.push_back(it);
        if (it.last) break;
        peer.send(frame(media_request, next_args(it.index)));
    }
    for (const item& e : entries)
        if (e.is_file) out.files[path + "/" + e.name] = e;
    // Subfolders wait until the listing is complete, since entering one changes the folder that
    // later next_args() requests refer to.
    for (const item& e : entries)
        if (!e.is_file) walk(peer, reader, e.id, path + "/" + e.name, out);
}

// A simulator without periodic status frames and one client of it.
class media_sim : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim.ready()); }

    // The whole disk, walked from the root.
    walk_result walk_disk() {
        walk_result result;
        walk(peer, reader, 0, "", result);
        return result;
    }

    // The order of these members matters: peer needs the port of the running simulator, and reader
    // keeps a reference to peer.
    sim_process sim{QStringList{"--quiet-media"}};
    udp_peer peer{sim.udp_port()};
    item_reader reader{peer};
};

TEST_F(media_sim, a_walk_lists_every_file_of_the_nested_tree_with_its_encoding) {
    const walk_result result = walk_disk();

    // The name with \xC9 is a single raw byte and not valid UTF-8; it must come through
    // unconverted and without the UTF-16 flag.
    const std::map<std::string, bool> expected = {
        // path, UTF-16 name
        {"/Music/Intro.mp3", false},
        {"/Music/Café del Mar.mp3", true},
        {"/Music/Theme \xF0\x9F\x8E\xB5.mp3", true},
        {"/Music/Live/Set 1.mp3", false},
        {"/Music/Live/Encore.wav", false},
        {"/Music/Live/Backstage/Soundcheck.wav", false},
        {"/中文歌曲.mp3", true},
        {"/CAF\xC9.WAV", false},
        {"/RECORD/REC0001.WAV", false},
    };
    // Only path and encoding are compared, so the test does not depend on the ids or on the order
    // of the listing.
    std::map<std::string, bool> found;
    for (const auto& [path, it] : result.files)
        found[path] = it.utf16;
    EXPECT_EQ(found, expected);
    EXPECT_EQ(result.empty_folders, std::set<std::string>{"/Empty"});
}

TEST_F(media_sim, playing_a_file_reports_it_and_its_status_and_position) {
    const walk_result result = walk_disk();
    const item& song = result.files.at("/Music/Live/Encore.wav");

    peer.send(frame(media_request, media_test::id_request(song.id, 1)));
    const item playing = reader.next();
    EXPECT_EQ(playing.kind, 0);
    EXPECT_EQ(playing.name, "Encore.wav");
    EXPECT_EQ(playing.id, song.id);

    ASSERT_EQ(sim.command("media tick").rfind("ok source=2 state=2", 0), 0u);
    bytes status, position; // the latest of each, sent by the tick
    // The read request is there to collect the frames that the tick has sent to this peer; its own
    // answer matches neither condition below.
    for (const bytes& f : peer.answers_to(frame(6, be16({0})))) {
        if (f.size() == 17 && f[3] < 0x80) status = f;
        if (f.size() == 17 && f[3] == sub_position) position = f;
    }
    ASSERT_FALSE(status.empty());
    ASSERT_FALSE(position.empty());
    EXPECT_EQ(status[3], 2);       // U-disk present
    EXPECT_EQ(status[4], 2);       // source U-disk
    EXPECT_EQ(status[5], 2);       // playing
    EXPECT_EQ(status[14] >> 4, 2); // WAV
    EXPECT_EQ(position[4], 1);     // one second in
    // Minutes and seconds are separate bytes: 5 and 12 give 5 * 60 + 12 = 312.
    EXPECT_EQ(position[5] * 60 + position[6], 312);
    EXPECT_EQ(uint32_t{position[7]} << 24 | position[8] << 16 | position[9] << 8 | position[10],
              song.id);
}

// The summary is matched as a prefix, so fields that follow it in the answer are not checked.
struct command_case {
    bytes request;
    const char* summary; // start of the "media" answer afterwards
};

class media_command : public media_sim, public ::testing::WithParamInterface<command_case> {};

TEST_P(media_command, changes_the_player_state) {
    peer.send(frame(media_request, GetParam().request));
    // Waiting for the status frame makes sure the request was handled before the state is asked
    // for through sim.command().
    const bytes status = peer.wait_for(media_reply);
    ASSERT_EQ(status.size(), 17u);
    EXPECT_EQ(sim.command("media").rfind(std::string("ok ") + GetParam().summary, 0), 0u)
        << sim.command("media");
}

// Each case runs on a fresh simulator. A request may chain commands of three bytes, as in the
// second case, where playing is followed by 0xA1 and ends in state 3. From track 1, 0xA6 goes
// forward to 2 and 0xA4 wraps back to 9, the last of the nine files.
INSTANTIATE_TEST_SUITE_P(
    sim, media_command,
    ::testing::Values(command_case{{0, 0, 0xA0}, "source=2 state=2 track=1"},
                      command_case{{0, 0, 0xA0, 0, 0, 0xA1}, "source=2 state=3 track=1"},
                      command_case{{0, 0, 0xA6}, "source=2 state=2 track=2"},
                      command_case{{0, 0, 0xA4}, "source=2 state=2 track=9"},
                      command_case{{0, 0, 0xAA}, "source=2 state=1 track=0 elapsed=0 repeat=1"},
                      command_case{{0, 0, 0xC7}, "source=6 state=1"},
                      command_case{{0, 0, 0xB5}, "source=9"},
                      command_case{{2, 0, 0xC3}, "source=10"},
                      command_case{{0, 0, 0xC8, 0, 0, 0xE0}, "source=5 state=5"}));

TEST_F(media_sim, a_recording_becomes_a_new_file_on_the_disk) {
    peer.send(frame(media_request, {0, 0, 0xC8, 0, 0, 0xE0}));
    peer.wait_for(media_reply);
    sim.command("media tick");
    // The 0xE0 that followed 0xC8 began the recording; sent again on its own it ends it, and the
    // nine files become ten.
    peer.send(frame(media_request, {0, 0, 0xE0}));
    peer.wait_for(media_reply);
    EXPECT_NE(sim.command("media").find("files=10"), std::string::npos);
}

} // namespace
} // namespace vk::test
