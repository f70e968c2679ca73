// The overview (page 0, "home"): all 33 strips at once in three rows of 11
// mini strips, one row per layer, with faders, level readouts, meters, names,
// group badges and the link icons of linked input pairs. A tap on a strip
// opens the channel's page.
#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "ui/deferred_call.h"
#include "ui/link_icons.h"
#include "ui/meter_binding.h"
#include "ui/meter_timers.h"
#include "ui/one_shot_timer.h"
#include "ui/page_ops.h"

namespace vk {

class mini_strip;
struct mixer_context;

class home_view : public QWidget {
public:
    static constexpr int strip_total = 33;

    home_view(mixer_context& m, QWidget* page);

    void enter();
    void leave();
    void param_changed(uint16_t id, uint16_t value);
    // Every name box: the custom channel name, or the channel's own name.
    void refresh_names();
    // The name box of the strip whose channel-name slot is `strip`, when one
    // shows it: a name that arrives after the page was entered appears at once.
    void refresh_name(int strip);

    // The strips in slot order: row 1, row 2, row 3.
    mini_strip* strip(int index) const { return strips_[static_cast<size_t>(index)]; }
    mini_strip* strip_of(int kind, int n) const;
    const link_icons& icons() const { return icons_; }
    one_shot_timer& link_timer() { return link_timer_; }
    meter_timers& meters() { return meters_; }
    const std::vector<meter_binding>& meter_bindings() const { return meter_bindings_; }
    bool badges_pending() const { return badges_.pending(); }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void build_rows();
    mini_strip* make_strip(QWidget* row, int layer, int slot);
    void fader_moved(mini_strip* s, int tenths_db);
    void refresh_fader(mini_strip* s, uint16_t raw);
    void refresh_badges();
    void place_link_icons();
    void request_meters();
    void request_faders();

    mixer_context& m_;
    std::array<mini_strip*, strip_total> strips_{};
    std::vector<meter_binding> meter_bindings_;
    std::vector<uint16_t> meter_ids_;
    link_icons icons_;
    meter_timers meters_;
    one_shot_timer link_timer_;
    deferred_call badges_;
    bool entered_before_ = false;
};

class home_page : public page_ops {
public:
    explicit home_page(mixer_context& m) : page_ops(page_home, "home"), m_(m) {}

    void create(QWidget* page, int id) override;
    void leave(QWidget* page) override;
    void enter(QWidget* page) override;
    void param_changed(QWidget* page, uint16_t id, uint16_t value, bool pushed) override;
    void channel_name(QWidget* page, int strip, const char* text) override;

    static home_view* view(QWidget* page);

private:
    mixer_context& m_;
};

} // namespace vk
