/*
 * Covers the surface with a dark sheet and a centred message that stays in front of the toast. The
 * first show builds the cover and label and remembers them; later shows change the text and raise
 * the cover again.
 */
#include "ui/identity_message.h"

#include <QEvent>
#include <QPointer>

#include "ui/fonts.h"
#include "ui/obj_helpers.h"
#include "ui/toast.h"
#include "ui/ui_surface.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

// 204 of 255 is 80 percent, so the page still shows faintly through the black.
constexpr uint8_t cover_opa = 204;
constexpr int label_pad = 32;
constexpr int label_radius = 8;
constexpr uint16_t label_border_color = 0x630C;

// Keeps the cover above the toast, which raises itself when it shows.
class stay_in_front : public QObject {
public:
    // Being a child of the cover, the filter is destroyed with it, so the plain pointer does not
    // outlive its widget.
    explicit stay_in_front(QWidget* cover) : QObject(cover), cover_(cover) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Raising the cover sends the order change to the cover, not to the watched toast, so this
        // does not loop.
        if (event->type() == QEvent::ZOrderChange || event->type() == QEvent::Show) cover_->raise();
        return false;
    }

private:
    QWidget* cover_;
};

// Both pointers turn null when the surface takes its children with it, and the next show builds
// anew.
struct identity_state {
    QPointer<QWidget> cover;
    QPointer<QLabel> label;
};

identity_state& state() {
    static identity_state s;
    return s;
}

void build(QWidget* surface) {
    auto* cover = new QWidget(surface);
    obj_set_ignore_layout(cover);
    obj_set_box(cover, size_pct(100), size_pct(100), 0, cover_opa, 0x0000, 0, 0);
    obj_set_flex(cover, flex_flow::column, flex_align::center, flex_align::center,
                 flex_align::center, 0);
    auto* label = new QLabel(cover);
    // Plain text keeps Qt from reading markup into a message that contains angle brackets.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font_24());
    set_text_color(label, 0xFFFF);
    obj_set_box(label, size_content, size_content, label_pad, 255, 0x0000, label_radius, 1);
    obj_set_border_color(label, label_border_color);
    // This makes the toast container if there is none yet, so the filter is in place before a
    // first toast shows.
    if (toast_layer* toast = toast_layer_get()) toast->installEventFilter(new stay_in_front(cover));
    state().cover = cover;
    state().label = label;
}

} // namespace

void identity_message_show(const char* text) {
    if (state().cover == nullptr) {
        QWidget* surface = ui_surface();
        if (surface == nullptr) return;
        build(surface);
    }
    state().label->setText(QString::fromUtf8(text));
    state().label->adjustSize();
    state().cover->show();
    state().cover->raise();
}

QWidget* identity_message() {
    return state().cover;
}

QLabel* identity_message_label() {
    return state().label;
}

} // namespace vk
