// Scene files on disk. A file the user picked is read only when it is a
// regular file of at most 1 MiB, and only in full; a scene is written to a
// temporary file beside the target and renamed over it, so a failed write
// never leaves half a file behind.
#pragma once

#include <cstdint>
#include <string>

#include "model/scene_file.h"

namespace vk {

// Larger files are refused without being read: a scene file is about 25 KB.
constexpr uint64_t scene_file_max_bytes = 1u << 20;

// Reads `path` (UTF-8), unscrambles it and checks it as a scene file. A file
// that cannot be read is refused with scene_msg_cannot_read and the reason.
scene_import_result scene_file_load(const std::string& path);

// Outcome of writing a scene file; `message` and `reason` are Chinese UI
// literals for tr, as for a refused import.
struct scene_save_result {
    bool ok = false;
    const char* message = "";
    const char* reason = "";
    std::string reason_arg;
};

// Scrambles `json` and writes it to `path`, replacing an existing file.
scene_save_result scene_file_save(const std::string& path, const std::string& json);

// The failure in the current language, e.g. "SAVING THE FILE FAILED! (cannot
// create the file: No such file or directory)".
std::string scene_refusal_text(const scene_save_result& result);

extern const char* const scene_msg_cannot_read;  // "无法读取场景文件!"
extern const char* const scene_msg_cannot_write; // "保存文件失败!"

extern const char* const scene_why_folder;        // "这是一个文件夹"
extern const char* const scene_why_not_regular;   // "不是普通文件"
extern const char* const scene_why_cannot_open;   // "无法打开: %s"
extern const char* const scene_why_too_large;     // "文件大于1 MiB"
extern const char* const scene_why_empty;         // "文件是空的"
extern const char* const scene_why_read_error;    // "无法完整读取: %s"
extern const char* const scene_why_cannot_create; // "无法创建文件: %s"
extern const char* const scene_why_write_error;   // "无法写入文件: %s"

} // namespace vk
