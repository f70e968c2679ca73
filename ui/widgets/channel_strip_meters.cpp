// The channel strip's meters: one, two or four beside the fader, spanning
// exactly the knob's travel.
#include <cstdlib>

#include "ui/base/box.h"
#include "ui/base/theme.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/level_meter.h"

namespace vk {

namespace {

struct meter_layout_def {
    int count;
    int holder_pct;
    int side_pad;
};

constexpr meter_layout_def layouts[] = {{1, 16, 4}, {2, 16, 0}, {4, 24, 0}};

// x of meter i of `count` meters of width w: one fills the holder, two stand
// 4 apart, four stand in two pairs (2 within a pair, 4 between pairs).
int meter_x(int i, int count, int w) {
    if (count == 2) return i * (w + 4);
    if (count == 4) {
        constexpr int offsets[] = {0, 2, 6, 8};
        return i * w + offsets[i];
    }
    return 0;
}

int meter_width(int count, int holder_width) {
    if (count == 2) return (holder_width - 4) / 2;
    if (count == 4) return (holder_width - 8) / 4;
    return holder_width;
}

} // namespace

level_meter* channel_strip::make_meter() {
    auto* m = new level_meter(holder_);
    m->set_range(0, 100);
    m->set_value(std::rand() % 101); // alive until the page sets it
    m->show();
    return m;
}

void channel_strip::sync_meter_count(int count) {
    for (int i = 0; i < max_meters; ++i) {
        if (i < count && meters_[i] == nullptr) meters_[i] = make_meter();
        if (i >= count && meters_[i] != nullptr) {
            delete meters_[i];
            meters_[i] = nullptr;
        }
    }
}

void channel_strip::set_meter_layout(int layout) {
    if (layout < 0 || layout > 2) return;
    const meter_layout_def& def = layouts[layout];
    meter_layout_ = layout;
    box(holder_)
        .width(pct(def.holder_pct))
        .height(pct(100))
        .pad(0)
        .bg(theme::black, 0)
        .radius(0)
        .border(0);
    holder_->setContentsMargins(def.side_pad, 0, def.side_pad, 0);
    sync_meter_count(def.count);
    place_meters();
}

void channel_strip::place_meters() {
    const int count = layouts[meter_layout_].count;
    const QRect content = holder_->contentsRect();
    const int top = fader_->travel_top();
    const int bottom = fader_->travel_bottom();
    // Fader and holder share the row; y is taken over in the holder's frame.
    const int y = fader_->y() - holder_->y() + top - 1;
    const int w = meter_width(count, content.width());
    for (int i = 0; i < count; ++i) {
        if (meters_[i] == nullptr) continue;
        meters_[i]->setGeometry(content.left() + meter_x(i, count, w), y, std::max(0, w),
                                std::max(0, bottom - top + 2));
    }
}

level_meter* channel_strip::meter_widget(int index) const {
    return index >= 0 && index < max_meters ? meters_[index] : nullptr;
}

std::vector<level_meter*> channel_strip::meter_widgets(int count) const {
    std::vector<level_meter*> out;
    for (int i = 0; i < count && i < max_meters && meters_[i] != nullptr; ++i)
        out.push_back(meters_[i]);
    return out;
}

void channel_strip::set_meter_range(int index, int min, int max) {
    for (int i = 0; i < max_meters; ++i)
        if ((index == all_meters || index == i) && meters_[i] != nullptr)
            meters_[i]->set_range(min, max);
}

void channel_strip::set_meter(int index, int value) {
    for (int i = 0; i < max_meters; ++i)
        if ((index == all_meters || index == i) && meters_[i] != nullptr)
            meters_[i]->set_value(value);
}

int channel_strip::meter(int index) const {
    const level_meter* m = meter_widget(index);
    return m != nullptr ? m->value() : 0;
}

} // namespace vk
