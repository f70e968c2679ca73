/*
 * Keeps a text value apart from what its label displays, so a secret shows as stars while value()
 * still returns the real text. A click leads to edit(), whose result goes to the owner's callback;
 * the field changes only when the owner then calls set_value().
 */
#include "ui/widgets/text_field.h"

#include <algorithm>

#include "ui/base/box.h"
#include "ui/base/click.h"
#include "ui/base/text_entry.h"
#include "ui/base/theme.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int field_pad = 4;
constexpr int field_radius = 6;
constexpr uint16_t disabled_bg = theme::grey;
constexpr char mask_char = '*';

// The bytes are overwritten first because clear() by itself need not erase them from the buffer.
void wipe(std::string& s) {
    std::fill(s.begin(), s.end(), '\0');
    s.clear();
}

} // namespace

text_field::text_field(QWidget* parent, kind k) : elided_label(parent), kind_(k) {
    box(this).size(grow(), content).pad(field_pad).bg(theme::white).radius(field_radius);
    set_text_color(this, palette::grey_darken_4);
    // Values come from the user and the mixer: shown as they are, never as markup.
    setTextFormat(Qt::PlainText);
    on_click(this, [this] {
        if (editable_) edit();
    });
}

text_field::~text_field() {
    wipe(value_);
}

void text_field::set_value(const std::string& text) {
    // Wiping comes before the assignment, which may take a new buffer and release the old one with
    // its text. `text` must therefore not be a reference to value() itself.
    if (secret()) wipe(value_);
    value_ = text;
    show_value();
}

void text_field::clear_value() {
    wipe(value_);
    show_value();
}

void text_field::show_value() {
    if (secret())
        setText(
            QString(static_cast<int>(QString::fromStdString(value_).toUcs4().size()), mask_char));
    else
        setText(QString::fromStdString(value_));
}

void text_field::set_editable(bool on) {
    editable_ = on;
    box(this).bg(on ? theme::white : disabled_bg);
}

// Does not look at editable_; only the click handler does.
void text_field::edit() {
    const auto done = [this](QWidget*, int, uint8_t, const char* text) {
        if (on_entered_) on_entered_(text);
    };
    if (secret())
        text_entry_open(done, nullptr, this, -1,
                        text_entry_outside_commits | text_entry_deliver_empty | text_entry_password,
                        "");
    else
        text_entry_open(done, nullptr, this, -1, text_entry_outside_commits, value_.c_str());
}

} // namespace vk
