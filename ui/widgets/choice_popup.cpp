/*
 * Builds the whole widget tree in the constructor; afterwards only texts, the checked entry and
 * visibility change. A button's position in entries_ is the index callers use, while group_ holds
 * the checked state, so check() and checked() translate between index and pointer. The cancel
 * button and the backdrop end in close(), and confirm() alone also runs the stored callback.
 * Nothing here resets the checked entry on open or close, so a caller wanting a fresh start calls
 * check() first.
 */
#include "ui/widgets/choice_popup.h"

#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/theme.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int panel_gap = 16;
constexpr int grid_gap = 8;
constexpr int entry_radius = 4;
constexpr int text_px = 20;

label_button* popup_button(QWidget* row) {
    auto* b = new label_button(row);
    b->set_colors(palette::blue_grey, palette::orange, palette::blue_grey);
    b->set_radius(entry_radius);
    b->setFont(font_get(text_px));
    set_text_color(b, theme::white);
    box(b).size(pct(choice_popup::button_share), choice_popup::entry_height);
    return b;
}

} // namespace

choice_popup::choice_popup(QWidget* surface) : cover(surface, theme::black, backdrop_opa) {
    box(this).column(0, flex_align::center, flex_align::center);
    panel_ = new QWidget(this);
    box(panel_)
        .size(pct(panel_share), content)
        .pad(panel_pad)
        .bg(theme::black)
        .radius(panel_radius)
        .column(panel_gap);
    set_glow(panel_, glow_color, panel_radius);
    title_ = new QLabel(panel_);
    title_->setFont(font_24());
    title_->setAlignment(Qt::AlignCenter);
    box(title_).size(pct(100), content);
    set_text_color(title_, theme::white);
    build_grid();
    build_buttons();
    set_on_click([this] { close(); });
}

void choice_popup::build_grid() {
    QWidget* row = nullptr;
    for (int i = 0; i < entry_count; ++i) {
        // Entries 0, 4, 8 and 12 start a row, so entry 6 lands in the second row, third column; i
        // = 0 makes the first row before it is used.
        if (i % columns == 0) {
            row = new QWidget(panel_);
            box(row).size(pct(100), entry_height).row(grid_gap);
        }
        auto* e = new label_button(row);
        e->setCheckable(true);
        e->set_colors(theme::panel, theme::panel, palette::blue);
        e->set_radius(entry_radius);
        e->setFont(font_get(text_px));
        set_text_color(e, theme::white);
        box(e).size(grow(), pct(100));
        group_.add(e);
        entries_[static_cast<size_t>(i)] = e;
    }
}

void choice_popup::build_buttons() {
    auto* line = new QWidget(panel_);
    box(line).size(pct(100), 1).bg(palette::grey);
    auto* row = new QWidget(panel_);
    box(row).size(pct(100), entry_height).row(0, flex_align::space_evenly);
    const decision_buttons d =
        decision_buttons_add(row, [](QWidget* r, bool) { return popup_button(r); });
    cancel_ = d.cancel;
    confirm_ = d.action;
    QObject::connect(cancel_, &label_button::clicked, this, [this] { close(); });
    QObject::connect(confirm_, &label_button::clicked, this, [this] { confirm(); });
}

void choice_popup::set_texts(const QStringList& entries, const QString& cancel,
                             const QString& confirm) {
    // With 5 texts, entries 5 to 15 are blanked but keep their place, which also clears texts left
    // by a longer earlier list.
    for (int i = 0; i < entry_count; ++i)
        entries_[static_cast<size_t>(i)]->set_text(i < entries.size() ? entries[i] : QString());
    cancel_->set_text(cancel);
    confirm_->set_text(confirm);
}

void choice_popup::check(int index) {
    group_.select(index >= 0 && index < entry_count ? entries_[static_cast<size_t>(index)]
                                                    : nullptr);
}

int choice_popup::checked() const {
    for (int i = 0; i < entry_count; ++i)
        if (group_.checked() == entries_[static_cast<size_t>(i)]) return i;
    return none;
}

void choice_popup::confirm() {
    // Read first and reported last: the callback finds the popup hidden, and may open it again
    // without close() hiding it afterwards.
    const int index = checked();
    close();
    if (on_confirm_) on_confirm_(index);
}

} // namespace vk
