// The recall preview: a dimmed layer over the whole surface with a card for
// calling one stored mode. It opens while the scene is still being read from
// the mixer, then lists what the call would change, grouped by channel, with
// the count. Cancel sends nothing; confirm sends the recall. While the read
// runs, and when it failed, a third button recalls without the preview, so a
// slow or unreadable scene never stands in the way of the call. The panel
// deletes itself when a button is pressed or it is closed.
#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>

#include "model/recall_preview.h"

namespace vk {

class label_button;

struct recall_preview_actions {
    std::function<void()> confirm; // recall after the preview
    std::function<void()> direct;  // recall without the preview
    std::function<void()> cancel;  // nothing is recalled
};

class recall_preview_panel : public QWidget {
public:
    static constexpr int card_width = 960;
    static constexpr int card_height = 660;

    enum class stage { reading, ready, failed };

    recall_preview_panel(QWidget* surface, int mode, const std::string& name,
                         recall_preview_actions actions);

    // The scene was read: the list of changes and the confirm button.
    void show_preview(const recall_preview& preview);
    // The scene could not be read: says so and keeps the direct recall.
    void show_failed();

    stage current_stage() const { return stage_; }
    QLabel* count_label() const { return count_; }
    QLabel* list_label() const { return list_; }
    label_button* cancel_button() const { return cancel_; }
    label_button* direct_button() const { return direct_; }
    label_button* confirm_button() const { return confirm_; }

protected:
    // Closing the panel from outside (a key, the window) is a cancel.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* build_card(int mode, const std::string& name);
    label_button* add_button(QWidget* row, const char* text);
    void show_stage(stage s);
    void close_with(const std::function<void()>& action);

    recall_preview_actions actions_;
    stage stage_ = stage::reading;
    bool closing_ = false;
    QLabel* count_ = nullptr;
    QLabel* list_ = nullptr;
    label_button* cancel_ = nullptr;
    label_button* direct_ = nullptr;
    label_button* confirm_ = nullptr;
};

// "3 parameters change on 2 channels", in the current language.
QString preview_count_text(const recall_preview& preview);
// The preview's lines as shown: a channel heading, then one line per change.
QString recall_preview_text(const recall_preview& preview);

} // namespace vk
