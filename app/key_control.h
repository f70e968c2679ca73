// The desktop key map at work: reads each key press of the window before any
// widget does, looks it up in the key map (ui/key_map.h) and runs its action.
// Page keys act on the layer page; on other pages they go on to the shown
// page's own key handling as before (the input page's Up / Down / Enter /
// Esc). Keys typed into an open text entry are left alone.
#pragma once

#include <QObject>
#include <QPointer>

#include "ui/key_map.h"

namespace vk {

struct page_services;
class layer_view;

class key_control : public QObject {
public:
    key_control(QWidget* window, page_services& services);
    ~key_control() override;

    // Runs an action; false when it does not apply to what is shown.
    bool run(key_action action);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool handle(int key, Qt::KeyboardModifiers modifiers);
    bool run_on_layer(layer_view& layers, key_action action);
    void choose_tab(int tab);
    void show_layer(int layer);

    QPointer<QWidget> window_;
    page_services& services_;
};

} // namespace vk
