// Who holds the media player, one client at a time (parameters 2282 ...
// 2290). A client claims the player by writing 1 to 2290 and releases it
// with 0. The holder's four words are 2282 ... 2285, bit 15 of the first set
// while the player is held; every client reads its own four words at 2286
// ... 2289. A claim takes the player from whoever held it; a release counts
// only from the holder, and a holder that goes away releases it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/sim/frame_util.h"
#include "tools/sim/mixer_state.h"

namespace vk::sim {

constexpr uint16_t id_owner_first = 2282;
constexpr uint16_t id_owner_last = 2285;
constexpr uint16_t id_client_first = 2286;
constexpr uint16_t id_client_last = 2289;
constexpr uint16_t id_claim = 2290;

// Ids whose reads and writes the ownership answers.
bool is_ownership_id(uint16_t id);

// The value `client` reads at `id`.
uint16_t ownership_read(const mixer_state& state, int client, uint16_t id);

// A write of `value` to `id` by `client`. Returns the values that changed
// for every client (empty when the holder stayed the same); the id keeps
// its value when the write is refused.
std::vector<id_value> ownership_write(mixer_state& state, int client, uint16_t id, uint16_t value);

// The client is gone: the player is released when it held it.
std::vector<id_value> ownership_forget(mixer_state& state, int client);

// The client holding the player, if any.
std::optional<int> ownership_holder(const mixer_state& state);

} // namespace vk::sim
