// The file dialogs of the scenes page: where to save an exported scene and
// which scene file to import. They never block: the call returns at once and
// the event loop, with the engine's 20 ms step, keeps running while the
// dialog is open. Tests supply paths through their own implementation.
#pragma once

#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace vk {

// The dialogs' file types.
constexpr char scene_file_filter[] = "SCN Files (*.scn)";
constexpr char all_files_filter[] = "All Files (*)";
constexpr char scene_file_suffix[] = "scn";

class scene_file_dialogs {
public:
    // Receives the chosen path; not called when the user cancels.
    using chosen_fn = std::function<void(const QString& path)>;

    virtual ~scene_file_dialogs() = default;
    // `chosen` runs later, and only while `context` still exists.
    virtual void ask_save_path(QObject* context, chosen_fn chosen) = 0;
    virtual void ask_open_path(QObject* context, chosen_fn chosen) = 0;
};

// Qt's file dialogs, window-modal over `parent`: the save dialog asks before
// it overwrites a file and adds ".scn" to a name without a suffix; the open
// dialog accepts existing files only.
class qt_scene_file_dialogs : public scene_file_dialogs {
public:
    void set_parent(QWidget* parent) { parent_ = parent; }

    void ask_save_path(QObject* context, chosen_fn chosen) override;
    void ask_open_path(QObject* context, chosen_fn chosen) override;

    // The dialog open now, or null.
    QFileDialog* current() const { return current_; }

private:
    QFileDialog* make_dialog(bool save);
    void open(QFileDialog* dialog, QObject* context, chosen_fn chosen);

    QPointer<QWidget> parent_;
    QPointer<QFileDialog> current_;
};

} // namespace vk
