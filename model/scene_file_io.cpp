/*
 * Loads scene files from disk and saves them. A load screens the path, reads a bounded number of
 * bytes, unscrambles them and hands the text to scene_file_parse; a save scrambles a copy of the
 * text, writes it beside the target and renames it into place. Failures come back as result values
 * with a message, a reason and, for system errors, the system's text; the two refuse helpers fill
 * them and leave ok false.
 */
#include "model/scene_file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace vk {

const char* const scene_msg_cannot_read = "无法读取场景文件!";
const char* const scene_msg_cannot_write = "保存文件失败!";

const char* const scene_why_folder = "这是一个文件夹";
const char* const scene_why_not_regular = "不是普通文件";
const char* const scene_why_cannot_open = "无法打开: %s";
const char* const scene_why_too_large = "文件大于1 MiB";
const char* const scene_why_empty = "文件是空的";
const char* const scene_why_read_error = "无法完整读取: %s";
const char* const scene_why_cannot_create = "无法创建文件: %s";
const char* const scene_why_write_error = "无法写入文件: %s";

namespace {

constexpr size_t read_chunk = 16384;

scene_import_result refuse_read(const char* reason, std::string arg = {}) {
    scene_import_result r;
    r.message = scene_msg_cannot_read;
    r.reason = reason;
    r.reason_arg = std::move(arg);
    return r;
}

// The error comes in as a number because cleanup calls may change errno before this runs. The
// strerror text is copied into reason_arg, so a later strerror call cannot alter it.
scene_save_result refuse_write(const char* reason, int error) {
    scene_save_result r;
    r.message = scene_msg_cannot_write;
    r.reason = reason;
    r.reason_arg = std::strerror(error);
    return r;
}

// Reads at most `limit` bytes of `path` into `bytes`; the refusal when the
// file cannot be opened or a read fails.
bool read_at_most(const std::string& path, size_t limit, std::string& bytes,
                  scene_import_result& refusal) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        refusal = refuse_read(scene_why_cannot_open, std::strerror(errno));
        return false;
    }
    char buf[read_chunk];
    while (bytes.size() < limit) {
        // The request shrinks to what is left of the limit: for 1048577 bytes, 64 full chunks and
        // then 1 byte.
        const size_t n = std::fread(buf, 1, std::min(sizeof buf, limit - bytes.size()), f);
        bytes.append(buf, n);
        if (n == 0) break;
    }
    const bool failed = std::ferror(f) != 0;
    // errno is taken before fclose, which may overwrite it.
    const int error = errno;
    std::fclose(f);
    if (failed) refusal = refuse_read(scene_why_read_error, std::strerror(error));
    return !failed;
}

// Writes all of `bytes` to a new file `path`; errno of the first failure, or 0.
int write_all(const std::string& path, const std::string& bytes, bool& created) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // Lets the caller tell a failed open, with nothing to remove, from a failed write that leaves
    // a partial file.
    created = f != nullptr;
    if (f == nullptr) return errno;
    int error = 0;
    // fwrite may just fill the stdio buffer; fflush pushes the bytes out here, so that a full disk
    // shows up as an error.
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0)
        error = errno;
    if (std::fclose(f) != 0 && error == 0) error = errno;
    return error;
}

} // namespace

scene_import_result scene_file_load(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p = fs::u8path(path);
    const fs::file_status st = fs::status(p, ec);
    if (ec || st.type() == fs::file_type::not_found)
        return refuse_read(scene_why_cannot_open,
                           ec ? ec.message() : std::string(std::strerror(ENOENT)));
    if (fs::is_directory(st)) return refuse_read(scene_why_folder);
    if (!fs::is_regular_file(st)) return refuse_read(scene_why_not_regular);
    // A failed file_size returns the largest uintmax_t, so the size counts only when ec is clear;
    // otherwise the bounded read below decides.
    const uintmax_t size = fs::file_size(p, ec);
    if (!ec && size > scene_file_max_bytes) return refuse_read(scene_why_too_large);

    // One byte past the limit tells a file that grew since it was measured.
    std::string bytes;
    scene_import_result refusal;
    if (!read_at_most(path, scene_file_max_bytes + 1, bytes, refusal)) return refusal;
    if (bytes.size() > scene_file_max_bytes) return refuse_read(scene_why_too_large);
    if (bytes.empty()) return refuse_read(scene_why_empty);
    scene_scramble(bytes);
    return scene_file_parse(bytes);
}

scene_save_result scene_file_save(const std::string& path, const std::string& json) {
    std::string bytes = json;
    scene_scramble(bytes);
    const std::string part = path + ".part";
    bool created = false;
    const int error = write_all(part, bytes, created);
    if (!created) return refuse_write(scene_why_cannot_create, error);
    if (error != 0) {
        std::remove(part.c_str());
        return refuse_write(scene_why_write_error, error);
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        // Saved before the remove, which may set errno itself.
        const int rename_error = errno;
        std::remove(part.c_str());
        return refuse_write(scene_why_cannot_create, rename_error);
    }
    scene_save_result ok;
    ok.ok = true;
    return ok;
}

std::string scene_refusal_text(const scene_save_result& result) {
    return scene_refusal_text(result.message, result.reason, result.reason_arg);
}

} // namespace vk
