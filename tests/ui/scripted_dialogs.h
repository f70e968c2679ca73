// File dialogs that answer with the paths a test queued, and the toast's
// text, for the settings pages' tests.
#pragma once

#include <QStringList>
#include <QTimer>

#include "platform/scene_file_dialogs.h"
#include "ui/base/toast.h"

namespace vk::test {

// Each question is answered, as soon as the event loop runs, with the next
// queued path; with none queued the user cancelled.
class scripted_dialogs : public scene_file_dialogs {
public:
    QStringList save_paths;
    QStringList open_paths;
    int save_asks = 0;
    int open_asks = 0;

    void ask_save_path(QObject* context, chosen_fn chosen) override {
        ++save_asks;
        answer(context, save_paths, std::move(chosen));
    }
    void ask_open_path(QObject* context, chosen_fn chosen) override {
        ++open_asks;
        answer(context, open_paths, std::move(chosen));
    }

private:
    static void answer(QObject* context, QStringList& paths, chosen_fn chosen) {
        if (paths.isEmpty()) return;
        QTimer::singleShot(0, context,
                           [chosen = std::move(chosen), p = paths.takeFirst()] { chosen(p); });
    }
};

// What the toast shows now; empty when it is hidden.
inline QString toast_text() {
    toast_layer* t = toast_layer_get();
    return t != nullptr && t->isVisible() ? t->label()->text() : QString();
}

} // namespace vk::test
