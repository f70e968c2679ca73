// Checks of typed texts.
#pragma once

#include <cstddef>
#include <string>

namespace vk {

// True when the first 15 characters split at dots (runs of dots count as one)
// into exactly four parts, each beginning with a number 0 ... 255 (leading
// blanks and a '+' allowed). Empty and null texts are false.
bool text_is_ipv4(const char* text);

// True for a dotted address as the mixer's network settings take it: at most
// 15 characters, exactly four parts of one to three decimal digits, each part
// 0 ... 255, and nothing else (no blanks, signs or trailing characters).
bool text_is_dotted_quad(const std::string& text);

} // namespace vk
