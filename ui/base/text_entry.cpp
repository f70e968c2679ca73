/*
 * Keeps one edit box and one click-catching layer in the current shell context and reuses them
 * while the surface stays the same. Opening places both on the target's window, fills the box and
 * stores the callback with its target, key and flags. Enter, Esc or a click on the layer then
 * leads to commit or cancel, which finish through close_entry: it empties the box, drops the
 * callback and marks the entry closed. Commit copies what it needs out of this shared state first,
 * so the callback runs with the entry already closed.
 */
#include "ui/base/text_entry.h"

#include <QKeyEvent>
#include <QPointer>
#include <algorithm>

#include "ui/base/box.h"
#include "ui/base/click.h"
#include "ui/base/fonts.h"
#include "ui/base/input_gate.h"
#include "ui/base/layer_order.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/shell_context.h"
#include "ui/base/toast.h"
#include "ui/base/ui_surface.h"

namespace vk {

namespace {

constexpr int entry_font_pixels = 24;

// Enter commits and Esc cancels; neither reaches the surface's key handling.
class entry_keys : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true keeps the key from the line edit itself, so Enter does not also emit its
    // returnPressed signal. Both the main and the keypad Enter count.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            text_entry_commit();
            return true;
        case Qt::Key_Escape:
            text_entry_cancel();
            return true;
        default:
            return false;
        }
    }
};

using entry_state = shell_context::text_entry_state;

// The entry of the current shell context, or null without one.
entry_state* state() {
    shell_context* shell = shell_current();
    return shell != nullptr ? &shell->entry : nullptr;
}

void outside_click() {
    const entry_state* s = state();
    if (s != nullptr && (s->flags & text_entry_outside_commits) != 0)
        text_entry_commit();
    else
        text_entry_cancel();
}

QLineEdit* make_box(QWidget* surface) {
    auto* box = new QLineEdit(surface);
    obj_set_ignore_layout(box);
    box->setFont(font_get(entry_font_pixels));
    box->setAlignment(Qt::AlignCenter);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    // The filter is a child of the box, so it lives exactly as long as the box it watches.
    box->installEventFilter(new entry_keys(box));
    // While open the box is the topmost layer: typed keys go to it alone.
    input_layer_add(box, text_entry_cancel);
    box->hide();
    return box;
}

QWidget* make_layer(QWidget* surface) {
    auto* layer = new QWidget(surface);
    obj_set_ignore_layout(layer);
    box(layer).size(pct(100), pct(100));
    on_click(layer, outside_click);
    layer->hide();
    return layer;
}

// The layer and box live on `surface`; a different surface gets new ones.
void ensure_widgets(entry_state& s, QWidget* surface) {
    if (s.box != nullptr && s.box->parentWidget() == surface) return;
    // Deferred: this may run inside the old box's own key handling.
    for (QWidget* old : {static_cast<QWidget*>(s.layer), static_cast<QWidget*>(s.box)}) {
        if (old == nullptr) continue;
        old->hide();
        old->deleteLater();
    }
    s.layer = make_layer(surface);
    s.box = make_box(surface);
}

void close_entry(entry_state& s) {
    // The focus is read before hiding, because Qt moves it on from a widget that gets hidden and
    // the answer would then be false.
    const bool had_focus = s.box != nullptr && s.box->hasFocus();
    if (s.box != nullptr) {
        s.box->hide();
        s.box->clear();
        s.box->setEchoMode(QLineEdit::Normal);
    }
    if (s.layer != nullptr) s.layer->hide();
    // The surface gets the focus back only if the box held it, so a focus that has since moved
    // elsewhere stays there.
    if (had_focus && s.box->parentWidget() != nullptr) s.box->parentWidget()->setFocus();
    s.done = nullptr;
    s.open = false;
}

QRect target_rect(QWidget* surface, const QWidget* target) {
    // mapTo needs the surface to be the target or one of its ancestors; text_entry_open ensures
    // this by taking the target's window.
    return QRect(target->mapTo(surface, QPoint(0, 0)), target->size());
}

bool is_utf8_continuation(char c) {
    // Continuation bytes have the top bits 10: 0xA9 masks to 0x80 and matches, while the letter
    // 0x41 masks to 0x40 and does not.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string text_entry_clip(const std::string& utf8) {
    size_t end = std::min(utf8.size(), text_entry_max_bytes);
    // utf8[end] is the first byte cut off. If it continues a character, the cut moves back to that
    // character's first byte: with a three-byte character at 254 to 256, end goes from 255 to 254
    // and the whole character is dropped.
    if (end < utf8.size())
        while (end > 0 && is_utf8_continuation(utf8[end]))
            --end;
    std::string out = utf8.substr(0, end);
    out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
    return out;
}

void text_entry_open(text_entry_done done, const QRect* area, QWidget* target, int key,
                     uint16_t flags, const char* initial_text) {
    QWidget* surface = target != nullptr ? target->window() : ui_surface();
    entry_state* open = state();
    // A refused call returns before any state is touched, so an entry that is already open stays
    // as it was.
    if (open == nullptr || surface == nullptr || (area == nullptr && target == nullptr)) return;
    entry_state& s = *open;
    ensure_widgets(s, surface);
    s.layer->show();
    layer_assign(s.layer, surface_layer::entry);
    ui_bring_to_front(s.layer);
    s.box->setGeometry(area != nullptr ? *area : target_rect(surface, target));
    s.box->setEchoMode((flags & text_entry_password) != 0 ? QLineEdit::Password
                                                          : QLineEdit::Normal);
    s.box->setText(QString::fromUtf8(initial_text != nullptr ? initial_text : ""));
    s.box->selectAll();
    // Shown and raised after the layer, so that the box lies above it; beneath it, clicks meant
    // for the box would count as outside clicks.
    s.box->show();
    s.box->raise();
    s.box->setFocus();
    s.done = std::move(done);
    s.target = target;
    s.key = key;
    s.flags = flags;
    s.open = true;
}

void text_entry_commit() {
    entry_state* open = state();
    if (open == nullptr) return;
    entry_state& s = *open;
    // With no entry open, or with the box gone, nothing is delivered and only the cleanup runs.
    if (!s.open || s.box == nullptr) return close_entry(s);
    const std::string text = text_entry_clip(s.box->text().toStdString());
    // Copied because close_entry clears the stored callback.
    const text_entry_done done = s.done;
    QWidget* target = s.target;
    const int key = s.key;
    const uint16_t flags = s.flags;
    // Close first so the callback may open a new entry.
    close_entry(s);
    const bool deliver = !text.empty() || (flags & text_entry_deliver_empty);
    // With flags 0x4003 an empty text is still delivered, with index 3. The text pointer is valid
    // only during the callback, which must copy what it keeps.
    if (done && target != nullptr && deliver)
        done(target, key, static_cast<uint8_t>(flags & 0xFF), text.c_str());
}

void text_entry_cancel() {
    // Does nothing unless an entry is open, so a stray cancel leaves the focus alone.
    if (entry_state* s = state(); s != nullptr && s->open) close_entry(*s);
}

bool text_entry_is_open() {
    const entry_state* s = state();
    return s != nullptr && s->open;
}

QLineEdit* text_entry_box() {
    const entry_state* s = state();
    return s != nullptr ? s->box.data() : nullptr;
}

} // namespace vk
