// The recall preview: a dimmed layer over the whole surface with a card that
// lists what calling a stored mode would change, grouped by channel, with
// the count, and two buttons: cancel (nothing is sent) and confirm (the
// recall goes out). It deletes itself when either is pressed.
#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>

#include "model/recall_preview.h"

namespace vk {

class label_button;

class recall_preview_panel : public QWidget {
public:
    static constexpr int card_width = 960;
    static constexpr int card_height = 660;

    recall_preview_panel(QWidget* surface, int mode, const std::string& name,
                         const recall_preview& preview, std::function<void()> confirm);

    QLabel* count_label() const { return count_; }
    QLabel* list_label() const { return list_; }
    label_button* cancel_button() const { return cancel_; }
    label_button* confirm_button() const { return confirm_; }

private:
    QWidget* build_card(int mode, const std::string& name, const recall_preview& preview);
    label_button* add_button(QWidget* row, const char* text);
    void close_with(bool confirmed);

    std::function<void()> on_confirm_;
    QLabel* count_ = nullptr;
    QLabel* list_ = nullptr;
    label_button* cancel_ = nullptr;
    label_button* confirm_ = nullptr;
};

// "3 parameters change on 2 channels".
QString preview_count_text(const recall_preview& preview);
// The preview's lines as shown: a channel heading, then one line per change.
QString recall_preview_text(const recall_preview& preview);

} // namespace vk
