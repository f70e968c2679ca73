// The channel strip's operations as free functions, the way pages call them.
#include "ui/widgets/channel_strip.h"

namespace vk {

void* channel_strip_user_data(const channel_strip* strip) {
    return strip->user_data();
}

} // namespace vk
