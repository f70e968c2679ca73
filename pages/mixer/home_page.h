// The overview (page 0, "home"): all 33 strips at once in three rows of 11
// mini strips, one row per layer, with faders, level readouts, meters, names,
// group badges and the link icons of linked input pairs. A tap on a strip
// opens the channel's page.
#pragma once

#include <array>
#include <vector>

#include "pages/mixer/kit/link_icons.h"
#include "pages/mixer/kit/meter_set.h"
#include "ui/base/deferred_call.h"
#include "ui/base/one_shot_timer.h"
#include "ui/kit/page_view.h"

namespace vk {

class meter_layer;
class mini_strip;

class home_view : public page_view {
public:
    static constexpr int page = page_home;
    static constexpr const char* name = "home";
    static constexpr int strip_total = 33;

    home_view(page_services& s, QWidget* host);

    void enter() override;
    void leave() override;
    // A name that arrives after the page was entered appears at once.
    void channel_name(int strip, const char* text) override;
    // Every name box: the custom channel name, or the channel's own name.
    void refresh_names();

    // The strips in slot order: row 1, row 2, row 3.
    mini_strip* strip(int index) const { return strips_[static_cast<size_t>(index)]; }
    mini_strip* strip_of(int kind, int n) const;
    const link_icons& icons() const { return icons_; }
    one_shot_timer& link_timer() { return link_timer_; }
    meter_set& meters() { return meters_; }
    bool badges_pending() const { return badges_.pending(); }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void build_rows();
    mini_strip* make_strip(QWidget* row, int layer, int slot);
    void bind_strip(mini_strip* s);
    void fader_moved(mini_strip* s, int tenths_db);
    void refresh_name(mini_strip* s);
    void refresh_badges();
    void place_link_icons();
    void request_faders();

    meter_layer* meter_layer_ = nullptr; // draws every strip's meters
    std::array<mini_strip*, strip_total> strips_{};
    link_icons icons_;
    meter_set meters_;
    one_shot_timer link_timer_;
    deferred_call badges_;
    bool entered_before_ = false;
};

using home_page = page_of<home_view>;

} // namespace vk
