// Export of a stored mode to a scene file and import of a scene file into a
// stored mode, as the scenes page runs them: the transfer jobs stepped every
// 10 ms, the file dialogs, the file on disk, and what the user is told. Only
// one transfer runs at a time: the other button says so and does nothing.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>

#include "model/scene_jobs.h"

namespace vk {

class protocol_engine;
class scene_busy;
struct settings_env;

class scene_file_flow : public QObject, private scene_job_sink {
public:
    static constexpr uint32_t notice_ms = 1500;
    static constexpr uint32_t refusal_ms = 2000;
    static constexpr uint32_t not_scene_file_ms = 1500;
    static constexpr uint32_t file_error_ms = 3000;

    scene_file_flow(protocol_engine& engine, settings_env& env, scene_busy& busy);

    // Reads mode n from the mixer, then asks where to save the file. Does
    // nothing while an export runs.
    void export_from(int n);
    // Asks for a scene file, checks it, then writes it into mode n.
    void import_to(int n);

    // What a preview read hands back: the scene read, or its failure.
    struct preview_read {
        std::function<void(const scene_buffer&)> done;
        std::function<void()> failed;
    };
    // Reads mode n from the mixer for a recall preview and hands it to
    // `read.done` instead of saving a file, or calls `read.failed` when the
    // mixer does not answer. The preview shows its own progress: no busy
    // overlay, no toast. Call only while transfer_idle().
    void read_for_preview(int n, preview_read read);
    // Stops a preview read that still runs; neither callback is called.
    void cancel_preview();

    // True when no transfer runs; otherwise a message says which one.
    bool transfer_idle();
    bool exporting() const { return jobs_.exporting(); }
    bool importing() const { return jobs_.importing(); }

private:
    // scene_job_sink
    void show_busy(const std::string& text) override;
    void hide_busy() override;
    void notice(const vk::notice& n) override;
    void exported(const std::string& json) override;
    void imported() override;

    bool reading_preview() const { return preview_.done != nullptr; }
    void start_steps();
    void step();
    void save_to(const QString& path, const std::string& json);
    void load_from(const QString& path, int n);

    protocol_engine& engine_;
    settings_env& env_;
    scene_busy& busy_;
    scene_jobs jobs_;
    QTimer step_timer_;
    preview_read preview_;
};

} // namespace vk
