// The desktop key map at work: each key press that reaches the page is looked
// up in the key map (ui/shell/key_map.h) and its action runs. The key gate
// (ui/shell/key_gate.h) hands keys over only while nothing covers the page and the
// mixer is not locked. Page keys act on the layer page; on other pages they
// go on to the shown page's own key handling (the input page's Up / Down /
// Enter / Esc).
#pragma once

#include <QObject>
#include <QPointer>

#include "ui/shell/key_map.h"

namespace vk {

struct page_services;
class layer_view;

class key_control : public QObject {
public:
    key_control(QWidget* window, page_services& services);
    ~key_control() override;

    // Runs an action; false when it does not apply to what is shown.
    bool run(key_action action);

private:
    bool handle(int key, Qt::KeyboardModifiers modifiers);
    bool run_on_layer(layer_view& layers, key_action action);
    void choose_tab(int tab);
    void show_layer(int layer);

    QPointer<QWidget> window_;
    page_services& services_;
};

} // namespace vk
