// The bus sends overlay (page 19, "chinfo"): every source's send into one bus
// (an aux output, the main output or an effect), shown in the inner switcher
// of that bus's page. Each source is a cell with its name, its send level as
// text and bar (two for the main output), a "P" badge when the send is taken
// before the fader, and its live meter, under a title naming the bus and the
// round close button. A tap on a cell opens that source's page, whose back
// image returns to the bus page with this overlay again.
//
// The host page passes leave, param_changed (every id: any source's send or
// fader may change) and channel_name on to the overlay while it holds it.
#pragma once

#include <QTimer>
#include <array>
#include <vector>

#include "model/param_desc.h"
#include "pages/mixer/kit/meter_set.h"
#include "pages/mixer/kit/strip_tag.h"
#include "ui/kit/overlay_panel.h"
#include "ui/kit/page_view.h"

namespace vk {

class chinfo_strip;
class label_button;
class overlay_switcher;

class chinfo_view : public page_view {
public:
    static constexpr int page = page_chinfo;
    static constexpr const char* name = "chinfo";
    // Meters and the deferred recompute of the sends.
    static constexpr int tick_ms = 50;

    chinfo_view(page_services& s, QWidget* host);

    void leave() override;
    // Names and meters of the cells, starts the timer, asks for the sources'
    // faders and recomputes the sends.
    void update(int n) override;
    // A send or fader change marks the sends stale for the next tick.
    void param_changed(uint16_t id, uint16_t value, bool pushed) override;
    void channel_name(int strip, const char* text) override;
    // The send of every source into the bus.
    std::vector<uint16_t> shown_ids() const override;

    // The bus: kind_output with 0 ... 5 or 8, or kind_effect with 0 or 1.
    void set_bus(int kind, int n);
    strip_tag bus() const { return bus_; }

    // Cell i shows bus_source(i) (pages/mixer/kit/strip_tag.h).
    chinfo_strip* cell(int index) const { return cells_[static_cast<size_t>(index)]; }
    label_button* close_button() const { return head_.close; }
    const overlay_head& head() const { return head_; }
    bool timer_running() const { return timer_.isActive(); }
    bool sends_stale() const { return stale_; }
    // How many times the sends were recomputed since the page was made.
    int recompute_count() const { return recomputes_; }

    // One run of the timer: meters, their requests, and the sends when stale.
    void tick();

private:
    void build_cells(QWidget* grid_box);
    void show_title();
    void bind_meters();
    void show_names();
    void recompute();
    void show_sends(int index);
    void open_source(int index);
    void close();

    strip_tag bus_{kind_output, 0};
    std::array<chinfo_strip*, bus_source_count> cells_{};
    overlay_head head_{};
    // The cells' meters, run by this page's one 50 ms timer: they show at
    // 50 ms here, not on the shared 20 ms display.
    meter_set meters_;
    QTimer timer_;
    bool stale_ = false;
    int recomputes_ = 0;
};

using chinfo_page = page_of<chinfo_view>;

// Sets the overlay's bus (kind_output or kind_effect, number n) and shows it
// in `sw` over the host page. Called by the host page's "输入" button and when
// a channel page returns to that bus.
void chinfo_show_bus(overlay_switcher& sw, int kind, int n);

} // namespace vk
