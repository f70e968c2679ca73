// The system view (page 15, "set_sys"): the device name, which a click edits
// and sends to the mixer, the buttons of the password, lock and factory-reset
// dialogs, whether a scene call shows its preview first (a setting of this
// program, kept in its settings file), and the versions of this program and
// of the mixer's firmware. The mixer's answers fill the name and the firmware
// version through the setters.
#pragma once

#include <QLabel>
#include <string>

#include "ui/kit/page_view.h"

namespace vk {

class check_box;
class label_button;
struct settings_env;

class system_view : public page_view {
public:
    static constexpr int page = page_set_sys;
    static constexpr const char* name = "set_sys";
    // Longest device name sent, in bytes.
    static constexpr size_t device_name_max = 32;

    system_view(page_services& s, QWidget* host, settings_env& env);

    // Closes the password and factory-reset dialogs, shows the stored recall
    // preview setting and asks the mixer for its name and firmware version.
    void enter() override;

    void set_device_name(const std::string& name);
    void set_firmware_version(const std::string& version);

    QLabel* device_name_field() const { return device_name_; }
    QLabel* firmware_label() const { return firmware_; }
    QLabel* ui_version_label() const { return ui_version_; }
    label_button* password_button() const { return password_; }
    label_button* lock_button() const { return lock_; }
    label_button* reset_button() const { return reset_; }
    check_box* recall_preview_box() const { return recall_preview_; }

private:
    QWidget* add_row(QWidget* column, const char* caption);
    label_button* add_button(QWidget* row, const char* text);
    void build_rows(QWidget* column);
    void edit_device_name();
    void device_name_entered(const std::string& text);
    void recall_preview_clicked();

    settings_env& env_;
    QLabel* device_name_ = nullptr;
    QLabel* ui_version_ = nullptr;
    QLabel* firmware_ = nullptr;
    label_button* password_ = nullptr;
    label_button* lock_ = nullptr;
    label_button* reset_ = nullptr;
    check_box* recall_preview_ = nullptr;
};

} // namespace vk
