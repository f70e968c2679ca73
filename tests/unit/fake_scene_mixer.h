// A mixer's stored modes answering the scene transfer requests (commands 90
// to 94, 106, 107), for the transfer jobs' tests and the scenes page's.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine_rig.h"

namespace vk_test {

// One stored mode as the mixer keeps it. It can stay silent or drop the next
// few replies.
struct fake_mixer {
    std::array<uint16_t, vk::param_count> image{};
    std::array<std::string, 64> texts;
    std::string name = "Stored";
    std::vector<std::pair<uint16_t, int>> block_requests; // (offset, count)
    uint32_t* now = nullptr; // the time the name and commit requests are noted at
    uint32_t name_acked_at = 0, commit_first_at = 0;
    int drop = 0;
    bool silent = false;

    bytes answer(const bytes& f) {
        const uint8_t cmd = f[2], mode = f[3];
        auto word = [&](size_t at) { return static_cast<uint16_t>(f[at] << 8 | f[at + 1]); };
        switch (cmd) {
        case 90: {
            const int count = f[4];
            const uint16_t offset = word(5);
            block_requests.emplace_back(offset, count);
            bytes p{mode, static_cast<uint8_t>(count)};
            put16(p, offset);
            for (int k = 0; k < count; ++k)
                put16(p, offset + k < vk::param_count ? image[offset + k] : 0);
            return frame(90, p);
        }
        case 91: {
            const int count = f[4];
            const uint16_t offset = word(5);
            block_requests.emplace_back(offset, count);
            for (int k = 0; k < count; ++k)
                if (offset + k < vk::param_count) image[offset + k] = word(7 + 2 * k);
            return frame(91, {mode, static_cast<uint8_t>(count), f[5], f[6]});
        }
        case 93:
            return frame(93,
                         text_payload(mode, std::string(1, static_cast<char>(f[4])) + texts[f[4]]));
        case 94:
            texts[f[4]] = std::string(f.begin() + 5, f.end() - 2);
            return frame(94, {mode, f[4]});
        case 106:
            return frame(106, text_payload(mode, name));
        case 107:
            name = std::string(f.begin() + 4, f.end() - 2);
            if (now != nullptr) name_acked_at = *now;
            return frame(107, {mode});
        case 92:
            if (commit_first_at == 0 && now != nullptr) commit_first_at = *now;
            return frame(92, {mode});
        default:
            return {};
        }
    }
};

} // namespace vk_test
