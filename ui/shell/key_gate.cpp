#include "ui/shell/key_gate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/base/input_gate.h"

namespace vk {

namespace {

bool on_layer(const QWidget* layer, const QWidget* w) {
    return w != nullptr && (w == layer || layer->isAncestorOf(w));
}

bool takes_tab_focus(const QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0;
}

// Tab and Shift+Tab go round the layer's own controls, never to one behind it.
void focus_step(QWidget* layer, bool forward) {
    QWidget* from = layer->window()->focusWidget();
    if (!on_layer(layer, from)) from = layer;
    for (QWidget* w = from;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == from) return;
        if (on_layer(layer, w) && takes_tab_focus(w)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool is_tab(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

bool tab_forward(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier) == 0;
}

// A key press while `layer` covers the page; true when it goes no further.
bool layer_takes(QWidget* layer, const QWidget* receiver, const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        input_layer_escape(layer);
        return true;
    }
    if (is_tab(key)) {
        focus_step(layer, tab_forward(key));
        return true;
    }
    if (input_layer_own_key(layer, key.key())) return true;
    return !on_layer(layer, receiver);
}

} // namespace

key_gate::key_gate(QWidget* window, page_keys keys, QObject* parent)
    : QObject(parent != nullptr ? parent : window), window_(window), keys_(std::move(keys)) {
    qApp->installEventFilter(this);
}

key_gate::~key_gate() {
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool key_gate::in_window(const QWidget* w) const {
    return w != nullptr && window_ != nullptr && (w == window_ || window_->isAncestorOf(w));
}

// A key that a widget does not use passes on to its parents, and each pass
// comes through here again: a key that leaves the layer stops at its edge.
bool key_gate::eventFilter(QObject* watched, QEvent* e) {
    const bool press = e->type() == QEvent::KeyPress;
    if (!press && e->type() != QEvent::ShortcutOverride) return false;
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!in_window(receiver)) return false;
    const auto& key = static_cast<const QKeyEvent&>(*e);
    QWidget* layer = input_layer_top();
    if (layer == nullptr && !input_gate_locked()) return press && keys_ && keys_(key);
    if (!press) {
        // Taken here, so no shortcut runs; the key press itself follows.
        e->accept();
        return true;
    }
    return layer == nullptr || layer_takes(layer, receiver, key);
}

} // namespace vk
