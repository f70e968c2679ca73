// Seeded faults on the frames the simulator sends: loss, duplication,
// reordering (a frame held back behind the next one), a damaged byte, and a
// fixed delay. The same seed and settings give the same faults for the same
// sequence of frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace vk::sim {

struct fault_settings {
    double loss = 0;      // probability a frame is not sent
    double duplicate = 0; // probability a frame is sent twice
    double reorder = 0;   // probability a frame is held back behind the next one
    double corrupt = 0;   // probability one byte of a frame is damaged
    int delay_ms = 0;     // every frame leaves this much later
    int only_cmd = -1;    // 0 ... 255: only frames of this command meet the faults

    bool any() const {
        return loss > 0 || duplicate > 0 || reorder > 0 || corrupt > 0 || delay_ms > 0;
    }
};

struct fault_decision {
    bool drop = false;
    bool duplicate = false;
    bool hold = false;
    int corrupt_at = -1;      // byte to damage, or -1
    uint8_t corrupt_mask = 0; // XORed into that byte, never 0
};

// What the injector did to the frames sent so far.
struct fault_counts {
    uint64_t frames = 0; // frames that passed the injector
    uint64_t dropped = 0;
    uint64_t duplicated = 0;
    uint64_t held = 0;
    uint64_t corrupted = 0;
    uint64_t dropped_by_cmd[256] = {};

    void add(const fault_decision& d, uint8_t cmd);
    // "frames=N dropped=N dup=N held=N corrupted=N dropped_cmd=C:N,C:N"
    std::string text() const;
};

class fault_injector {
public:
    explicit fault_injector(uint32_t seed = 1) : rng_(seed) {}

    void reseed(uint32_t seed) { rng_.seed(seed); }
    const fault_settings& settings() const { return settings_; }
    void set(const fault_settings& s) { settings_ = s; }

    // The faults for the next frame of `size` bytes and command `cmd`. Every
    // call draws the same number of random values, so a sequence depends only
    // on the seed.
    fault_decision decide(size_t size, uint8_t cmd);

    // "loss=P dup=P reorder=P corrupt=P delay=MS", then " cmd=N" when set
    std::string text() const;

    fault_counts& counts() { return counts_; }

private:
    fault_counts counts_;
    std::mt19937 rng_;
    fault_settings settings_;
};

} // namespace vk::sim
