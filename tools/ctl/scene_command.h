// The base of the scene commands that move a stored mode through the scene
// transfer jobs: a failure notice ends the run, the job's end finishes it.
#pragma once

#include <QTimer>
#include <memory>

#include "model/scene_jobs.h"
#include "tools/ctl/ctl_command.h"
#include "tools/ctl/ctl_session.h"

namespace vk::ctl {

// Enough for a whole transfer at its slowest pace; the jobs give up by
// themselves after 3 s without an answer.
constexpr int scene_timeout_ms = 20000;

// The scene jobs with the run's session as their user: a failure notice ends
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
    scene_jobs& jobs() { return *jobs_; }

    void notice(const vk::notice& n) override {
        if (n.level == notice::severity::failure)
            session_->fail(exit_timeout, n.text + " (no answer from the mixer)");
    }

private:
    std::unique_ptr<scene_jobs> jobs_;
    QTimer step_timer_;
};

// scene show FILE and scene diff A B (files or mixer mode numbers).
std::unique_ptr<ctl_command> make_scene_show(const std::string& file);
std::unique_ptr<ctl_command> make_scene_diff(const std::string& a, const std::string& b);

} // namespace vk::ctl
