// The small strip of the overview: a fader with a small knob filling the
// upper area, the level readout in its top right corner, one thin meter per
// audio channel, the channel name in a box of the kind's colour, and the
// floating "DCA1" / "DCA2" badges of the groups the strip belongs to.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <vector>

#include "pages/mixer/kit/strip_tag.h"
#include "ui/widgets/name_box.h"
#include "ui/widgets/strip_look.h"

namespace vk {

class fader;
class level_meter;
class meter_layer;

class mini_strip : public QWidget {
public:
    static constexpr uint16_t background = 0x4AAD;
    static constexpr uint16_t readout_color = 0xFF80;
    static constexpr uint16_t badge_color = 0xF42C;

    // `meters`: one meter per audio channel (0 for none), drawn by `layer`
    // over their places in the strip.
    mini_strip(strip_tag channel, strip_look look, int meters, meter_layer& layer, QWidget* parent);

    strip_tag channel() const { return channel_; }
    fader* fader_control() const { return fader_; }
    QLabel* readout() const { return readout_; }
    QLabel* name_box() const { return name_; }
    QLabel* badge(int group) const { return badges_[static_cast<size_t>(group)]; }
    const std::vector<level_meter*>& meters() const { return meters_; }

    // The fader at `tenths_db` and the readout "`text`\ndB".
    void set_level(int tenths_db, const QString& text);
    // The name, fitted to the box (ui/widgets/name_box.h).
    void set_name(const QString& text);
    // Shows "DCA1" / "DCA2" for membership of group 0 / group 1.
    void set_badges(bool group0, bool group1);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build_upper(strip_look look, int meters, meter_layer& layer);
    void build_badges();
    void keep_travel_below_badges();
    void place_floating();

    strip_tag channel_;
    QWidget* upper_ = nullptr;
    fader* fader_ = nullptr;
    QWidget* meter_box_ = nullptr;
    std::vector<level_meter*> meters_;
    QLabel* readout_ = nullptr;
    vk::name_box* name_ = nullptr; // the accessor name_box() hides the class name
    QWidget* badge_row_ = nullptr;
    std::array<QLabel*, 2> badges_{};
};

} // namespace vk
