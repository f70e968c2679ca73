// Scene files come from anywhere on the user's disk: parse arbitrary bytes,
// scrambled or not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    vk::scene_file_parse(text);
    vk::scene_scramble(text);
    vk::scene_file_parse(text);
    return 0;
}
