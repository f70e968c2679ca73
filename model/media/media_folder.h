// Folders of a media walk still to be listed, and the allocator that counts
// them. Files are never stored; a folder is freed as soon as the walk leaves it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vk {

struct media_folder {
    media_folder* parent = nullptr;       // null for the root
    media_folder* first_child = nullptr;  // first subfolder still to be visited
    media_folder* next_sibling = nullptr; // next subfolder of the same parent
    uint8_t id[4] = {};                   // file id, bytes as received
    uint16_t index = 0;                   // item index in the parent's listing
    std::string name;
};

// Default bound on live folders of one walk. A walk holds the folders of the
// path being visited and the subfolders still waiting beside it; a peer that
// announces more than this is treated like an allocation failure.
constexpr size_t media_folder_limit = 16384;

class media_folders {
public:
    explicit media_folders(size_t limit = media_folder_limit) : limit_(limit) {}
    media_folders(const media_folders&) = delete;
    media_folders& operator=(const media_folders&) = delete;

    // A new folder, or null when the limit is reached or memory is short.
    media_folder* alloc(media_folder* parent, const uint8_t id[4], uint16_t index,
                        const char* name);
    void release(media_folder* folder);
    // Frees `root` and every folder reachable from it.
    void release_tree(media_folder* root);
    // Live folders: 0 after every walk has been freed.
    size_t node_count() const { return count_; }

private:
    size_t limit_;
    size_t count_ = 0;
};

} // namespace vk
