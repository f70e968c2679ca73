// KEY=VALUE texts of the administration messages: lines end with "\n" (an "\r"
// before it is allowed); key and value are trimmed of spaces; a line without
// "=" or with a key or value longer than 63 characters carries no pair.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vk::sim {

struct kv_pair {
    std::string key;
    std::string value;
};

constexpr size_t kv_field_max = 63;

std::vector<kv_pair> kv_parse(std::string_view text);

// The value of the first pair named `key`, or null.
const std::string* kv_find(const std::vector<kv_pair>& pairs, std::string_view key);

// Keys whose values are secrets (passwords, network keys): never logged.
bool kv_is_secret(std::string_view key);

// The text with every secret value replaced by "***", for logs.
std::string kv_redacted(std::string_view text);

} // namespace vk::sim
