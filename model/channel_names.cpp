// Default channel names, as the strips and pages show them.
#include <cstdio>

#include "model/channel_model.h"
#include "model/translation.h"

namespace vk {

namespace {

constexpr int pc_input = 24; // the PC/MP3 input
constexpr int main_left = 8; // outputs 8 and 9 are the main pair
constexpr int main_right = 9;

// Text beyond 63 bytes is cut off. A format with a single %d simply ignores b.
std::string format(const char* fmt, int a, int b = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

bool is_main(int kind, int n) {
    return kind == kind_output && (n == main_left || n == main_right);
}

} // namespace

std::string channel_model::chan_name(int kind, int n) const {
    if (!chan_valid(kind, n)) return {};
    const int m = display_number(kind, n);
    switch (kind) {
    case kind_input:
        // Tested before the pair case, because the layer table makes input 24 stereo and it would
        // otherwise be named as channels 25/26.
        if (n == pc_input) return tr("PC/MP3");
        // Display numbers count from 0 and are shown from 1: input 20, the left of a pair, has m =
        // 20 and reads 21/22.
        if (chan_is_pair(kind, n)) return format(tr("通道%d/%d"), m + 1, m + 2);
        return format(tr("通道%d"), m + 1);
    case kind_effect:
        return format(tr("效果器%d"), n + 1);
    case kind_output:
        if (is_main(kind, n)) return tr("主输出");
        return format(tr("辅助输出%d"), m + 1);
    // Only groups reach this, since chan_valid has turned away unknown kinds.
    default:
        return format(tr("群组%d"), n + 1);
    }
}

std::string channel_model::chan_short_name(int kind, int n) const {
    if (!chan_valid(kind, n)) return {};
    if (kind == kind_input && n == pc_input) return "MP3";
    if (is_main(kind, n)) return "MAIN";
    // The PC input and main outputs have returned by now, so only ordinary channels get plain
    // numbers: output 2 reads "3".
    if (kind == kind_input && chan_is_pair(kind, n)) {
        const int m = display_number(kind, n);
        return format("%d/%d", m + 1, m + 2);
    }
    if (kind == kind_input || kind == kind_output) return format("%d", display_number(kind, n) + 1);
    return format("%d", n + 1);
}

} // namespace vk
