#include <gtest/gtest.h>

#include "base/utf8_text.h"

namespace {

TEST(utf8_cut, never_ends_inside_a_character) {
    struct cut_case {
        std::string text;
        size_t max;
        std::string expected;
    };
    const cut_case cases[] = {
        {"abc", 5, "abc"},
        {"abcdef", 3, "abc"},
        {"a中b", 3, "a"}, // 中 is 3 bytes and would end at byte 4
        {"a中b", 4, "a中"},
        {"é中", 2, "é"},
        {"\xff\xfe"
         "abc",
         3,
         "\xff\xfe"
         "a"}, // bytes that are not UTF-8 count singly
        {"\xe4\xb8"
         "ab",
         3,
         "\xe4\xb8"
         "a"},         // a broken sequence counts byte by byte
        {"𝄞x", 3, ""}, // a 4-byte character that does not fit
        {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vk::utf8_cut(c.text, c.max), c.expected) << c.text;
}

TEST(utf8_repair, gives_valid_utf8_for_names_from_outside) {
    struct repair_case {
        std::string text;
        std::string expected;
    };
    const repair_case cases[] = {
        {"Café 中文.mp3", "Café 中文.mp3"}, // valid UTF-8 stays
        {"CAF\xC9.WAV", "CAFÉ.WAV"},        // an 8-bit name: Latin-1
        {"\xED\xA0\xBC\xED\xBE\xB5", "🎵"},  // a surrogate pair unit by unit
        {"a\xED\xA0\xBC"
         "b",
         "a\xEF\xBF\xBD"
         "b"},                            // a lone surrogate
        {"\xE4\xB8", "\xC3\xA4\xC2\xB8"}, // a cut sequence: its bytes as Latin-1
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"}, // an overlong form is not UTF-8
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vk::utf8_repair(c.text), c.expected) << c.text;
}

} // namespace
