#include "pages/media/media_pages.h"

#include <memory>

#include "pages/media/media_env.h"
#include "pages/media/player_desk.h"
#include "pages/media/player_view.h"
#include "ui/page_registry.h"

namespace vk {

namespace {

// The player page's operations own its desk, which lives from start-up.
class player_page : public view_page_ops {
public:
    player_page(page_services& s, media_link& media)
        : view_page_ops(player_view::page, player_view::name), services_(s), desk_(s, media) {}

    void create(QWidget* page, int) override { (new player_view(services_, page, desk_))->show(); }
    player_desk& desk() { return desk_; }

private:
    page_services& services_;
    player_desk desk_;
};

} // namespace

void media_pages_register(page_registry& registry, page_services& s, media_env& env) {
    if (env.media == nullptr) return;
    registry.add(std::make_unique<player_page>(s, *env.media));
}

player_desk* media_player_desk(const page_registry& registry) {
    auto* page = dynamic_cast<player_page*>(registry.get(page_player));
    return page != nullptr ? &page->desk() : nullptr;
}

} // namespace vk
