/*
 * Shows one channel's id, tags, levels, meters and name, driven by setters. The `second` argument
 * picks the side of a stereo pair. The second level label and bar are created by the first
 * set_stereo(true), whereas the second meter exists from the start and is hidden. off_ and stereo_
 * are kept apart from the widgets, and show_off_state derives the colours and the shared off tag
 * from them.
 */
#include "ui/widgets/chinfo_strip.h"

#include <QVBoxLayout>
#include <algorithm>

#include "model/meter_slots.h"
#include "model/param_vocab.h"
#include "model/value_convert.h"
#include "model/value_step.h"
#include "model/value_text.h"
#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/theme.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/name_box.h"
#include "ui/widgets/value_bar.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr double level_min_db = -120.0;
constexpr double level_max_db = 10.0;
constexpr uint16_t badge_bg = 0xF800;
constexpr uint16_t off_tag_bg = 0x8410;
constexpr uint16_t off_tag_text = 0x0000;
constexpr uint16_t off_level_text = 0x8410;
constexpr uint16_t off_bar = 0x630C;
constexpr int tag_font_px = 12;
constexpr int tag_gap = 2;

} // namespace

chinfo_strip::chinfo_strip(QWidget* parent) : QWidget(parent) {
    box(this).size(100, 140).pad(2).bg(background).column(2, flex_align::start, flex_align::center);
    set_text_color(this, theme::white);
    build_body();
    // One height for every name; a long one wraps or is cut at its end.
    name_ = new name_box(this, font_20(), font_16());
    box(name_).width(pct(100));
    name_->set_name(QString());
}

// The row places its children in stacking order, so the order of creation here is the order from
// left to right: info column, bar, meters.
void chinfo_strip::build_body() {
    body_ = new QWidget(this);
    box(body_).width(pct(100)).height(grow(1)).pad(2).bg(theme::black).row(2);
    // Mouse events over the body go to the strip itself.
    body_->setAttribute(Qt::WA_TransparentForMouseEvents);
    build_info_column(body_);
    bar_ = make_bar(body_);
    meter1_ = make_meter(body_);
    meter2_ = make_meter(body_);
    obj_set_hidden(meter2_, true);
}

void chinfo_strip::build_info_column(QWidget* body) {
    info_ = new QWidget(body);
    box(info_).width(grow(1)).height(pct(100)).column(2);
    id_ = new QLabel(QStringLiteral("CH1"), info_);
    id_->setWordWrap(true);
    box(id_).width(pct(100)).height(content);
    build_tags(info_);
    auto* spacer = new QWidget(info_);
    box(spacer).width(pct(100)).height(grow(1));
    db_ = make_db_label();
}

// The "P" badge and the off tag side by side.
void chinfo_strip::build_tags(QWidget* parent) {
    auto* tags = new QWidget(parent);
    box(tags).size(pct(100), content).row(tag_gap);
    badge_ = new QWidget(tags);
    box(badge_).size(content, content).bg(badge_bg);
    badge_->setMinimumWidth(14);
    auto* p = new QLabel(QStringLiteral("P"), badge_);
    p->setFont(font_get(tag_font_px));
    p->setAlignment(Qt::AlignCenter);
    set_text_color(p, theme::white);
    auto* badge_layout = new QVBoxLayout(badge_);
    badge_layout->setContentsMargins(0, 0, 0, 0);
    badge_layout->addWidget(p);
    off_tag_ = new QLabel(tags);
    off_tag_->setFont(font_get(tag_font_px));
    off_tag_->setAlignment(Qt::AlignCenter);
    off_tag_->setContentsMargins(tag_gap, 0, tag_gap, 0);
    box(off_tag_).size(content, content).bg(off_tag_bg);
    set_text_color(off_tag_, off_tag_text);
    obj_set_hidden(off_tag_, true);
}

// Adds the label to info_, which must exist by then; a second label therefore lands below the
// first. The text is only a starting value until set_level is called.
QLabel* chinfo_strip::make_db_label() {
    auto* label = new QLabel(QStringLiteral("-119.9dB"), info_);
    label->setFont(font_16());
    return label;
}

value_bar* chinfo_strip::make_bar(QWidget* parent) {
    auto* bar = new value_bar(parent);
    box(bar).size(8, pct(100));
    return bar;
}

level_meter* chinfo_strip::make_meter(QWidget* parent) {
    auto* m = new level_meter(parent);
    box(m).size(8, pct(100));
    m->set_range(0, 120);
    m->set_value(20);
    return m;
}

void chinfo_strip::set_id(const QString& text) {
    id_->setText(text);
}

void chinfo_strip::set_name(const QString& text) {
    name_->set_name(text);
}

QLabel* chinfo_strip::name_label() const {
    return name_;
}

// If the side has no label or bar the level is dropped, not stored, so set_stereo(true) has to
// come before the second side's first level.
void chinfo_strip::set_level(bool second, double level_db) {
    QLabel* label = db_label(second);
    value_bar* b = bar(second);
    if (label == nullptr || b == nullptr) return;
    // Out-of-range levels are shown at the scale's ends.
    const double db = std::clamp(level_db, level_min_db, level_max_db);
    // Bar and text both come from the same raw value, so they agree after rounding. A level of 25
    // dB is clamped to 10 before the conversion.
    const auto raw = static_cast<uint16_t>(value_to_raw(vt_fader, db));
    b->set_value(value_percent(vt_fader, raw));
    label->setText(QString::fromStdString(value_text(vt_fader, raw)));
}

// An empty tag means the side is on. The tag's old text is then left alone, since the other side
// may still be off and showing it.
void chinfo_strip::set_off(bool second, const QString& tag) {
    off_[second ? 1 : 0] = !tag.isEmpty();
    if (!tag.isEmpty()) off_tag_->setText(tag);
    show_off_state(second);
}

void chinfo_strip::show_off_state(bool second) {
    const bool off = off_[second ? 1 : 0];
    if (QLabel* label = db_label(second))
        set_text_color(label, off ? off_level_text : theme::white);
    if (value_bar* b = bar(second))
        b->set_indicator_color(off ? off_bar : value_bar::default_indicator);
    // One tag serves both sides: it shows while either is off, but the second side counts only in
    // stereo.
    obj_set_hidden(off_tag_, !(off_[0] || (stereo_ && off_[1])));
}

// The second label and bar are made once and then only hidden or shown, so they keep their last
// level when the strip returns to stereo.
void chinfo_strip::set_stereo(bool on) {
    stereo_ = on;
    if (on && db2_ == nullptr) {
        db2_ = make_db_label();
        bar2_ = make_bar(body_);
        bar2_->stackUnder(meter1_); // the row lays children out in stacking order
        flex_update_child(bar2_);
    }
    // Runs before the early return because stereo_ decides whether off_[1] counts for the tag. It
    // also colours a newly made label and bar from an off state set earlier.
    show_off_state(true);
    if (db2_ == nullptr) return;
    obj_set_hidden(db2_, !on);
    obj_set_hidden(bar2_, !on);
}

// The byte is an index into the level table. The new value depends on the one now shown as well as
// on the step, so the result varies with earlier calls; the first starts from the 20 set in
// make_meter.
void chinfo_strip::set_meter(bool second, uint8_t meter_byte) {
    level_meter* m = meter(second);
    const int step = meter_level_table()[meter_byte];
    m->set_value(meter_ballistics(step, m->value()));
}

void chinfo_strip::show_second_meter(bool on) {
    obj_set_hidden(meter2_, !on);
}

} // namespace vk
