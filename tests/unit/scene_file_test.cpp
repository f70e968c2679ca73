/*
 * Checks the written form of scene files, their round trip through scrambling and parsing, and the
 * message given for each kind of damage. The damage, data and lookup tests write one sample scene
 * to text, edit that text as a plain string and parse it again. The header and the scene each
 * carry their own magic checksum, so a changed data string is accepted only with a new scene
 * magic.
 */
#include <gtest/gtest.h>

#include <cJSON.h>
#include <string>

#include "model/scene_file.h"
#include "model/translation.h"

namespace {

// The values id * 7 + 1 are non-zero and distinct for every id and reach 18327 at id 2618, so they
// fit 16 bits and a lost or shifted entry shows up in a comparison. Texts go into the first and
// last of the 64 slots to cover both ends.
vk::scene_buffer sample_scene() {
    vk::scene_buffer s;
    s.clear();
    s.name = "Live 中文";
    s.text[0] = "Kick";
    s.text[63] = "Last";
    for (int id = 0; id < vk::param_count; ++id)
        s.values[id] = static_cast<uint16_t>(id * 7 + 1);
    return s;
}

// A file text with one field of the scene object replaced by `json` (raw).
std::string with_scene_field(const std::string& key, const std::string& json) {
    std::string text = vk::scene_file_text(sample_scene(), 3);
    const std::string marker = "\"" + key + "\":";
    // The search starts at the scenes array because the header has a magic key too; without the
    // offset, replacing magic would hit the header's.
    const size_t at = text.find(marker, text.find("\"scenes\""));
    size_t end = at + marker.size();
    // A string value ends at its closing quote and any other value at the next comma or brace,
    // which suits strings without escaped quotes and plain numbers. An array would be cut at its
    // first comma.
    if (text[end] == '"') {
        end = text.find('"', end + 1) + 1;
    } else {
        while (end < text.size() && text[end] != ',' && text[end] != '}')
            ++end;
    }
    return text.substr(0, at + marker.size()) + json + text.substr(end);
}

// Uses the reflected polynomial 0xA001 with no final XOR, so the text 123456789 gives 0x4B37 and
// an empty text gives the start value 0xFFFF.
unsigned crc_text(const std::string& s) {
    // CRC-16/MODBUS, written out here so the test does not lean on the code.
    unsigned crc = 0xFFFF;
    for (unsigned char c : s) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
}

TEST(scene_file, written_text_has_the_documented_shape) {
    const std::string text = vk::scene_file_text(sample_scene(), 3);
    EXPECT_EQ(
        text.rfind("{\"code\":\"0xE002\",\"type\":\"0x26\",\"magic\":44448,\"scenes\":[{\"num\":3,"
                   "\"name\":\"Live 中文\",\"text\":[\"Kick\",\"\",",
                   0),
        0u)
        << text.substr(0, 120);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const size_t data_at = text.find("\"data\":\"") + 8;
    const std::string data = text.substr(data_at, text.find('"', data_at) - data_at);
    // Each of the 2619 ids takes 8 hex digits, 4 for the id and 4 for the value: 2619 * 8 = 20952.
    ASSERT_EQ(data.size(), 20952u);
    EXPECT_EQ(data.substr(0, 16), "0000000100010008");
    EXPECT_EQ(data.substr(data.size() - 8), "0A3A4797"); // id 2618, value 2618*7+1
    EXPECT_NE(text.find("\"magic\":" + std::to_string(crc_text(data)) + "}]}"), std::string::npos);
}

TEST(scene_file, empty_text_slots_are_64_empty_strings) {
    vk::scene_buffer s;
    s.clear();
    const std::string text = vk::scene_file_text(s, 1);
    std::string empties = "\"text\":[";
    for (int i = 0; i < 64; ++i)
        empties += i ? ",\"\"" : "\"\"";
    EXPECT_NE(text.find(empties + "]"), std::string::npos);
}

TEST(scene_file, round_trip_through_scramble) {
    std::string bytes = vk::scene_file_text(sample_scene(), 5);
    const std::string plain = bytes;
    vk::scene_scramble(bytes);
    EXPECT_NE(bytes, plain);
    EXPECT_EQ(bytes.find("\"code\""), std::string::npos);
    // Scrambling is its own inverse, so the same call restores the plain text that the parser
    // takes.
    vk::scene_scramble(bytes);
    ASSERT_EQ(bytes, plain);
    const auto result = vk::scene_file_parse(bytes);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.scene.name, "Live 中文");
    EXPECT_EQ(result.scene.text[0], "Kick");
    EXPECT_EQ(result.scene.text[63], "Last");
    EXPECT_EQ(result.scene.values, sample_scene().values);
}

TEST(scene_file, refused_files_name_their_fault) {
    const std::string good = vk::scene_file_text(sample_scene(), 3);
    // Changes only the first match in a copy of the good text. A string that is absent makes
    // std::string::replace throw, so a case cannot silently test the unchanged file.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    struct refusal {
        std::string text;
        const char* message;
        const char* english; // the refusal as shown in English
    };
    // The rows also show the order of the checks. A changed code or type is reported as a wrong
    // device although the header magic was left as it was, so the device check comes before the
    // CRC. A code that is the number 7 is shown as empty text, which leaves two spaces before
    // 0x26.
    const refusal cases[] = {
        {"not json", vk::scene_msg_not_scene_file, "WRONG SCENE FILE! (not JSON text)"},
        {"", vk::scene_msg_not_scene_file, "WRONG SCENE FILE! (not JSON text)"},
        {"{\"code\":\"0xE002\",\"type\":\"0x26\",\"magic\":44448}", vk::scene_msg_import_failed,
         "IMPORT FAIL! (missing key: scenes)"},
        {replace("\"0x26\"", "\"0x27\""), vk::scene_msg_wrong_device,
         "WRONG DEVICE CODE! (device code and type in the file: 0xE002 0x27)"},
        {replace("\"0xE002\"", "\"0xE003\""), vk::scene_msg_wrong_device,
         "WRONG DEVICE CODE! (device code and type in the file: 0xE003 0x26)"},
        {replace("\"0xE002\"", "7"), vk::scene_msg_wrong_device,
         "WRONG DEVICE CODE! (device code and type in the file:  0x26)"},
        {replace("44448", "44449"), vk::scene_msg_import_failed,
         "IMPORT FAIL! (CRC of the header does not match)"},
        {replace("\"0x26\"", "\"0x000000000026\""), vk::scene_msg_import_failed, // over 15
         "IMPORT FAIL! (CRC of the header does not match)"},
        {replace("\"scenes\":[", "\"scenes\":[],\"x\":["), vk::scene_msg_import_failed,
         "IMPORT FAIL! (no scene in the file)"},
        {replace("\"name\":", "\"label\":"), vk::scene_msg_import_failed,
         "IMPORT FAIL! (missing key: scenes[0].name)"},
        {with_scene_field("magic", "1"), vk::scene_msg_import_failed,
         "IMPORT FAIL! (CRC of the data does not match)"},
        {with_scene_field("data", "\"00000001\""), vk::scene_msg_import_failed,
         "IMPORT FAIL! (CRC of the data does not match)"},
    };
    vk::translator& t = vk::tr_instance();
    t.init(vk::language_pack);
    t.set_locale("en");
    for (const auto& c : cases) {
        const auto result = vk::scene_file_parse(c.text);
        EXPECT_FALSE(result.ok) << c.text.substr(0, 80);
        EXPECT_STREQ(result.message, c.message) << c.text.substr(0, 80);
        EXPECT_EQ(vk::scene_refusal_text(result), c.english) << c.text.substr(0, 80);
    }
    t.set_locale("zh-cn");
    EXPECT_EQ(vk::scene_refusal_text(vk::scene_file_parse("{}")), "导入失败! (缺少键: code)");
}

TEST(scene_file, data_forms_that_import) {
    struct data_case {
        std::string data_json;
        std::vector<std::pair<int, uint16_t>> expected; // non-zero values
    };
    auto magic_for = [](const std::string& d) { return std::to_string(crc_text(d)); };
    const std::string twenty = "0001ABCD"
                               "0A3A0005"
                               "FFFF";
    // 0A3B is 2619, one past the last id. The valid group after it shows that parsing goes on
    // instead of stopping there.
    const std::string beyond = "0A3B1234"
                               "0002BEEF";
    const std::string bad_hex = "00G01234"
                                "00030042";
    const data_case cases[] = {
        {"0", {}},                                        // not a string: all values 0
        {"\"0001\"", {}},                                 // shorter than one group
        {"\"" + twenty + "\"", {{1, 0xABCD}, {2618, 5}}}, // the last 4 characters ignored
        {"\"" + beyond + "\"", {{2, 0xBEEF}}},            // index 2619 skipped
        {"\"" + bad_hex + "\"", {{3, 0x42}}},             // a group that is not hex skipped
    };
    for (const auto& c : cases) {
        std::string text = with_scene_field("data", c.data_json);
        // Only a string gets a matching magic. The number 0 keeps the magic of the old data and
        // must still import, so the CRC does not refuse data that is not a string.
        if (c.data_json[0] == '"') {
            const std::string d = c.data_json.substr(1, c.data_json.size() - 2);
            const std::string magic_key = "\"magic\":";
            const size_t at = text.rfind(magic_key);
            text = text.substr(0, at) + magic_key + magic_for(d) + "}]}";
        }
        const auto result = vk::scene_file_parse(text);
        ASSERT_TRUE(result.ok) << c.data_json << " " << result.message;
        std::vector<std::pair<int, uint16_t>> got;
        for (int id = 0; id < vk::param_count; ++id)
            if (result.scene.values[id] != 0) got.emplace_back(id, result.scene.values[id]);
        EXPECT_EQ(got, c.expected) << c.data_json;
    }
}

TEST(scene_file, lookups_ignore_key_case_and_names_are_cut_safely) {
    std::string text = vk::scene_file_text(sample_scene(), 3);
    text.replace(text.find("\"code\""), 6, "\"CODE\"");
    // 11 three-byte characters: 33 bytes, cut to 10 characters (30 bytes).
    const std::string long_name = "一二三四五六七八九十百";
    // Sizes count bytes, so the old name is 11 long. Neither magic is renewed, as the name lies
    // outside both checksums.
    text.replace(text.find("Live 中文"), std::string("Live 中文").size(), long_name);
    const auto result = vk::scene_file_parse(text);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.scene.name, "一二三四五六七八九十");
}

} // namespace
