/*
 * Turns one scene into JSON text and back, and offers a separate XOR scramble that neither
 * direction calls itself. Writing renders the code, type and values as hexadecimal text and stores
 * CRCs of that text beside it. Parsing checks in a fixed order: keys present, device match, header
 * CRC, first scene, its keys, data CRC. The first failure returns a refusal holding message
 * constants, which the last functions translate and fill in.
 */
#include "model/scene_file.h"

#include <cJSON.h>
#include <cstdio>
#include <memory>

#include "base/utf8_text.h"
#include "link/crc16.h"
#include "model/translation.h"

namespace vk {

const char* const scene_msg_not_scene_file = "不正确的场景模式文件!";
const char* const scene_msg_import_failed = "导入失败!";
const char* const scene_msg_wrong_device = "不正确的设备码!";

const char* const scene_why_not_json = "不是JSON文本";
const char* const scene_why_missing_key = "缺少键: %s";
const char* const scene_why_device = "文件的设备码: %s";
const char* const scene_why_header_crc = "文件头CRC错误";
const char* const scene_why_no_scene = "文件中没有场景";
const char* const scene_why_data_crc = "数据CRC错误";

namespace {

// The program's own scramble table; files are exchangeable between builds that
// share it.
constexpr uint8_t scramble_table[128] = {
    0x46, 0xFE, 0x4C, 0xEB, 0x9A, 0x34, 0xE1, 0xF2, 0x48, 0xF9, 0x25, 0x70, 0x28, 0xD0, 0x1A, 0xBF,
    0x84, 0x38, 0xD2, 0x06, 0x75, 0x45, 0x4C, 0x61, 0xDF, 0x3E, 0x34, 0xB8, 0x57, 0xB4, 0x83, 0x8E,
    0xD7, 0x05, 0x94, 0xB8, 0xF2, 0x06, 0xA5, 0x4B, 0xF7, 0xAA, 0x7D, 0x2C, 0xCB, 0xCF, 0x56, 0x9A,
    0xE2, 0x6A, 0x17, 0x3C, 0xAA, 0x03, 0xED, 0x03, 0xAF, 0xEF, 0x08, 0x73, 0xB7, 0x0C, 0x68, 0xD5,
    0x31, 0xFB, 0x7F, 0x19, 0xBC, 0x99, 0x8C, 0xF3, 0x15, 0xEA, 0xD0, 0xD2, 0x36, 0xE6, 0x97, 0xCC,
    0xAC, 0x48, 0x27, 0xD8, 0xBA, 0x38, 0x8B, 0x54, 0xE6, 0x10, 0x62, 0x7F, 0x6E, 0xFC, 0x4C, 0xC6,
    0x40, 0x4B, 0xD4, 0x31, 0xA3, 0x6B, 0x6E, 0xD7, 0x19, 0xEF, 0x30, 0xE0, 0x5C, 0xAD, 0x03, 0x61,
    0x41, 0xF2, 0x0B, 0x72, 0xB8, 0x54, 0x05, 0xEE, 0xB4, 0x8E, 0x3E, 0x0D, 0x4B, 0x3E, 0x55, 0x3C,
};

// Deleting the root frees the whole tree, so item pointers taken from it must not outlive the
// json_ptr.
struct json_deleter {
    void operator()(cJSON* j) const { cJSON_Delete(j); }
};
using json_ptr = std::unique_ptr<cJSON, json_deleter>;

uint16_t crc_of(const std::string& s) {
    return crc16(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

std::string hex_code(unsigned value, const char* format) {
    char buf[16];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

// Gives every id eight digits in id order: id 18 with value 255 becomes "001200FF". The ninth byte
// of group holds the terminator.
std::string data_text(const scene_buffer& scene) {
    std::string data;
    data.reserve(scene_data_chars);
    char group[9];
    for (int id = 0; id < param_count; ++id) {
        std::snprintf(group, sizeof group, "%04X%04X", static_cast<unsigned>(id),
                      static_cast<unsigned>(scene.values[id]));
        data += group;
    }
    return data;
}

// Never null, so callers can join or scan the result; a missing or non-string item reads as empty.
const char* string_or_empty(const cJSON* item) {
    return cJSON_IsString(item) && item->valuestring != nullptr ? item->valuestring : "";
}

// A string item read with sscanf's hexadecimal conversion; 0 when it is not a
// non-empty string or holds no hexadecimal number.
unsigned hex_value(const cJSON* item) {
    const char* s = string_or_empty(item);
    unsigned v = 0;
    if (*s == '\0' || std::sscanf(s, "%x", &v) != 1) return 0;
    return v;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Four hexadecimal digits at `p`; -1 when any is not a digit.
int hex4(const char* p) {
    int v = 0;
    for (int k = 0; k < 4; ++k) {
        const int d = hex_digit(p[k]);
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

// Whole groups of 8 characters: index then value. Indices beyond the table and
// groups that are not hexadecimal are skipped.
void read_data(const std::string& data, scene_buffer& scene) {
    // An incomplete group at the end is ignored: 20 characters give two groups. When an index
    // appears twice, the later value stays.
    for (size_t at = 0; at + 8 <= data.size(); at += 8) {
        const int index = hex4(data.c_str() + at);
        const int value = hex4(data.c_str() + at + 4);
        if (index < 0 || value < 0 || index > param_last_id) continue;
        scene.values[index] = static_cast<uint16_t>(value);
    }
}

void read_texts(const cJSON* scene_obj, scene_buffer& scene) {
    const cJSON* name = cJSON_GetObjectItem(scene_obj, "name");
    if (cJSON_IsString(name)) scene.name = utf8_cut(name->valuestring, name_max_bytes);
    const cJSON* text = cJSON_GetObjectItem(scene_obj, "text");
    if (!cJSON_IsArray(text)) return;
    int slot = 0;
    // A non-string entry still uses up its slot, so the names after it keep their positions;
    // entries past the last slot are ignored.
    for (const cJSON* item = text->child; item != nullptr && slot < chan_name_slots;
         item = item->next, ++slot) {
        if (cJSON_IsString(item)) scene.text[slot] = utf8_cut(item->valuestring, name_max_bytes);
    }
}

scene_import_result refuse(const char* message, const char* reason, std::string arg = {}) {
    scene_import_result r;
    r.message = message;
    r.reason = reason;
    r.reason_arg = std::move(arg);
    return r;
}

// The first of `keys` that `obj` lacks, or null.
const char* first_missing(const cJSON* obj, std::initializer_list<const char*> keys) {
    // The lookup also gives null when obj is not an object, so such a scene is reported as lacking
    // its first key. A key whose value is JSON null counts as present.
    for (const char* key : keys)
        if (!cJSON_GetObjectItem(obj, key)) return key;
    return nullptr;
}

} // namespace

void scene_buffer::clear() {
    name.clear();
    for (auto& t : text)
        t.clear();
    values.fill(0);
}

// XOR undoes itself, so a second call restores the bytes. The table index starts at 0 on each
// call, so pass the buffer whole: a piece cut at byte 100 would meet entry 0 instead of entry 100.
void scene_scramble(std::string& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<uint8_t>(bytes[i]) ^ scramble_table[i % 128]);
}

std::string scene_file_text(const scene_buffer& scene, int num) {
    const std::string code = hex_code(device_code, "0x%04X");
    const std::string type = hex_code(device_type, "0x%02X");
    const std::string data = data_text(scene);

    json_ptr root(cJSON_CreateObject());
    cJSON_AddStringToObject(root.get(), "code", code.c_str());
    cJSON_AddStringToObject(root.get(), "type", type.c_str());
    // Covers the two texts exactly as written, prefix and digit case included, because the parser
    // hashes the file's own text and not the numbers.
    cJSON_AddNumberToObject(root.get(), "magic", crc_of(code + type));
    cJSON* scenes = cJSON_AddArrayToObject(root.get(), "scenes");
    cJSON* obj = cJSON_CreateObject();
    // From here the root owns obj through the array, so filling it by raw pointer needs no cleanup
    // of its own.
    cJSON_AddItemToArray(scenes, obj);
    cJSON_AddNumberToObject(obj, "num", num);
    cJSON_AddStringToObject(obj, "name", scene.name.c_str());
    cJSON* text = cJSON_AddArrayToObject(obj, "text");
    for (const auto& t : scene.text)
        cJSON_AddItemToArray(text, cJSON_CreateString(t.c_str()));
    cJSON_AddStringToObject(obj, "data", data.c_str());
    cJSON_AddNumberToObject(obj, "magic", crc_of(data));

    std::unique_ptr<char, decltype(&cJSON_free)> printed(cJSON_PrintUnformatted(root.get()),
                                                         &cJSON_free);
    return printed ? std::string(printed.get()) : std::string();
}

scene_import_result scene_file_parse(const std::string& text) {
    json_ptr root(cJSON_ParseWithLength(text.data(), text.size()));
    if (!root) return refuse(scene_msg_not_scene_file, scene_why_not_json);

    // Object lookups ignore the case of the keys.
    if (const char* key = first_missing(root.get(), {"code", "type", "magic", "scenes"}))
        return refuse(scene_msg_import_failed, scene_why_missing_key, key);
    const cJSON* code = cJSON_GetObjectItem(root.get(), "code");
    const cJSON* type = cJSON_GetObjectItem(root.get(), "type");
    const cJSON* magic = cJSON_GetObjectItem(root.get(), "magic");
    const cJSON* scenes = cJSON_GetObjectItem(root.get(), "scenes");

    // Read as a 16-bit code and an 8-bit type, as the file format defines them.
    const std::string header = std::string(string_or_empty(code)) + string_or_empty(type);
    // Only the low bits are compared: a type of "0x105" counts as 0x05. This comes ahead of the
    // CRC so that a file of another device gets its own message.
    if ((hex_value(code) & 0xFFFF) != device_code || (hex_value(type) & 0xFF) != device_type)
        return refuse(scene_msg_wrong_device, scene_why_device,
                      std::string(string_or_empty(code)) + " " + string_or_empty(type));

    // The writer's header has 10 characters, six for the code and four for the type, so the limit
    // leaves room for other spellings.
    if (header.size() > 15 || crc_of(header) != magic->valueint)
        return refuse(scene_msg_import_failed, scene_why_header_crc);

    // Only the first scene is read; an empty array has a null child and is refused like a
    // non-array.
    const cJSON* obj = cJSON_IsArray(scenes) ? scenes->child : nullptr;
    if (obj == nullptr) return refuse(scene_msg_import_failed, scene_why_no_scene);
    if (const char* key = first_missing(obj, {"name", "text", "data", "magic"}))
        return refuse(scene_msg_import_failed, scene_why_missing_key,
                      std::string("scenes[0].") + key);

    scene_import_result result;
    // Clearing first leaves 0 for ids the data does not mention and empty text for absent names.
    result.scene.clear();
    read_texts(obj, result.scene);
    const cJSON* data = cJSON_GetObjectItem(obj, "data");
    if (cJSON_IsString(data)) {
        const std::string d = data->valuestring;
        // Checked before decoding, since read_data skips bad groups silently and would hide
        // damage.
        if (crc_of(d) != cJSON_GetObjectItem(obj, "magic")->valueint)
            return refuse(scene_msg_import_failed, scene_why_data_crc);
        read_data(d, result.scene);
    }
    result.ok = true;
    return result;
}

std::string scene_refusal_text(const scene_import_result& result) {
    return scene_refusal_text(result.message, result.reason, result.reason_arg);
}

std::string scene_refusal_text(const char* message, const char* reason_key,
                               const std::string& arg) {
    std::string text = tr(message);
    if (*reason_key == '\0') return text;
    const std::string reason = tr(reason_key);
    const size_t slot = reason.find("%s");
    // Splicing instead of formatting keeps a percent sign in arg as plain text. A reason "key: %s"
    // with "code" gives "key: code"; one without the placeholder drops arg.
    const std::string filled =
        slot == std::string::npos ? reason : reason.substr(0, slot) + arg + reason.substr(slot + 2);
    return text + " (" + filled + ")";
}

} // namespace vk
