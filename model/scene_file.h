// Scene files (.scn): one stored mode of the mixer as a JSON document, scrambled
// byte by byte with a fixed 128-byte table before it is written.
//
// {"code":"0xE002","type":"0x26","magic":<crc of "0xE002"+"0x26">,
//  "scenes":[{"num":n,"name":"...","text":[64 strings],
//             "data":"<2619 x %04X%04X index,value>","magic":<crc of data>}]}
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/name_slots.h"
#include "model/param_desc.h"

namespace vk {

constexpr uint16_t device_code = 0xE002;
constexpr uint8_t device_type = 0x26;
constexpr size_t scene_data_chars = 8 * param_count; // 20952

// One scene as it travels between the mixer and a file.
struct scene_buffer {
    std::string name;                              // at most 31 bytes
    std::array<std::string, chan_name_slots> text; // the 64 text slots, 31 bytes each
    std::array<uint16_t, param_count> values{};    // one per parameter id

    void clear();
};

// XORs every byte with the scramble table (repeating every 128 bytes). The same
// call unscrambles.
void scene_scramble(std::string& bytes);

// The JSON text of `scene` exported from mode `num`, unformatted.
std::string scene_file_text(const scene_buffer& scene, int num);

// Outcome of reading a scene file's text. `message` is the Chinese UI literal
// to show (through tr) when the text is refused; empty on success. `reason`
// names the check that failed, also a Chinese literal for tr, with one "%s"
// filled by `reason_arg` where it has one.
struct scene_import_result {
    bool ok = false;
    const char* message = "";
    const char* reason = "";
    std::string reason_arg;
    scene_buffer scene;
};

// Checks and reads an unscrambled scene-file text: JSON, device code and type,
// the header magic, the scene object and the data magic.
scene_import_result scene_file_parse(const std::string& text);

// The refusal in the current language: the message, then the failed check in
// brackets, e.g. "IMPORT FAIL! (missing key: magic)".
std::string scene_refusal_text(const scene_import_result& result);
// The same for any message, reason and argument (Chinese UI literals).
std::string scene_refusal_text(const char* message, const char* reason, const std::string& arg);

// Messages of a refused file.
extern const char* const scene_msg_not_scene_file; // not JSON
extern const char* const scene_msg_import_failed;  // missing keys, bad magic
extern const char* const scene_msg_wrong_device;   // other device code or type

// Which check refused it.
extern const char* const scene_why_not_json;    // "不是JSON文本"
extern const char* const scene_why_missing_key; // "缺少键: %s"
extern const char* const scene_why_device;      // "文件的设备码: %s"
extern const char* const scene_why_header_crc;  // "文件头CRC错误"
extern const char* const scene_why_no_scene;    // "文件中没有场景"
extern const char* const scene_why_data_crc;    // "数据CRC错误"

} // namespace vk
