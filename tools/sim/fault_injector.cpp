/*
 * Draws the faults for a frame and tallies such decisions. decide only describes what should
 * happen; it neither touches the frame nor counts anything, and delay_ms has no part in it.
 * fault_counts::add does the counting from a decision handed to it.
 */
#include "tools/sim/fault_injector.h"

#include <cstdio>

namespace vk::sim {

fault_decision fault_injector::decide(size_t size, uint8_t cmd) {
    // The draws come before the only_cmd test, so a frame the filter spares still advances the
    // generator.
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    const double loss = chance(rng_);
    const double dup = chance(rng_);
    const double hold = chance(rng_);
    const double corrupt = chance(rng_);
    const uint32_t where = rng_();
    const uint32_t mask = rng_();

    fault_decision d;
    if (settings_.only_cmd >= 0 && settings_.only_cmd != cmd) return d;
    // chance lies in [0, 1), so with a strict comparison probability 0 never fires and 1 always
    // does.
    d.drop = loss < settings_.loss;
    d.duplicate = dup < settings_.duplicate;
    d.hold = hold < settings_.reorder;
    if (corrupt < settings_.corrupt && size > 0) {
        d.corrupt_at = static_cast<int>(where % size);
        // The mask ranges from 1 to 255: a draw of 255 gives 1, a draw of 254 gives 255.
        d.corrupt_mask = static_cast<uint8_t>(1 + mask % 255);
    }
    return d;
}

std::string fault_injector::text() const {
    char out[128];
    std::snprintf(out, sizeof out, "loss=%g dup=%g reorder=%g corrupt=%g delay=%d", settings_.loss,
                  settings_.duplicate, settings_.reorder, settings_.corrupt, settings_.delay_ms);
    return settings_.only_cmd < 0 ? out : out + (" cmd=" + std::to_string(settings_.only_cmd));
}

void fault_counts::add(const fault_decision& d, uint8_t cmd) {
    ++frames;
    // A dropped frame counts as nothing else, even if the decision also asks for a duplicate or
    // damage.
    if (d.drop) {
        ++dropped;
        ++dropped_by_cmd[cmd];
        return;
    }
    if (d.duplicate) ++duplicated;
    if (d.hold) ++held;
    if (d.corrupt_at >= 0) ++corrupted;
}

std::string fault_counts::text() const {
    std::string out = "frames=" + std::to_string(frames) + " dropped=" + std::to_string(dropped) +
                      " dup=" + std::to_string(duplicated) + " held=" + std::to_string(held) +
                      " corrupted=" + std::to_string(corrupted) + " dropped_cmd=";
    bool first = true;
    for (int cmd = 0; cmd < 256; ++cmd) {
        if (dropped_by_cmd[cmd] == 0) continue;
        if (!first) out += ",";
        out += std::to_string(cmd) + ":" + std::to_string(dropped_by_cmd[cmd]);
        first = false;
    }
    return out;
}

} // namespace vk::sim
