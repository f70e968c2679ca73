/*
 * Builds the shared look of overlay pages from plain widgets. overlay_panel_build comes first; its
 * panel is then the parent for either a lone close button or a whole head row with title and
 * caption. Qt parentage owns everything made here, so the returned pointers are for wiring and
 * must not outlive the panel. The builders connect no click handler: the caller does that on the
 * returned button.
 */
#include "ui/kit/overlay_panel.h"

#include <QEvent>

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/fonts.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/theme.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/shadow_behind.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int shadow_width = 20;
constexpr int close_side = 48;
constexpr int close_font_px = 48;
constexpr int caption_font_px = 20;
constexpr uint16_t close_color = 0xC618;

// Keeps the shadow's shape on the panel's rounded box.
class shadow_fit : public QObject {
public:
    // Being a child of the panel, the filter is destroyed with it and needs no owner elsewhere.
    shadow_fit(QWidget* panel, shadow_behind* shadow, int radius)
        : QObject(panel), panel_(panel), shadow_(shadow), radius_(radius) {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == panel_ && e->type() == QEvent::Resize)
            shadow_->set_shape(QRectF(panel_->rect()), radius_);
        // False lets the event go on to the panel, which still has to handle its own resize.
        return false;
    }

private:
    QWidget* panel_;
    shadow_behind* shadow_;
    int radius_;
};

} // namespace

QWidget* overlay_panel_build(QWidget* page, int pad, int radius) {
    auto* panel = new QWidget(page);
    box(panel).pad(pad).bg(theme::black).radius(radius);
    auto* shadow = new shadow_behind(panel, {color565(theme::green), shadow_width, 0});
    shadow->set_on(true);
    // The shape is set by resize events alone, so the shadow takes its outline from the panel's
    // first one, not from this call.
    new shadow_fit(panel, shadow, radius);
    return panel;
}

namespace {

label_button* close_button(QWidget* parent) {
    auto* close = new label_button(parent);
    close->set_text(QStringLiteral("\u00D7"));
    close->label()->setFont(font_get(close_font_px));
    close->set_colors(theme::black, theme::red, theme::black);
    close->set_border(2, theme::channel_control_border);
    // Half of the 48 px side gives a radius of 24, which turns the square button into a circle.
    close->set_radius(close_side / 2);
    set_text_color(close, close_color);
    close->setFixedSize(close_side, close_side);
    return close;
}

QLabel* head_label(QWidget* parent, const QFont& font, uint16_t color) {
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    set_text_color(label, color);
    return label;
}

} // namespace

label_button* overlay_close_button(QWidget* panel, int inset) {
    label_button* close = close_button(panel);
    // Without this a layout on the panel would place the button itself and undo the move below.
    obj_set_ignore_layout(close);
    close->move(inset, inset);
    return close;
}

// The title spans the whole row and the button floats over its left end, so
// the title stays centred over the panel.
overlay_head overlay_head_build(QWidget* panel) {
    auto* row = new QWidget(panel);
    box(row).size(pct(100), close_side).row(0, flex_align::center, flex_align::center);
    overlay_head head{row, nullptr, nullptr, nullptr};
    // The title is made before the button because Qt stacks later siblings higher: the button has
    // to lie on top to be seen and clicked where the two overlap.
    head.title = head_label(row, font_24(), theme::white);
    box(head.title).size(grow(), pct(100));
    head.close = close_button(row);
    obj_set_ignore_layout(head.close);
    head.close->move(0, 0);
    head.caption = head_label(panel, font_get(caption_font_px), theme::caption);
    box(head.caption).size(pct(100), content);
    // The caption starts without text, so it stays hidden until overlay_head_caption gives it
    // some.
    obj_set_hidden(head.caption, true);
    return head;
}

void overlay_head_caption(const overlay_head& head, const QString& text) {
    head.caption->setText(text);
    obj_set_hidden(head.caption, text.isEmpty());
}

} // namespace vk
