#include "pages/mixer/mini_strip.h"

#include <QEvent>
#include <algorithm>

#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/theme.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/meter_layer.h"
#include "ui/widgets/name_box.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int strip_pad = 2;
constexpr int strip_gap = 2;
constexpr int meter_box_pct = 40;
constexpr int meter_width = 6;
constexpr int meter_height_pct = 80;
constexpr int meter_gap = 4;
constexpr int fader_pad = 4;
constexpr int scale_font_px = 12;
constexpr int readout_font_px = 14;
constexpr int badge_font_px = 12;
constexpr int name_pad = 2;
constexpr int badge_pad = 1;

QLabel* make_label(QWidget* parent, const QString& text, uint16_t color, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    set_text_color(label, color);
    return label;
}

} // namespace

mini_strip::mini_strip(strip_tag channel, strip_look look, int meters, meter_layer& layer,
                       QWidget* parent)
    : QWidget(parent), channel_(channel) {
    box(this)
        .size(grow(1), pct(100))
        .pad(strip_pad)
        .bg(background)
        .column(strip_gap, flex_align::start, flex_align::center);
    build_upper(look, meters, layer);
    name_ = new vk::name_box(this, font_22(), font_16());
    set_text_color(name_, theme::white);
    box(name_).size(pct(100), content).pad(name_pad).bg(strip_name_color(look));
    build_badges();
}

void mini_strip::build_upper(strip_look look, int meters, meter_layer& layer) {
    upper_ = new QWidget(this);
    box(upper_).size(pct(100), grow(1)).row(0, flex_align::start, flex_align::center);
    fader_ = new fader(upper_);
    box(fader_).size(grow(1), pct(100)).pad(fader_pad);
    fader_->setFont(font_get(scale_font_px));
    set_text_color(fader_, theme::white);
    fader_->set_knob_image(strip_knob_path(look, true));
    // Only the knob answers a press on the fader: a tap beside it must not
    // open the channel page as a tap on the strip does.
    fader_->set_keep_presses(true);
    meter_box_ = new QWidget(upper_);
    box(meter_box_)
        .size(pct(meter_box_pct), pct(100))
        .row(meter_gap, flex_align::center, flex_align::end);
    // Each meter's place in the box; the layer draws the meter there.
    for (int i = 0; i < meters; ++i) {
        auto* slot = new QWidget(meter_box_);
        box(slot).size(meter_width, pct(meter_height_pct));
        meters_.push_back(layer.add_meter(slot));
    }
    // Sized once for the widest level, so every level fits and the text
    // stays right-aligned in the corner.
    readout_ =
        make_label(upper_, QStringLiteral("-118.0\ndB"), readout_color, font_get(readout_font_px));
    readout_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    readout_->setFixedSize(readout_->sizeHint());
    obj_set_ignore_layout(readout_);
    upper_->installEventFilter(this);
}

void mini_strip::build_badges() {
    badge_row_ = new QWidget(this);
    obj_set_ignore_layout(badge_row_);
    box(badge_row_).row(2);
    badge_row_->setAttribute(Qt::WA_TransparentForMouseEvents);
    const char* texts[] = {"DCA1", "DCA2"};
    for (size_t g = 0; g < badges_.size(); ++g) {
        QLabel* b = make_label(badge_row_, QString::fromLatin1(texts[g]), theme::white,
                               font_get(badge_font_px));
        box(b).size(content, content).pad(badge_pad).bg(badge_color).radius(2);
        obj_set_hidden(b, true);
        badges_[g] = b;
    }
    keep_travel_below_badges();
}

// The badges sit in a band at the top: the fader's travel starts below it,
// so they never cover the knob at +10 dB.
void mini_strip::keep_travel_below_badges() {
    const int band = badges_[0]->sizeHint().height() + strip_gap;
    fader_->setContentsMargins(fader_pad, std::max(fader_pad, band), fader_pad, fader_pad);
}

void mini_strip::set_level(int tenths_db, const QString& text) {
    fader_->set_value(tenths_db);
    const QString shown = text + QStringLiteral("\ndB");
    if (readout_->text() != shown) readout_->setText(shown);
}

void mini_strip::set_name(const QString& text) {
    name_->set_name(text);
}

void mini_strip::set_badges(bool group0, bool group1) {
    obj_set_hidden(badges_[0], !group0);
    obj_set_hidden(badges_[1], !group1);
    place_floating();
}

bool mini_strip::eventFilter(QObject* watched, QEvent* e) {
    if (watched == upper_ && e->type() == QEvent::Resize) place_floating();
    return QWidget::eventFilter(watched, e);
}

// The readout sits in the upper area's top right corner; the badges at the
// strip's top left, both in front of the fader.
void mini_strip::place_floating() {
    readout_->move(upper_->width() - readout_->width(), 0);
    readout_->raise();
    badge_row_->adjustSize();
    badge_row_->move(strip_pad, strip_pad);
    badge_row_->raise();
}

} // namespace vk
