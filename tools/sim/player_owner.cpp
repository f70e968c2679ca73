/*
 * Keeps the player's holder in the mixer's parameter table, with no second copy: ownership_holder
 * decodes the first owner word, and set_holder rewrites all four words together with the claim.
 * Claims, releases and departures go through these two, and the returned pairs tell the caller
 * what to pass on to clients.
 */
#include "tools/sim/player_owner.h"

#include <array>

namespace vk::sim {

namespace {

constexpr uint16_t held_bit = 0x8000;

// A client's four words: its number, then a fixed tag.
std::array<uint16_t, 4> client_words(int client) {
    // Bit 15 is masked off because it marks a held player: client 5 reads 0x0005 as its own word
    // and shows as 0x8005 while holding.
    return {static_cast<uint16_t>(client & 0x7FFF), 0x564B, 0x4D35, 0x3030};
}

std::vector<id_value> set_holder(mixer_state& state, std::optional<int> client) {
    // Without a client the words stay zero, which clears the held bit.
    std::array<uint16_t, 4> words{};
    if (client) {
        words = client_words(*client);
        words[0] |= held_bit;
    }
    std::vector<id_value> out;
    for (uint16_t k = 0; k < words.size(); ++k) {
        state.set(id_owner_first + k, words[k]);
        out.push_back({static_cast<uint16_t>(id_owner_first + k), words[k]});
    }
    const uint16_t claim = client ? 1 : 0;
    state.set(id_claim, claim);
    out.push_back({id_claim, claim});
    return out;
}

} // namespace

bool is_ownership_id(uint16_t id) {
    return id >= id_owner_first && id <= id_claim;
}

uint16_t ownership_read(const mixer_state& state, int client, uint16_t id) {
    if (id >= id_client_first && id <= id_client_last)
        return client_words(client)[static_cast<size_t>(id - id_client_first)];
    return state.get(id);
}

std::optional<int> ownership_holder(const mixer_state& state) {
    const uint16_t first = state.get(id_owner_first);
    if ((first & held_bit) == 0) return std::nullopt;
    return static_cast<int>(first & ~held_bit);
}

std::vector<id_value> ownership_write(mixer_state& state, int client, uint16_t id, uint16_t value) {
    if (id != id_claim) return {}; // the words are the mixer's to set
    const std::optional<int> holder = ownership_holder(state);
    if (value != 0) return holder == client ? std::vector<id_value>{} : set_holder(state, client);
    // An empty holder equals no client number, so releasing a free player changes nothing.
    return holder == client ? set_holder(state, std::nullopt) : std::vector<id_value>{};
}

std::vector<id_value> ownership_forget(mixer_state& state, int client) {
    return ownership_holder(state) == client ? set_holder(state, std::nullopt)
                                             : std::vector<id_value>{};
}

} // namespace vk::sim
