#include "ui/shell/identity_message.h"

#include <QEvent>
#include <QPointer>

#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/input_gate.h"
#include "ui/base/obj_helpers.h"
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
    explicit stay_in_front(QWidget* cover) : QObject(cover), cover_(cover) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ZOrderChange || event->type() == QEvent::Show) cover_->raise();
        return false;
    }

private:
    QWidget* cover_;
};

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
    box(cover)
        .size(pct(100), pct(100))
        .bg(theme::black, cover_opa)
        .column(0, flex_align::center, flex_align::center);
    auto* label = new QLabel(cover);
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
