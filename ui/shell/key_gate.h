// The desktop keys of one window, before any widget or shortcut sees them.
// While the page takes input (input_gate.h) each key press goes to the page's
// key handling first and, when that leaves it, on to the focused control and
// the window. While a layer covers the page the layer takes the keys: Esc runs
// its action, Tab moves the focus among its own controls, a key it handles
// itself is handled, and any other key reaches only a control on the layer.
// Behind the lock without a layer, keys do nothing. No application shortcut
// (undo, redo) acts while the page does not take input.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

namespace vk {

class key_gate : public QObject {
public:
    // Runs a key press meant for the page; true when it was used.
    using page_keys = std::function<bool(const QKeyEvent& key)>;

    // Filters the keys of `window`; owned by `parent` (null: the window).
    key_gate(QWidget* window, page_keys keys, QObject* parent = nullptr);
    ~key_gate() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool in_window(const QWidget* w) const;

    QPointer<QWidget> window_;
    page_keys keys_;
};

} // namespace vk
