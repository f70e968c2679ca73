// Undo and redo in the running program: owns the history of the user's
// changes, makes every input event one user action of the parameter table
// (one step, refused changes redrawn after the handlers ran) and every mouse
// gesture (press to release, handlers of the release included) and every run
// of wheel notches one step, takes Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, keeps the
// undo button of the navigation bar showing what it will undo, records
// confirmed scene recalls, and tells the user what happened (undone, redone,
// refused because someone else changed the parameter since). Writing back a
// recall shows its progress.
#pragma once

#include <QObject>
#include <QTimer>

#include "model/undo_history.h"
#include "platform/surface_application.h"

class QWidget;

namespace vk {

class label_button;
class protocol_engine;
struct app_state;

class undo_controller : public QObject, private input_observer {
public:
    static constexpr int progress_tick_ms = 50;
    // Writes of this many parameters or more show the busy overlay.
    static constexpr size_t progress_threshold = 60;
    // Wheel notches this close together are one step.
    static constexpr int wheel_step_ms = 700;

    undo_controller(param_table& table, protocol_engine& engine, const app_state& state);
    ~undo_controller() override;

    undo_history& history() { return history_; }

    // Hears every input event of the program (the user actions), installs
    // the keys on `window`, and the undo button in the navigation bar's tools
    // when `nav` is not null.
    void attach(QWidget* window, QWidget* nav);
    label_button* button() const { return button_; }

    void undo();
    void redo();
    // The mixer confirmed a recall of mode n: the table still holds the
    // values from before it.
    void recall_confirmed(int mode);
    // A wheel notch is about to turn the encoder: a run of notches is one step.
    void wheel_notch();
    // True while a run of wheel notches is still one open step.
    bool wheel_open() const { return wheel_open_; }

private:
    // input_observer
    void input_begins(const QEvent& e) override;
    void input_ends(const QEvent& e) override;

    bool busy_reading() const;
    void close_wheel();
    void report(const undo_outcome& out, bool undoing);
    void show_progress(size_t total);
    void progress_tick();
    void refresh_button();

    param_table& table_;
    protocol_engine& engine_;
    const app_state& state_;
    undo_history history_;
    label_button* button_ = nullptr;
    QTimer progress_;
    QTimer wheel_;
    bool wheel_open_ = false;
    size_t progress_total_ = 0;
    bool gesture_ = false;
};

} // namespace vk
