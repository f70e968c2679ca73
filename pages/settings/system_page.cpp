/*
 * Shows the mixer's identity and the program's own settings as captioned rows, and carries out
 * what is clicked there. enter() asks the engine for the name and versions; the answers come back
 * later as events, which the constructor has connected to the setters. The dialogs and the recall
 * preview setting are reached through the settings record, whose pointer and functions may be
 * empty and are tested at each use. A device name typed here is checked, sent, and only then
 * shown.
 */
#include "pages/settings/system_page.h"

#include "model/admin_messages.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "model/ui_version.h"
#include "pages/settings/settings_env.h"
#include "ui/base/box.h"
#include "ui/base/click.h"
#include "ui/base/elided_label.h"
#include "ui/base/text_entry.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int row_height = 64;
constexpr int caption_width = 160;
constexpr uint16_t row_line = theme::channel_control_border;
constexpr uint32_t notice_ms = 2000;
const std::vector<std::string> system_query = {"DEVNAME", "FW_VER", "FW_BUILD"};
// Shown until the mixer reports its name.
constexpr char default_device_name[] = "VK-M50";

} // namespace

system_view::system_view(page_services& s, QWidget* host, settings_env& env)
    : page_view(s, host), env_(env) {
    auto* column = new QWidget(this);
    box(column).size(pct(50), pct(100)).pad(12).column(4);
    build_rows(column);
    column->show();
    // Connected after build_rows(), since the setters write to labels created there.
    listen(events().device_name, [this](const std::string& n) { set_device_name(n); });
    listen(events().firmware_version, [this](const std::string& v) { set_firmware_version(v); });
}

// Each row follows a thin line: a white caption, then its content.
QWidget* system_view::add_row(QWidget* column, const char* caption) {
    // The line is a box one pixel high whose border fills it.
    box(new QWidget(column)).size(pct(100), 1).border(1, row_line);
    auto* row = new QWidget(column);
    box(row).size(pct(100), row_height).pad(8).row(4, flex_align::start, flex_align::center);
    auto* label = new QLabel(ui_tr(caption), row);
    box(label).size(caption_width, content);
    set_text_color(label, theme::white);
    return row;
}

label_button* system_view::add_button(QWidget* row, const char* text) {
    label_button* b = label_button_default(row, ui_tr(text));
    // The width grows with the row, so two buttons in one row share what the caption leaves.
    box(b).size(grow(), pct(100));
    return b;
}

void system_view::build_rows(QWidget* column) {
    QWidget* name_row = add_row(column, "设备名称:");
    // Names and versions come from the mixer: "…" where they do not fit.
    device_name_ = new elided_label(QString::fromLatin1(default_device_name), name_row);
    box(device_name_).size(grow(), content).pad(4).bg(theme::white).radius(6);
    set_text_color(device_name_, palette::grey_darken_4);
    on_click(device_name_, [this] { edit_device_name(); });

    QWidget* lock_row = add_row(column, "锁定:");
    password_ = add_button(lock_row, "修改密码...");
    lock_ = add_button(lock_row, "锁定");
    QObject::connect(password_, &label_button::clicked, this, [this] {
        // The pointer is read at the click, not when the view is built, so dialogs put into the
        // record later are still found. Without any, the click does nothing.
        if (env_.system != nullptr) env_.system->change_password_open();
    });
    QObject::connect(lock_, &label_button::clicked, this, [this] {
        if (env_.system != nullptr) env_.system->lock_open();
    });

    QWidget* reset_row = add_row(column, "恢复出厂设置:");
    reset_ = add_button(reset_row, "重置");
    // An empty box growing like the button: the reset button gets half of the space and lines up
    // with the ones in the row above.
    box(new QWidget(reset_row)).size(grow(), pct(100));
    QObject::connect(reset_, &label_button::clicked, this, [this] {
        if (env_.system != nullptr) env_.system->factory_reset_open();
    });

    recall_preview_ = new check_box(add_row(column, "调用预览:"), ui_tr("调用前显示将改变的参数"));
    set_text_color(recall_preview_, theme::white);
    QObject::connect(recall_preview_, &check_box::clicked, this,
                     [this] { recall_preview_clicked(); });

    ui_version_ =
        new QLabel(QString::fromStdString(ui_version_of_build()), add_row(column, "UI版本:"));
    set_text_color(ui_version_, theme::white);
    firmware_ = new elided_label(add_row(column, "固件版本:"));
    box(firmware_).size(grow(), content);
    set_text_color(firmware_, theme::white);
}

void system_view::enter() {
    if (env_.system != nullptr) env_.system->close_on_enter();
    // Without a reader the box is checked, which matches the setting's default of on.
    recall_preview_->setChecked(!env_.read_recall_preview || env_.read_recall_preview());
    // Does not wait: until the answers arrive, the labels keep what they last showed.
    services().engine.admin().kv_query(system_query);
}

void system_view::set_device_name(const std::string& name) {
    device_name_->setText(QString::fromStdString(name));
}

void system_view::set_firmware_version(const std::string& version) {
    firmware_->setText(QString::fromStdString(version));
}

// Editing starts from the name on display. The field itself is not touched until
// device_name_entered() has accepted and sent the new text.
void system_view::edit_device_name() {
    const std::string current = device_name_->text().toStdString();
    text_entry_open([this](QWidget*, int, uint8_t, const char* text) { device_name_entered(text); },
                    nullptr, device_name_, -1, text_entry_outside_commits, current.c_str());
}

// A longer name, or one the key=value writer refuses, leaves the field as it was.
void system_view::device_name_entered(const std::string& text) {
    // Counts bytes, not characters. In UTF-8 most Chinese characters take 3 bytes, so ten of them
    // make 30 and pass, while eleven make 33 and are refused.
    if (text.size() > device_name_max) {
        toast_show(ui_tr("设备名称最长32个字节!"), theme::yellow, notice_ms);
        return;
    }
    if (!services().table.edit_allowed()) return; // offline: the message says so
    // The field takes the new name as soon as it is sent, without waiting for the mixer to report
    // it. With any other result it keeps the old one.
    if (services().engine.admin().send_kv_text({{"DEVNAME", text}}) == kv_send_result::sent)
        set_device_name(text);
}

// The setting is this program's own: stored at once, nothing sent. When it
// cannot be stored the box goes back and a message says so.
void system_view::recall_preview_clicked() {
    // The box has already changed when the click is reported, so this is the new state and !on is
    // the one to go back to.
    const bool on = recall_preview_->isChecked();
    // A missing writer is treated like a failed write: the box goes back and the message appears.
    if (env_.write_recall_preview && env_.write_recall_preview(on)) return;
    recall_preview_->setChecked(!on);
    toast_show(ui_tr("无法保存设置!"), theme::red, notice_ms);
}

} // namespace vk
