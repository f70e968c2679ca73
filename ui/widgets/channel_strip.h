// The channel strip: dB readout, ENTER, MUTE, SOLO and +48V buttons, pan
// slider, the fader with up to four meters beside it, and the channel name.
// It reports user actions with its event_happened signal and is driven by
// setters that never report; the pages map both to parameters.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "ui/widgets/name_box.h"

namespace vk {

class channel_model;
class fader;
class label_button;
class level_meter;
class pan_slider;
class routing_selector;

// What event_happened reports, in the order of the buttons.
enum strip_event : int {
    strip_event_enter = 1,
    strip_event_mute = 2,    // the checked state has toggled already
    strip_event_solo = 3,    // likewise
    strip_event_phantom = 4, // likewise
    strip_event_name = 5,
    strip_event_pan = 6,   // after the pan label shows the new value
    strip_event_fader = 7, // before the readout shows the new value
};

class channel_strip : public QWidget {
    Q_OBJECT

public:
    static constexpr int max_meters = 4;
    static constexpr int all_meters = -1;

    explicit channel_strip(QWidget* parent = nullptr);

    void set_tag(int32_t tag) { tag_ = tag; }
    int32_t tag() const { return tag_; }

    void set_fader(int tenths_db);
    void set_pan(int value);
    int pan() const;
    void set_mute(bool on);
    void set_solo(bool on);
    void set_phantom(bool on);
    bool mute_on() const;
    bool solo_on() const;
    bool phantom_on() const;

    void hide_solo();
    void hide_phantom();
    void show_phantom();
    void hide_pan();

    void set_corner_text(const QString& text);
    void set_name(const QString& text);

    // 0: one meter, 1: two meters, 2: four meters (two pairs).
    void set_meter_layout(int layout);
    int meter_layout() const { return meter_layout_; }
    // Index 0 ... 3 or all_meters; missing meters are skipped.
    void set_meter_range(int index, int min, int max);
    void set_meter(int index, int value);
    // 0 for a missing meter or an index outside 0 ... 3.
    int meter(int index) const;

    // The routing selector over the +48V and pan area, created on first use.
    void show_routing(const channel_model& channels);
    void set_routing(uint32_t low, uint32_t high);
    // A caption over the +48V position, created on first use.
    void show_badge();
    void set_badge(const QString& text);

    // The parts, for pages that style them and for tests.
    QLabel* readout() const { return readout_; }
    label_button* enter_button() const { return enter_; }
    label_button* mute_button() const { return mute_; }
    label_button* solo_button() const { return solo_; }
    label_button* phantom_button() const { return phantom_; }
    QLabel* pan_label() const { return pan_label_; }
    pan_slider* pan_control() const { return pan_; }
    QLabel* corner_label() const { return corner_; }
    fader* fader_control() const { return fader_; }
    QWidget* meter_holder() const { return holder_; }
    level_meter* meter_widget(int index) const;
    // Meters 0 ... count - 1, as far as the layout has them.
    std::vector<level_meter*> meter_widgets(int count) const;
    QLabel* name_label() const { return name_; }
    routing_selector* routing() const { return routing_; }
    QLabel* badge() const { return badge_; }

signals:
    // A user action on the strip (a strip_event).
    void event_happened(channel_strip* strip, int event);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build_header();
    void build_buttons();
    void build_pan();
    void build_fader_area();
    void build_name();
    label_button* make_toggle(const char* caption, int event);
    void report(int event);
    void on_fader_moved();
    void on_pan_moved(int value);
    void update_readout();
    void update_pan_label();

    // Meters (channel_strip_meters.cpp).
    void sync_meter_count(int count);
    void place_meters();
    level_meter* make_meter();

    // Overlays (channel_strip_overlays.cpp).
    void place_overlays();
    void place_overlays_later();
    QRect routing_area(QRect area) const;
    void fit_fader_below_corner();

    int32_t tag_ = 0;

    QLabel* readout_ = nullptr;
    label_button* enter_ = nullptr;
    label_button* mute_ = nullptr;
    label_button* solo_ = nullptr;
    label_button* phantom_ = nullptr;
    QLabel* pan_label_ = nullptr;
    pan_slider* pan_ = nullptr;
    QWidget* fader_area_ = nullptr;
    QLabel* corner_ = nullptr;
    QWidget* fader_row_ = nullptr;
    fader* fader_ = nullptr;
    QWidget* holder_ = nullptr;
    std::array<level_meter*, max_meters> meters_{};
    int meter_layout_ = 0;
    name_box* name_ = nullptr;
    routing_selector* routing_ = nullptr;
    QLabel* badge_ = nullptr;
    bool overlays_pending_ = false;
};

// Readout text of a fader value: "%.1fdB", "-∞" below -119.9 dB.
QString strip_readout_text(int tenths_db);
// Pan label text: "L n%", "L = R", "R n%".
QString strip_pan_text(int value);

} // namespace vk
