#include "pages/media/player_ownership.h"

#include "model/param_table.h"
#include "model/param_vocab.h"

namespace vk {

namespace {

constexpr uint16_t held_bit = 0x8000;
constexpr int owner_words = 4;

bool owner_is_this_client(const param_table& t) {
    const uint16_t first = t.param_get(id_player_owner_first) ^ t.param_get(id_player_client_first);
    if ((first & ~held_bit) != 0) return false;
    for (int k = 1; k < owner_words; ++k)
        if (t.param_get(static_cast<uint16_t>(id_player_owner_first + k)) !=
            t.param_get(static_cast<uint16_t>(id_player_client_first + k)))
            return false;
    return true;
}

} // namespace

bool player_available(const param_table& table) {
    return (table.param_get(id_player_owner_first) & held_bit) == 0 ||
           table.param_get(id_player_claim) == 0 || owner_is_this_client(table);
}

// The claim is the page's own bookkeeping, not a user edit: an own write,
// never an undo step; while changes are held back it is skipped silently and
// renewed once they are not.
void player_claim(param_table& table) {
    if (table.edits_held()) return;
    table.param_store_own(id_player_claim, 1);
}

void player_release(param_table& table) {
    if (table.edits_held()) return;
    table.param_store_own(id_player_claim, 0);
}

} // namespace vk
