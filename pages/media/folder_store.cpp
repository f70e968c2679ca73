/*
 * Keeps the folders and their files in nested vectors and makes the text of the list rows. Files
 * go into the last folder, so a folder is added before its files. Both add methods store names as
 * given; stored_name does the repair and the cut.
 */
#include "pages/media/folder_store.h"

#include "base/utf8_text.h"

namespace vk {

int folder_store::add_folder(const std::string& name) {
    folders_.push_back({name, {}});
    return count() - 1;
}

int folder_store::add_file(uint32_t id, const std::string& name) {
    if (folders_.empty()) add_folder(std::string());
    std::vector<stored_file>& files = folders_.back().files;
    files.push_back({id, name});
    return static_cast<int>(files.size()) - 1;
}

folder_store::place folder_store::find(uint32_t id) const {
    for (int f = 0; f < count(); ++f) {
        const std::vector<stored_file>& files = folder(f).files;
        for (size_t k = 0; k < files.size(); ++k)
            if (files[k].id == id) return {f, static_cast<int>(k)};
    }
    return {};
}

std::string stored_name(const char* name) {
    return utf8_cut(utf8_repair(name != nullptr ? name : ""), folder_store::name_max);
}

std::string folder_row_text(const stored_folder& folder, size_t max_bytes) {
    const std::string suffix = "(" + std::to_string(folder.files.size()) + ")";
    // The number stays whole and the name gives way: "Music" with 12 files in 7 bytes leaves 3, so
    // "Mus(12)". The test keeps the unsigned subtraction from wrapping.
    const size_t room = max_bytes > suffix.size() ? max_bytes - suffix.size() : 0;
    return utf8_cut(folder.name, room) + suffix;
}

std::string file_row_text(int index, const stored_file& file) {
    return std::to_string(index + 1) + "." + file.name;
}

} // namespace vk
