// Writer of the key=value texts sent to the mixer: the one place where keys
// and values are joined into "KEY=VALUE" lines. The mixer reads a line break
// as the start of another setting and a NUL as the end of the text, so a value
// holding one would set what nobody asked for (a pasted device name could
// switch the network set-up); such a text is refused here as a whole.
#pragma once

#include <string>
#include <vector>

#include "model/kv_reader.h"

namespace vk {

// How a text ends: right after the last value, or with a line end after it.
enum class kv_ending { last_value, line_end };

// True when `key` can name a setting: not empty, without "=", CR, LF or NUL.
bool kv_key_ok(const std::string& key);
// True when `value` stays on its line: without CR, LF or NUL.
bool kv_value_ok(const std::string& value);

// The pairs as lines joined by "\n" (and one more after the last with
// kv_ending::line_end) in `out`; false, and `out` empty, when a key or a value
// is refused.
bool kv_text_write(const std::vector<kv_pair>& pairs, kv_ending ending, std::string& out);

} // namespace vk
