/*
 * Covers the surface with a dimmed layer and a centred text that nothing here takes down again.
 * The first identity_message_show builds the cover and its label and stores both in the shell
 * context; later calls only change the text and raise the cover. An event filter on the toast
 * layer keeps the cover above it.
 */
#include "ui/shell/identity_message.h"

#include <QEvent>

#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/input_gate.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/shell_context.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_surface.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr uint8_t cover_opa = 204;
constexpr int label_pad = 32;
constexpr int label_radius = 8;

// Keeps the cover above the toast, which raises itself when it shows.
class stay_in_front : public QObject {
public:
    // The cover is the parent, so the filter is deleted with it and does not outlive the pointer
    // it holds.
    explicit stay_in_front(QWidget* cover) : QObject(cover), cover_(cover) {}

protected:
    // Returning false lets the toast layer handle the event as usual; the filter only reacts to
    // it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ZOrderChange || event->type() == QEvent::Show) cover_->raise();
        return false;
    }

private:
    QWidget* cover_;
};

// The message of the current shell context, or null without one.
shell_context::labelled_cover* state() {
    shell_context* shell = shell_current();
    return shell != nullptr ? &shell->identity : nullptr;
}

void build(shell_context::labelled_cover& s, QWidget* surface) {
    auto* cover = new QWidget(surface);
    obj_set_ignore_layout(cover);
    box(cover)
        .size(pct(100), pct(100))
        .bg(theme::black, cover_opa)
        .column(0, flex_align::center, flex_align::center);
    auto* label = new QLabel(cover);
    // Plain text, so characters such as "<" in the message are shown and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font_24());
    set_text_color(label, theme::white);
    box(label)
        .size(content, content)
        .pad(label_pad)
        .bg(theme::black)
        .radius(label_radius)
        .border(1, theme::control);
    if (toast_layer* toast = toast_layer_get()) toast->installEventFilter(new stay_in_front(cover));
    input_layer_add(cover); // stays for the rest of the run: nothing behind it acts
    s.cover = cover;
    s.label = label;
}

} // namespace

void identity_message_show(const char* text) {
    shell_context::labelled_cover* s = state();
    if (s == nullptr) return;
    // Without a surface nothing is stored, so a later call tries to build the cover again.
    if (s->cover == nullptr) {
        QWidget* surface = ui_surface();
        if (surface == nullptr) return;
        build(*s, surface);
    }
    s->label->setText(QString::fromUtf8(text));
    s->label->adjustSize();
    s->cover->show();
    s->cover->raise();
}

// The stored pointer is null until the first message is built, so callers must check the result.
QWidget* identity_message() {
    const shell_context::labelled_cover* s = state();
    return s != nullptr ? s->cover.data() : nullptr;
}

QLabel* identity_message_label() {
    const shell_context::labelled_cover* s = state();
    return s != nullptr ? s->label.data() : nullptr;
}

} // namespace vk
