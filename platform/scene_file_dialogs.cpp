/*
 * Builds a fresh Qt file dialog for each request and shows it without blocking. Both ask functions
 * go through make_dialog and then open, which remembers the dialog in current_ and passes the
 * chosen path to the callback later, from the event loop.
 */
#include "platform/scene_file_dialogs.h"

#include <QFileDialog>

namespace vk {

QFileDialog* qt_scene_file_dialogs::make_dialog(bool save) {
    auto* dialog = new QFileDialog(parent_);
    // A closed dialog deletes itself; current_ is a QPointer and becomes null then, so nobody has
    // to reset it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setNameFilters(
        {QString::fromLatin1(scene_file_filter), QString::fromLatin1(all_files_filter)});
    dialog->selectNameFilter(QString::fromLatin1(scene_file_filter));
    if (save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setDefaultSuffix(QString::fromLatin1(scene_file_suffix));
        dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    return dialog;
}

// open() shows the dialog and returns; the choice arrives as a signal.
void qt_scene_file_dialogs::open(QFileDialog* dialog, QObject* context, chosen_fn chosen) {
    // Closing the earlier dialog counts as a cancel, so its callback does not run.
    if (current_ != nullptr) current_->close();
    current_ = dialog;
    // With context as the receiver, Qt drops the connection when that object is destroyed.
    QObject::connect(dialog, &QFileDialog::fileSelected, context,
                     [chosen = std::move(chosen)](const QString& path) {
                         if (!path.isEmpty()) chosen(path);
                     });
    dialog->open();
}

void qt_scene_file_dialogs::ask_save_path(QObject* context, chosen_fn chosen) {
    open(make_dialog(true), context, std::move(chosen));
}

void qt_scene_file_dialogs::ask_open_path(QObject* context, chosen_fn chosen) {
    open(make_dialog(false), context, std::move(chosen));
}

} // namespace vk
