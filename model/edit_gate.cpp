#include "model/edit_gate.h"

namespace vk {

bool edit_gate::edit_allowed() {
    if (!held_) return true;
    if (refusal_) refusal_();
    return false;
}

} // namespace vk
