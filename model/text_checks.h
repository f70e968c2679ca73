// Checks of typed texts.
#pragma once

namespace vk {

// True when the first 15 characters split at dots (runs of dots count as one)
// into exactly four parts, each beginning with a number 0 ... 255 (leading
// blanks and a '+' allowed). Empty and null texts are false.
bool text_is_ipv4(const char* text);

} // namespace vk
