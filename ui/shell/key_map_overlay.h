// The key map overlay (F1): every binding of the key map with what it does,
// in the UI's language, over a dimmed surface. While it shows it is the
// topmost layer (input_gate.h): F1 or Esc closes it, and so does a click
// anywhere on it.
#pragma once

#include <QWidget>

namespace vk {

class key_map_overlay : public QWidget {
public:
    explicit key_map_overlay(QWidget* surface);

    // The rows' key column and text column, in the map's order (for tests).
    QWidget* panel() const { return panel_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void add_row(QWidget* parent, const char* keys, const char* what);

    QWidget* panel_ = nullptr;
};

// Shows the overlay (built afresh, so texts follow the language) or closes it.
void key_map_overlay_toggle();
void key_map_overlay_close();
// The shown overlay, or null.
key_map_overlay* key_map_overlay_shown();

} // namespace vk
