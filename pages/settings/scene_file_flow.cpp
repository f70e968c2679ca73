#include "pages/settings/scene_file_flow.h"

#include <utility>

#include "model/protocol_engine.h"
#include "model/scene_file.h"
#include "model/scene_file_io.h"
#include "pages/settings/scene_busy.h"
#include "pages/settings/settings_env.h"
#include "platform/scene_file_dialogs.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_tr.h"
#include "ui/shell/notice_toast.h"

namespace vk {

scene_file_flow::scene_file_flow(protocol_engine& engine, settings_env& env, scene_busy& busy)
    : engine_(engine), env_(env), busy_(busy), jobs_(engine.transfer(), *env.clock, *this) {
    step_timer_.setInterval(static_cast<int>(scene_step_ms));
    connect(&step_timer_, &QTimer::timeout, this, [this] { step(); });
}

bool scene_file_flow::transfer_idle() {
    if (!jobs_.busy()) return true;
    toast_show(ui_tr(exporting() ? "正在导出, 请稍候!" : "正在导入, 请稍候!"), theme::yellow,
               notice_ms);
    return false;
}

void scene_file_flow::export_from(int n) {
    if (exporting()) return;
    if (!transfer_idle()) return;
    jobs_.export_start(n);
    start_steps();
}

void scene_file_flow::read_for_preview(int n, preview_read read) {
    preview_ = std::move(read);
    if (!jobs_.export_start(n)) {
        preview_ = {};
        return;
    }
    start_steps();
}

void scene_file_flow::cancel_preview() {
    if (!reading_preview()) return;
    preview_ = {};
    jobs_.export_cancel();
}

void scene_file_flow::import_to(int n) {
    if (!transfer_idle() || env_.dialogs == nullptr) return;
    env_.dialogs->ask_open_path(this, [this, n](const QString& path) { load_from(path, n); });
}

void scene_file_flow::start_steps() {
    jobs_.step(); // the first request goes out at once
    if (jobs_.busy()) step_timer_.start();
}

void scene_file_flow::step() {
    jobs_.step();
    if (!jobs_.busy()) step_timer_.stop();
}

// A file that cannot be read or is not a scene file of this mixer says why;
// nothing reaches the mixer then.
void scene_file_flow::load_from(const QString& path, int n) {
    if (!transfer_idle()) return;
    scene_import_result result = scene_file_load(path.toStdString());
    if (!result.ok) {
        const uint32_t ms =
            result.message == scene_msg_not_scene_file ? not_scene_file_ms : refusal_ms;
        toast_show(QString::fromStdString(scene_refusal_text(result)), theme::red, ms, nullptr,
                   true);
        return;
    }
    jobs_.import_start(n, result.scene);
    start_steps();
}

void scene_file_flow::save_to(const QString& path, const std::string& json) {
    const scene_save_result result = scene_file_save(path.toStdString(), json);
    if (!result.ok)
        toast_show(QString::fromStdString(scene_refusal_text(result)), theme::red, file_error_ms,
                   nullptr, true);
}

// A preview read shows its progress in the preview itself.
void scene_file_flow::show_busy(const std::string& text) {
    if (reading_preview()) return;
    busy_.hold(scene_busy::transfer, QString::fromStdString(text), theme::white);
}

void scene_file_flow::hide_busy() {
    busy_.release(scene_busy::transfer);
}

// A preview read hands its failure to the preview instead of a toast.
void scene_file_flow::notice(const vk::notice& n) {
    if (!reading_preview()) {
        toast_show(QString::fromStdString(n.text), notice_color(n.level), n.duration_ms);
        return;
    }
    if (n.level != notice::severity::failure) return;
    const std::function<void()> failed = std::exchange(preview_, {}).failed;
    if (failed) failed();
}

// The scene was read: for a preview it goes to the preview, otherwise the
// file is written where the user says.
void scene_file_flow::exported(const std::string& json) {
    if (reading_preview()) {
        std::exchange(preview_, {}).done(jobs_.buffer());
        return;
    }
    if (env_.dialogs == nullptr) return;
    env_.dialogs->ask_save_path(this, [this, json](const QString& path) { save_to(path, json); });
}

void scene_file_flow::imported() {
    engine_.request_mode_names();
}

} // namespace vk
