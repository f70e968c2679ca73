// scene export and scene import: one stored mode to or from a scene file,
// through the same transfer jobs and file format as the scenes page.
#include <QTimer>

#include "model/admin_messages.h"
#include "model/scene_file.h"
#include "model/scene_file_io.h"
#include "model/scene_jobs.h"
#include "model/translation.h"
#include "tools/ctl/ctl_commands.h"
#include "tools/ctl/ctl_session.h"

namespace vk::ctl {

namespace {

// Enough for a whole transfer at its slowest pace; the jobs give up by
// themselves after 3 s without an answer.
constexpr int scene_timeout_ms = 20000;

// The scene jobs with the run's session as their user: a failure toast ends
// the run, the end of the job finishes it.
class scene_command : public ctl_command, protected scene_job_sink {
public:
    int default_timeout() const override { return scene_timeout_ms; }

    void start(ctl_session& s) override {
        engine_host& host = *s.host();
        scene_job_sink& sink = *this;
        jobs_ = std::make_unique<scene_jobs>(host.engine().transfer(), host.clock(), sink);
        step_timer_.setInterval(static_cast<int>(scene_step_ms));
        QObject::connect(&step_timer_, &QTimer::timeout, [this] { jobs_->step(); });
        step_timer_.start();
        begin(*jobs_);
        jobs_->step();
    }
    // A reply has just been dispatched: the next request goes out at once.
    void after_step(ctl_session&) override {
        if (jobs_) jobs_->step();
    }

protected:
    virtual void begin(scene_jobs& jobs) = 0;

    void toast(const char* text, uint16_t color, uint32_t) override {
        if (color == color_red)
            session_->fail(exit_timeout, std::string(tr(text)) + " (no answer from the mixer)");
    }

private:
    std::unique_ptr<scene_jobs> jobs_;
    QTimer step_timer_;
};

class scene_export : public scene_command {
public:
    scene_export(int mode, std::string file) : mode_(mode), file_(std::move(file)) {}

protected:
    void begin(scene_jobs& jobs) override { jobs.export_start(mode_); }

    void exported(const std::string& json) override {
        // Written whole or not at all.
        const scene_save_result saved = scene_file_save(file_, json);
        if (!saved.ok) {
            session_->fail(exit_failed, file_ + ": " + scene_refusal_text(saved));
            return;
        }
        session_->finish(exit_ok);
    }

private:
    int mode_;
    std::string file_;
};

class scene_import : public scene_command {
public:
    scene_import(std::string file, int mode) : file_(std::move(file)), mode_(mode) {}

    // The file is read and checked before the link is opened: a refused file
    // never reaches the mixer.
    void prepare(ctl_session& s) override {
        scene_import_result result = scene_file_load(file_);
        if (!result.ok) {
            s.fail(exit_failed, file_ + ": " + scene_refusal_text(result));
            return;
        }
        scene_ = std::move(result.scene);
    }

protected:
    void begin(scene_jobs& jobs) override { jobs.import_start(mode_, scene_); }
    void imported() override { session_->finish(exit_ok); }

private:
    std::string file_;
    int mode_;
    scene_buffer scene_;
};

} // namespace

std::unique_ptr<ctl_command> make_scene(const command_args& args, std::string& error) {
    const char* const usage = "usage: scene export N FILE | scene import FILE N";
    int mode = 0;
    if (args.size() != 3) {
        error = usage;
        return nullptr;
    }
    if (args[0] == "export") {
        if (!read_mode_number(args[1], mode, error)) return nullptr;
        return std::make_unique<scene_export>(mode, args[2]);
    }
    if (args[0] == "import") {
        if (!read_mode_number(args[2], mode, error)) return nullptr;
        return std::make_unique<scene_import>(args[1], mode);
    }
    error = usage;
    return nullptr;
}

} // namespace vk::ctl
