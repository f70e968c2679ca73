/*
 * Builds the strip from top to bottom and keeps its texts, meters and overlays in step with the
 * controls. A user action travels from the child widget through a click or value_changed handler
 * to report, which emits event_happened. Setters go the other way: they write to the child and
 * refresh the matching text themselves. The child widgets hold the fader, pan and button states,
 * so the getters read them back from there. Meters and overlays are positioned by hand, so
 * eventFilter and event recompute their places when the parts around them may have moved.
 */
#include "ui/widgets/channel_strip.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

#include "ui/base/box.h"
#include "ui/base/click.h"
#include "ui/base/fonts.h"
#include "ui/base/palette.h"
#include "ui/base/theme.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/name_box.h"
#include "ui/widgets/pan_slider.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr uint16_t readout_bg = 0x422A;
constexpr uint16_t readout_border = 0x1BD0;
constexpr uint16_t enter_bg = 0x738E;
constexpr uint16_t name_bg = 0x7458;
// The strip's padding includes the width of a border it never paints.
constexpr int strip_pad = 8 + 1;
constexpr int strip_gap = 8;
constexpr int strip_width = 100;
// Padding on the fader's four sides; the top one is only a minimum, which fit_fader_below_corner
// raises for a taller corner label.
constexpr int fader_pad = 16;
constexpr int corner_gap = 2; // between the corner label and the knob at +10 dB

QLabel* make_label(QWidget* parent, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// The limit is strict: -1199 still gives "-119.9dB", while -1200 gives the infinity sign. Dividing
// by 10.0 keeps the decimal, so 55 gives "5.5dB".
QString strip_readout_text(int tenths_db) {
    if (tenths_db < -1199) return QStringLiteral("-\u221E");
    return QString::asprintf("%.1fdB", tenths_db / 10.0);
}

// The letter carries the side, so the sign is dropped: -30 gives "L 30%".
QString strip_pan_text(int value) {
    if (value < 0) return QString::asprintf("L %d%%", -value);
    if (value > 0) return QString::asprintf("R %d%%", value);
    return QStringLiteral("L = R");
}

channel_strip::channel_strip(QWidget* parent) : QWidget(parent) {
    box(this)
        .width(strip_width)
        .height(pct(100))
        .pad(strip_pad)
        .bg(theme::white)
        .column(strip_gap, flex_align::start, flex_align::center);
    set_text_color(this, palette::grey_darken_4);
    build_header();
    build_buttons();
    build_pan();
    build_fader_area();
    build_name();
    // Reads the fader and writes the readout, so it has to wait until build_header and
    // build_fader_area have run.
    update_readout();
    // fader_row_ was created after the corner label in the same parent and would otherwise cover
    // it.
    corner_->raise();
}

void channel_strip::build_header() {
    readout_ = make_label(this, "");
    box(readout_).width(pct(100)).height(content).pad(8).bg(readout_bg).border(1, readout_border);
    set_text_color(readout_, theme::yellow);
}

// Shared by the three buttons with an on/off state. The handler captures the event code by value,
// because it runs long after this call has returned.
label_button* channel_strip::make_toggle(const char* caption, int event) {
    auto* button = new label_button(this);
    button->set_text(QString::fromUtf8(caption));
    box(button).width(pct(90)).height(content).pad(8).bg(theme::black, 0).radius(4).border(0);
    button->set_colors(theme::toggle, theme::red, theme::red);
    button->set_border(1, theme::black);
    button->setCheckable(true);
    set_text_color(button, theme::white);
    on_click(button, [this, event] { report(event); });
    return button;
}

void channel_strip::build_buttons() {
    // Not made by make_toggle, since this button is not checkable: it reports a click and keeps no
    // state.
    enter_ = new label_button(this);
    enter_->set_text(QStringLiteral("进入"));
    box(enter_).width(pct(90)).height(content).pad(8).bg(theme::black, 0).radius(4).border(0);
    enter_->set_colors(enter_bg, palette::light_blue, enter_bg);
    set_text_color(enter_, theme::white);
    on_click(enter_, [this] { report(strip_event_enter); });
    mute_ = make_toggle("静音", strip_event_mute);
    solo_ = make_toggle("监听", strip_event_solo);
    phantom_ = make_toggle("+48V", strip_event_phantom);
}

void channel_strip::build_pan() {
    // The same text that strip_pan_text gives for 0; it stays until the slider moves or set_pan is
    // called.
    pan_label_ = make_label(this, "L = R");
    pan_ = new pan_slider(this);
    box(pan_).width(pct(90)).height(content);
    pan_->set_range(-100, 100);
    QObject::connect(pan_, &pan_slider::value_changed, this,
                     [this](int value) { on_pan_moved(value); });
}

// The order matters: fit_fader_below_corner needs both the label and the fader, and the meters
// need holder_ as their parent.
void channel_strip::build_fader_area() {
    fader_area_ = new QWidget(this);
    box(fader_area_).width(pct(100)).height(grow(1));
    corner_ = make_label(fader_area_, "CH");
    corner_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box(corner_).width(pct(100)).height(content);
    set_text_color(corner_, theme::white);
    fader_row_ = new QWidget(fader_area_);
    box(fader_row_).size(pct(100), pct(100)).row(4, flex_align::start, flex_align::center);
    fader_ = new fader(fader_row_);
    box(fader_)
        .width(grow(1))
        .height(pct(100))
        .pad(fader_pad)
        .bg(theme::black, 0)
        .radius(0)
        .border(0);
    set_text_color(fader_, theme::white);
    fit_fader_below_corner();
    QObject::connect(fader_, &fader::value_changed, this, [this](int) { on_fader_moved(); });
    fader_->installEventFilter(this);
    holder_ = new QWidget(fader_row_);
    box(holder_).size(pct(16), pct(100));
    holder_->installEventFilter(this);
    // set_meter_range skips meters that don't exist, so the first one is created before its range
    // is set. set_meter_layout(0) then keeps that meter, sizes the holder and places it.
    sync_meter_count(1);
    set_meter_range(0, 0, 100);
    set_meter_layout(0);
}

void channel_strip::build_name() {
    name_ = new name_box(this, font_20(), font_16());
    name_->set_name(QStringLiteral("CH"));
    box(name_).width(pct(100)).height(content).pad(8).bg(name_bg);
    on_click(name_, [this] { report(strip_event_name); });
}

// The strip passes itself along, so one slot can serve several strips and tell them apart.
void channel_strip::report(int event) {
    emit event_happened(this, event);
}

// The readout is taken from the fader after the signal, so if a directly connected slot changes
// the value, the changed value is the one shown.
void channel_strip::on_fader_moved() {
    report(strip_event_fader);
    update_readout();
}

// The argument is unused because the label is read from the slider. The label changes before the
// signal, the reverse of the fader's order, so slots already see the new text.
void channel_strip::on_pan_moved(int) {
    update_pan_label();
    report(strip_event_pan);
}

void channel_strip::update_readout() {
    readout_->setText(strip_readout_text(fader_->value()));
}

void channel_strip::update_pan_label() {
    pan_label_->setText(strip_pan_text(pan_->value()));
}

// Reads the value back from the fader, so the readout shows what the fader holds rather than the
// argument.
void channel_strip::set_fader(int tenths_db) {
    fader_->set_value(tenths_db);
    update_readout();
}

void channel_strip::set_pan(int value) {
    pan_->set_value(value);
    update_pan_label();
}

int channel_strip::pan() const {
    return pan_->value();
}

void channel_strip::set_mute(bool on) {
    mute_->setChecked(on);
}
void channel_strip::set_solo(bool on) {
    solo_->setChecked(on);
}
void channel_strip::set_phantom(bool on) {
    phantom_->setChecked(on);
}
bool channel_strip::mute_on() const {
    return mute_->isChecked();
}
bool channel_strip::solo_on() const {
    return solo_->isChecked();
}
bool channel_strip::phantom_on() const {
    return phantom_->isChecked();
}

// Transparency also marks the place as free: routing_area tests it and may let the routing
// selector grow up over this button.
void channel_strip::hide_solo() {
    set_transparent(solo_, true);
}
// The button's geometry is still used while it is transparent: place_overlays takes its top-left
// corner for the badge and the selector.
void channel_strip::hide_phantom() {
    set_transparent(phantom_, true);
}
void channel_strip::show_phantom() {
    set_transparent(phantom_, false);
}
void channel_strip::hide_pan() {
    set_transparent(pan_label_, true);
    set_transparent(pan_, true);
}

void channel_strip::set_corner_text(const QString& text) {
    corner_->setText(text);
    fit_fader_below_corner();
}

// The corner label sits over the top of the fader: the travel starts below
// it, so the knob at +10 dB never touches the text, in any script.
void channel_strip::fit_fader_below_corner() {
    const QFontMetrics fm(corner_->font());
    const int text_h =
        std::max(corner_->sizeHint().height(), fm.boundingRect(corner_->text()).height());
    // With a text 19 high the margin becomes 19 + 2 = 21; with one 12 high, 14 is less than
    // fader_pad and the margin stays 16.
    const int top = std::max(fader_pad, text_h + corner_gap);
    const QMargins m = fader_->contentsMargins();
    if (m.top() != top) fader_->setContentsMargins(m.left(), top, m.right(), m.bottom());
}

void channel_strip::set_name(const QString& text) {
    name_->set_name(text);
    a11y_set_context(this, text);
}

// Meter positions are computed from both the fader and the holder, so a change of either one
// places them again. The base class result is returned, so the watched widget still gets its
// event.
bool channel_strip::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if ((type == QEvent::Resize || type == QEvent::Move) &&
        (watched == fader_ || watched == holder_))
        place_meters();
    return QWidget::eventFilter(watched, e);
}

// The overlays follow the hidden +48V button and pan slider, which get no
// move or resize events of their own while hidden: they are placed whenever
// the strip's layout may have moved them.
bool channel_strip::event(QEvent* e) {
    const bool handled = QWidget::event(e);
    switch (e->type()) {
    case QEvent::LayoutRequest:
    case QEvent::Resize:
    case QEvent::Show:
        // Placed at once with the geometry as it stands, then again from the event loop, because
        // the layout may still move the button and slider after this event. Requests made while
        // one is pending are merged into it.
        place_overlays();
        place_overlays_later();
        break;
    default:
        break;
    }
    return handled;
}

} // namespace vk
