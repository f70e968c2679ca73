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

} // namespace
