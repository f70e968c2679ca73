// What the player page needs beyond the page services: the media link that
// speaks to the mixer's player. The shell fills one record and keeps it for
// the run; tests make their own.
#pragma once

namespace vk {

class media_link;

struct media_env {
    media_link* media = nullptr;
};

} // namespace vk
