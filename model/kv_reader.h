// Reader of the key=value texts exchanged with the mixer: lines ending in
// "\n" (an "\r" before it is allowed, the last line may end with the text),
// each "KEY=VALUE" with spaces around the key and the value removed. Keys and
// values of up to 63 characters are read; a line without "=" or with a longer
// key or value yields no pair. An empty value is allowed.
#pragma once

#include <cstddef>
#include <string>

namespace vk {

constexpr size_t kv_field_max = 63;

struct kv_pair {
    std::string key;
    std::string value;
};

class kv_reader {
public:
    // Reads `text` up to its end or its first NUL. The text is copied.
    explicit kv_reader(std::string text);

    // The next pair in line order; false when no line is left.
    bool next(kv_pair& out);
    // The value of the first line with `key`, from the start of the text;
    // false when there is none. Does not move the reading position.
    bool find(const std::string& key, std::string& value) const;
    // Reads again from the first line.
    void rewind() { pos_ = 0; }

private:
    std::string text_;
    size_t pos_ = 0;
};

} // namespace vk
