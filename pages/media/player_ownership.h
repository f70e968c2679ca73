// Who may use the mixer's media player: one client at a time. The mixer
// keeps the holder's four words in parameters 2282 ... 2285 (bit 15 of the
// first set while the player is held) and this client's own words in 2286
// ... 2289; a client claims the player by writing 1 to 2290 and releases it
// with 0.
#pragma once

namespace vk {

class param_table;

// True when the player is free, not claimed, or held by this client.
bool player_available(const param_table& table);
void player_claim(param_table& table);
void player_release(param_table& table);

} // namespace vk
