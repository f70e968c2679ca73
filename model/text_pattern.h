// A small regular-expression matcher for typed values.
//
// Accepts ^, $, \s, \d, escaped characters, character classes with ranges
// ([-+], [0-9], [^...]), groups with capture, and the quantifiers *, + and ?.
// A match must cover the whole text. Matching runs in time linear in the text
// (a Pike VM over the compiled pattern), with leftmost-greedy captures, so
// long or hostile input costs nothing more than its length.
#pragma once

#include <bitset>
#include <string_view>
#include <vector>

namespace vk {

class text_pattern {
public:
    static constexpr int max_groups = 4;

    explicit text_pattern(const char* pattern);

    // False when the pattern could not be compiled; such a pattern matches nothing.
    bool valid() const { return valid_; }
    int group_count() const { return groups_; }

    // True when the whole text matches; groups[i] then holds capture group
    // i + 1 (empty when the group took no part). `groups` may be nullptr.
    bool match(std::string_view text, std::string_view* groups, int count) const;

    struct instr {
        enum op_code { chars, split, jump, save, bol, eol, done } op;
        std::bitset<256> set; // chars
        int x = 0;            // split (preferred), jump target, save slot
        int y = 0;            // split (other)
    };

private:
    std::vector<instr> program_;
    int groups_ = 0;
    bool valid_ = false;
};

} // namespace vk
