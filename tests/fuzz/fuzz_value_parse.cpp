// Typed values come from the user: every type and mode must read any text
// without crashing, and the result must be a 16-bit raw value that the display
// and stepping code handle too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/value_parse.h"
#include "model/value_step.h"
#include "model/value_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const int type = data[0] % 40;
    const int mode = data[1] % 3;
    const auto current = static_cast<uint16_t>(data[2] * 257);
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);
    const int raw = vk::value_parse(text, type, current, mode);
    if (raw < 0 || raw > 0xFFFF) std::abort();
    const auto value = static_cast<uint16_t>(raw);
    (void)vk::value_text(type, value);
    (void)vk::value_percent(type, value);
    (void)vk::value_step_raw(type, value, mode - 1, mode, data[2] % 34);
    return 0;
}
