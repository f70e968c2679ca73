// The effect types 1 ... 32 of the two effect processors: names, the labels of
// their two parameters, default values and step limits.
#pragma once

namespace vk {

constexpr int effect_type_count = 32;

// Translated texts; "" for the name and "未定义" (translated) for the labels of
// types outside 1 ... 32.
const char* effect_name(int n);
const char* effect_label_a(int n);
const char* effect_label_b(int n);

// The default values of parameters A and B; false outside 1 ... 32.
bool effect_defaults(int n, int& a, int& b);

// The largest value of parameter A (value type 24) and B (type 25); 0 outside
// 1 ... 32.
int effect_limit_a(int n);
int effect_limit_b(int n);

} // namespace vk
