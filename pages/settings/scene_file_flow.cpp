#include "pages/settings/scene_file_flow.h"

#include "model/protocol_engine.h"
#include "model/scene_file.h"
#include "model/scene_file_io.h"
#include "pages/settings/scene_busy.h"
#include "pages/settings/settings_env.h"
#include "platform/scene_file_dialogs.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "ui/ui_tr.h"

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

void scene_file_flow::read_for_preview(int n, std::function<void(const scene_buffer&)> done) {
    if (!transfer_idle()) return;
    preview_done_ = std::move(done);
    jobs_.export_start(n);
    start_steps();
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

void scene_file_flow::show_busy(const std::string& text) {
    const QString shown = preview_done_ ? QStringLiteral("Reading the scene from the mixer...")
                                        : QString::fromStdString(text);
    busy_.hold(scene_busy::transfer, shown, theme::white);
}

void scene_file_flow::hide_busy() {
    busy_.release(scene_busy::transfer);
}

// A preview read says only when it fails: the preview itself follows.
void scene_file_flow::toast(const char* text, uint16_t color, uint32_t duration_ms) {
    if (!preview_done_) {
        toast_show(ui_tr(text), color, duration_ms);
        return;
    }
    if (color != theme::red) return;
    preview_done_ = nullptr;
    toast_show(QStringLiteral("The scene could not be read from the mixer; nothing was recalled"),
               theme::red, duration_ms);
}

// The scene was read; the file is written where the user says.
void scene_file_flow::exported(const std::string& json) {
    if (preview_done_) {
        const scene_import_result read = scene_file_parse(json);
        std::exchange(preview_done_, nullptr)(read.scene);
        return;
    }
    if (env_.dialogs == nullptr) return;
    env_.dialogs->ask_save_path(this, [this, json](const QString& path) { save_to(path, json); });
}

void scene_file_flow::imported() {
    engine_.request_mode_names();
}

} // namespace vk
