// The channel info strip: a small display-only strip of the channel overview
// grid with the channel id, a "P" badge, an off tag, the level in dB,
// fader-position bars, two meters and the name.
#pragma once

#include <QLabel>
#include <QWidget>
#include <cstdint>

namespace vk {

class level_meter;
class name_box;
class value_bar;

class chinfo_strip : public QWidget {
public:
    static constexpr uint16_t background = 0x9556;

    // 100 x 140.
    explicit chinfo_strip(QWidget* parent = nullptr);

    void set_id(const QString& text);
    void set_name(const QString& text);
    // The "P" badge box; the page shows or hides it.
    QWidget* badge() const { return badge_; }

    // Shows a level in dB (type-14 display text and position). The second
    // label and bar are touched only once set_stereo created them.
    void set_level(bool second, double level_db);
    // Marks a level switched off with `tag` ("OFF"): its dB text and bar show
    // dimmed, still readable, and the tag shows beside the "P" badge while a
    // shown level is off. An empty tag marks the level on.
    void set_off(bool second, const QString& tag);
    bool level_off(bool second) const { return off_[second ? 1 : 0]; }
    QLabel* off_label() const { return off_tag_; }
    // On: shows the second dB label and bar (created on first use); off:
    // hides them.
    void set_stereo(bool on);
    // Feeds an 8-bit meter reading through the ballistics.
    void set_meter(bool second, uint8_t meter_byte);
    void show_second_meter(bool on);

    QLabel* id_label() const { return id_; }
    // The whole name (text()); it shows cut to the strip's width.
    QLabel* name_label() const;
    QLabel* db_label(bool second) const { return second ? db2_ : db_; }
    value_bar* bar(bool second) const { return second ? bar2_ : bar_; }
    level_meter* meter(bool second) const { return second ? meter2_ : meter1_; }

private:
    void build_body();
    void build_info_column(QWidget* body);
    QLabel* make_db_label();
    value_bar* make_bar(QWidget* parent);
    level_meter* make_meter(QWidget* parent);
    void build_tags(QWidget* parent);
    // The level's colours for its off state, and the tag's visibility.
    void show_off_state(bool second);

    QWidget* body_ = nullptr;
    QWidget* info_ = nullptr;
    QLabel* id_ = nullptr;
    QWidget* badge_ = nullptr;
    QLabel* off_tag_ = nullptr;
    bool off_[2] = {false, false};
    bool stereo_ = false;
    QLabel* db_ = nullptr;
    QLabel* db2_ = nullptr;
    value_bar* bar_ = nullptr;
    value_bar* bar2_ = nullptr;
    level_meter* meter1_ = nullptr;
    level_meter* meter2_ = nullptr;
    name_box* name_ = nullptr;
};

} // namespace vk
