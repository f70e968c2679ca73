// The virtual USB disk of the mixer's media player: a tree of folders and
// playable files, and the inner messages of the item stream that list it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sim/frame_util.h"

namespace vk::sim {

enum media_format : uint8_t { format_mp3 = 1, format_wav = 2 };

struct disk_entry {
    // A UTF-16 entry holds its name as UTF-8 here; an 8-bit entry holds the bytes
    // the disk stores, whatever their encoding.
    std::string name;
    bool utf16 = false;
    bool is_file = false;
    uint32_t id = 0; // the root is 0
    uint8_t format = 0;
    int seconds = 0; // length of a file
    std::vector<disk_entry> children;
};

class media_disk {
public:
    // The disk the simulator starts with: nested folders, MP3 and WAV files,
    // UTF-16 names (accents, Chinese, a character outside the 16-bit range),
    // 8-bit names (one with a byte above 0x7F) and an empty folder.
    static media_disk sample();
    // A large disk for load figures: `files` files spread evenly over
    // `folders` folders, top-level albums of up to ten (the album and nine
    // discs inside it); every fifth name is Chinese and sent as UTF-16.
    static media_disk generated(int files, int folders);

    const disk_entry& root() const { return root_; }
    // The entry with this id (0 is the root), or null.
    const disk_entry* find(uint32_t id) const;
    // The folder listing the entry, or null for the root and unknown ids.
    const disk_entry* parent_of(uint32_t id) const;
    // Position of an entry in its folder's listing; -1 when unknown.
    int index_of(uint32_t id) const;
    // Every file in play order: a folder's files in listing order, depth first.
    std::vector<const disk_entry*> files() const;

    // Adds a file to the top-level folder `folder` (created when missing) and
    // returns its id.
    uint32_t add_file(const std::string& folder, const std::string& name, uint8_t format,
                      int seconds);

private:
    disk_entry& add(disk_entry& folder, disk_entry entry);
    uint32_t next_id();

    disk_entry root_;
    uint32_t id_seq_ = 0;
};

enum item_kind : uint8_t { item_playing = 0, item_entry = 1, item_empty = 2 };

// One inner message of the item stream: AA, length, kind, index, flags, file id,
// name (UTF-16 units low byte first, or 8-bit), zero terminator, checksum.
bytes item_message(item_kind kind, uint16_t index, const disk_entry& entry, bool last);
// The answer to entering a folder without entries.
bytes empty_folder_message(uint32_t folder_id);

// Media reply frames (17 bytes each) carrying `message` in chunks of up to 10 bytes.
std::vector<bytes> chunk_frames(const bytes& message);

} // namespace vk::sim
