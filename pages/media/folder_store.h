// The files the walk of the U-disk has found, by folder, in the order found:
// what the player page's folder and file lists show. Names are kept as valid
// UTF-8 of at most 99 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vk {

struct stored_file {
    uint32_t id = 0;
    std::string name;
};

struct stored_folder {
    std::string name;
    std::vector<stored_file> files;
};

class folder_store {
public:
    static constexpr size_t name_max = 99;

    // Adds an empty folder at the end; returns its index.
    int add_folder(const std::string& name);
    // Adds a file to the last folder (to a new unnamed one when there is
    // none); returns the file's index in it.
    int add_file(uint32_t id, const std::string& name);
    void clear() { folders_.clear(); }

    int count() const { return static_cast<int>(folders_.size()); }
    const stored_folder& folder(int index) const { return folders_[static_cast<size_t>(index)]; }

    struct place {
        int folder = -1;
        int file = -1;
        bool found() const { return folder >= 0; }
    };
    // The first file with `id`, searching the folders in order.
    place find(uint32_t id) const;

private:
    std::vector<stored_folder> folders_;
};

// A name from the player as the lists show it: valid UTF-8, cut to
// folder_store::name_max bytes.
std::string stored_name(const char* name);
// The folder list's row: the name and the number of files, "Music(12)"; a
// long name is cut so the number stays within `max_bytes`.
std::string folder_row_text(const stored_folder& folder, size_t max_bytes);
// The file list's row: "3.Intro.mp3" for the file at `index` (from 0).
std::string file_row_text(int index, const stored_file& file);

} // namespace vk
