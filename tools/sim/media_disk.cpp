/*
 * Holds a disk as a tree of entries and encodes its entries as messages for the client. Every
 * entry except the root gets its id in media_disk::add, and lookups search the tree for that id.
 * For sending, name_field encodes the name, message_of wraps it with header and checksum, and
 * chunk_frames cuts the result into reply frames. Entries live by value in their folder's vector,
 * so pointers and references to them last only until that folder, or one above it, grows.
 */
#include "tools/sim/media_disk.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "tools/sim/protocol_ids.h"

namespace vk::sim {

namespace {

constexpr size_t message_max = 256;
constexpr size_t message_head = 12; // bytes before the name
constexpr uint8_t flag_file = 0x01;
constexpr uint8_t flag_last = 0x40;
constexpr uint8_t flag_utf16 = 0x80;
constexpr uint8_t sub_chunk = 0x82;
constexpr size_t chunk_max = 10;
// The sub-command, the byte count and up to chunk_max data bytes: 1 + 1 + 10.
constexpr size_t media_payload = 12; // every media reply frame is 17 bytes

disk_entry folder(std::string name, bool utf16 = false) {
    disk_entry e;
    e.name = std::move(name);
    e.utf16 = utf16;
    return e;
}

disk_entry file(std::string name, uint8_t format, int seconds, bool utf16 = false) {
    disk_entry e = folder(std::move(name), utf16);
    e.is_file = true;
    e.format = format;
    e.seconds = seconds;
    return e;
}

// UTF-16 code units of a UTF-8 text; characters beyond 16 bits become surrogate pairs.
std::vector<uint16_t> utf16_units(const std::string& text) {
    std::vector<uint16_t> units;
    for (size_t i = 0; i < text.size();) {
        const uint8_t b = static_cast<uint8_t>(text[i]);
        // The lead byte tells how many continuation bytes follow; the mask on the next line then
        // keeps its 5, 4 or 3 payload bits.
        const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        // The size check stops a sequence cut off at the end of the text from reading past it.
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            cp = cp << 6 | (static_cast<uint8_t>(text[i + k]) & 0x3F);
        i += 1 + extra;
        if (cp >= 0x10000) {
            // Surrogates carry the 20 bits left after subtracting 0x10000. U+1F3B5 leaves 0xF3B5,
            // whose upper bits give 0xD83C and whose lower ten give 0xDFB5.
            cp -= 0x10000;
            units.push_back(static_cast<uint16_t>(0xD800 | cp >> 10));
            units.push_back(static_cast<uint16_t>(0xDC00 | (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<uint16_t>(cp));
        }
    }
    return units;
}

// The name field: the encoded name and its zero terminator, cut to fit a message.
bytes name_field(const disk_entry& entry) {
    bytes out;
    // 256 - 12 - 1 leaves 243 bytes for the name and its terminator.
    const size_t room = message_max - message_head - 1; // checksum
    if (entry.utf16) {
        for (uint16_t unit : utf16_units(entry.name)) {
            // Reserves two bytes for this unit and two for the terminator, so the field ends at
            // 242 bytes at most.
            if (out.size() + 4 > room) break;
            out.push_back(static_cast<uint8_t>(unit));
            out.push_back(static_cast<uint8_t>(unit >> 8));
        }
        out.insert(out.end(), {0, 0});
    } else {
        out.assign(entry.name.begin(), entry.name.end());
        if (out.size() + 1 > room) out.resize(room - 1);
        out.push_back(0);
    }
    return out;
}

bytes message_of(uint8_t kind, uint16_t index, uint8_t flags, uint32_t id, const bytes& name) {
    bytes m = {0xAA};
    // The length counts everything after the length field, checksum included. A one-byte name
    // makes a 14-byte message with length 11.
    put_be16(m, static_cast<uint16_t>(message_head + name.size() - 2));
    m.push_back(kind);
    put_be16(m, index);
    m.push_back(flags);
    m.push_back(0);
    put_be32(m, id);
    m.insert(m.end(), name.begin(), name.end());
    // The checksum is the sum of all bytes before it, the 0xAA included, modulo 256.
    uint8_t sum = 0;
    for (uint8_t b : m)
        sum = static_cast<uint8_t>(sum + b);
    m.push_back(sum);
    return m;
}

} // namespace

media_disk media_disk::sample() {
    media_disk disk;
    // Each folder is filled before the next entry joins its parent, because that addition may move
    // the folder and leave this reference dangling.
    disk_entry& music = disk.add(disk.root_, folder("Music"));
    disk.add(music, file("Intro.mp3", format_mp3, 95));
    disk.add(music, file("Café del Mar.mp3", format_mp3, 243, true));
    disk.add(music, file("Theme \xF0\x9F\x8E\xB5.mp3", format_mp3, 61, true));
    disk_entry& live = disk.add(music, folder("Live"));
    disk.add(live, file("Set 1.mp3", format_mp3, 1830));
    disk.add(live, file("Encore.wav", format_wav, 312));
    disk_entry& backstage = disk.add(live, folder("Backstage"));
    disk.add(backstage, file("Soundcheck.wav", format_wav, 47));
    disk.add(disk.root_, file("中文歌曲.mp3", format_mp3, 201, true));
    disk.add(disk.root_, folder("Empty"));
    disk.add(disk.root_, file("CAF\xC9.WAV", format_wav, 128)); // 8-bit, Latin-1
    disk_entry& record = disk.add(disk.root_, folder("RECORD"));
    disk.add(record, file("REC0001.WAV", format_wav, 30));
    return disk;
}

media_disk media_disk::generated(int files, int folders) {
    media_disk disk;
    // At least one folder, since the count is a divisor below.
    folders = std::max(folders, 1);
    constexpr int album_size = 10;
    int next_file = 0;
    const auto fill = [&](disk_entry& dir, int index) {
        // The first files % folders folders take one file more: 25 files in 12 folders give 3 in
        // the first and 2 in each other.
        const int count = files / folders + (index < files % folders ? 1 : 0);
        for (int k = 0; k < count; ++k, ++next_file) {
            char name[48];
            const bool chinese = next_file % 5 == 4;
            std::snprintf(name, sizeof name, chinese ? "曲目 %04d.mp3" : "Track %04d.mp3",
                          next_file + 1);
            disk.add(dir, file(name, format_mp3, 120 + next_file % 300, chinese));
        }
    };
    // Folder numbers run through albums and discs alike. With 12 folders, album 0 covers 0 to 9
    // (itself and nine discs) and album 1 covers 10 and 11.
    for (int album = 0; album * album_size < folders; ++album) {
        char name[32];
        std::snprintf(name, sizeof name, "Album %03d", album + 1);
        disk_entry& top = disk.add(disk.root_, folder(name));
        fill(top, album * album_size);
        for (int d = 1; d < album_size && album * album_size + d < folders; ++d) {
            std::snprintf(name, sizeof name, "Disc %d", d);
            fill(disk.add(top, folder(name)), album * album_size + d);
        }
    }
    return disk;
}

uint32_t media_disk::next_id() {
    // Ids above 16 bits, so both halves of a request's argument matter.
    return 0x00010000u + ++id_seq_ * 0x111u;
}

// The returned reference is valid only until `folder` gets another child.
disk_entry& media_disk::add(disk_entry& folder, disk_entry entry) {
    entry.id = next_id();
    folder.children.push_back(std::move(entry));
    return folder.children.back();
}

uint32_t media_disk::add_file(const std::string& folder_name, const std::string& name,
                              uint8_t format, int seconds) {
    disk_entry* target = nullptr;
    // Only top-level folders are looked at, and the last one with this name wins.
    for (disk_entry& e : root_.children)
        if (!e.is_file && e.name == folder_name) target = &e;
    if (!target) target = &add(root_, folder(folder_name));
    return add(*target, file(name, format, seconds)).id;
}

// Goes through parent_of, so an id that no folder lists gives null.
const disk_entry* media_disk::find(uint32_t id) const {
    if (id == 0) return &root_;
    const disk_entry* parent = parent_of(id);
    if (!parent) return nullptr;
    for (const disk_entry& e : parent->children)
        if (e.id == id) return &e;
    return nullptr;
}

const disk_entry* media_disk::parent_of(uint32_t id) const {
    // A std::function, because the lambda has to call itself by name.
    std::function<const disk_entry*(const disk_entry&)> search =
        [&](const disk_entry& dir) -> const disk_entry* {
        for (const disk_entry& e : dir.children) {
            if (e.id == id) return &dir;
            if (const disk_entry* found = e.is_file ? nullptr : search(e)) return found;
        }
        return nullptr;
    };
    return id == 0 ? nullptr : search(root_);
}

int media_disk::index_of(uint32_t id) const {
    const disk_entry* parent = parent_of(id);
    if (!parent) return -1;
    for (size_t i = 0; i < parent->children.size(); ++i)
        if (parent->children[i].id == id) return static_cast<int>(i);
    return -1;
}

// Two passes per folder put its own files before those of its subfolders. In the sample disk the
// two root files therefore come first, and "Intro.mp3" has index 2 although "Music" is listed
// first.
std::vector<const disk_entry*> media_disk::files() const {
    std::vector<const disk_entry*> out;
    std::function<void(const disk_entry&)> walk = [&](const disk_entry& dir) {
        for (const disk_entry& e : dir.children)
            if (e.is_file) out.push_back(&e);
        for (const disk_entry& e : dir.children)
            if (!e.is_file) walk(e);
    };
    walk(root_);
    return out;
}

// The last UTF-16 file of a folder gets flags 0x01 | 0x40 | 0x80 = 0xC1.
bytes item_message(item_kind kind, uint16_t index, const disk_entry& entry, bool last) {
    uint8_t flags = 0;
    if (entry.is_file) flags |= flag_file;
    if (last) flags |= flag_last;
    if (entry.utf16) flags |= flag_utf16;
    return message_of(kind, index, flags, entry.id, name_field(entry));
}

bytes empty_folder_message(uint32_t folder_id) {
    // The folder's own id goes in the id field, and the name is just its terminator.
    return message_of(item_empty, 0, flag_last, folder_id, bytes{0});
}

std::vector<bytes> chunk_frames(const bytes& message) {
    std::vector<bytes> frames;
    // A full 256-byte message takes 26 frames, the last one carrying 6 bytes and zero padding.
    for (size_t at = 0; at < message.size(); at += chunk_max) {
        const size_t n = std::min(chunk_max, message.size() - at);
        bytes payload = {sub_chunk, static_cast<uint8_t>(n)};
        payload.insert(payload.end(), message.begin() + at, message.begin() + at + n);
        payload.resize(media_payload, 0);
        frames.push_back(make_frame(cmd_media_reply, payload));
    }
    return frames;
}

} // namespace vk::sim
