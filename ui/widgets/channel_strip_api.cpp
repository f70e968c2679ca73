// The channel strip's operations as free functions, the way pages call them.
#include "ui/widgets/channel_strip.h"

namespace vk {

channel_strip* channel_strip_create(QWidget* parent) {
    return new channel_strip(parent);
}

void channel_strip_set_handler(channel_strip* strip, channel_strip_handler fn, void* user_data) {
    strip->set_handler(std::move(fn), user_data);
}

void* channel_strip_user_data(const channel_strip* strip) {
    return strip->user_data();
}

void channel_strip_set_tag(channel_strip* strip, int32_t value) {
    strip->set_tag(value);
}

void channel_strip_set_fader(channel_strip* strip, int tenths_db) {
    strip->set_fader(tenths_db);
}

void channel_strip_set_pan(channel_strip* strip, int value) {
    strip->set_pan(value);
}

int channel_strip_pan(const channel_strip* strip) {
    return strip->pan();
}

void channel_strip_set_mute(channel_strip* strip, bool on) {
    strip->set_mute(on);
}

void channel_strip_set_solo(channel_strip* strip, bool on) {
    strip->set_solo(on);
}

void channel_strip_set_phantom(channel_strip* strip, bool on) {
    strip->set_phantom(on);
}

bool channel_strip_mute_on(const channel_strip* strip) {
    return strip->mute_on();
}

bool channel_strip_solo_on(const channel_strip* strip) {
    return strip->solo_on();
}

bool channel_strip_phantom_on(const channel_strip* strip) {
    return strip->phantom_on();
}

void channel_strip_hide_solo(channel_strip* strip) {
    strip->hide_solo();
}

void channel_strip_hide_phantom(channel_strip* strip) {
    strip->hide_phantom();
}

void channel_strip_show_phantom(channel_strip* strip) {
    strip->show_phantom();
}

void channel_strip_hide_pan(channel_strip* strip) {
    strip->hide_pan();
}

void channel_strip_set_corner_text(channel_strip* strip, const QString& text) {
    strip->set_corner_text(text);
}

void channel_strip_set_name(channel_strip* strip, const QString& text) {
    strip->set_name(text);
}

void channel_strip_set_meter_layout(channel_strip* strip, int layout) {
    strip->set_meter_layout(layout);
}

void channel_strip_set_meter_range(channel_strip* strip, int index, int min, int max) {
    strip->set_meter_range(index, min, max);
}

void channel_strip_set_meter(channel_strip* strip, int index, int value) {
    strip->set_meter(index, value);
}

int channel_strip_meter(const channel_strip* strip, int index) {
    return strip->meter(index);
}

void channel_strip_show_routing(channel_strip* strip, const channel_model& channels) {
    strip->show_routing(channels);
}

void channel_strip_set_routing(channel_strip* strip, uint32_t low, uint32_t high) {
    strip->set_routing(low, high);
}

void channel_strip_show_badge(channel_strip* strip) {
    strip->show_badge();
}

void channel_strip_set_badge(channel_strip* strip, const QString& text) {
    strip->set_badge(text);
}

} // namespace vk
