// scene export and scene import: one stored mode to or from a scene file,
// through the same transfer jobs and file format as the scenes page.
#include "model/scene_file.h"
#include "model/scene_file_io.h"
#include "tools/ctl/ctl_commands.h"
#include "tools/ctl/ctl_session.h"
#include "tools/ctl/scene_command.h"

namespace vk::ctl {

namespace {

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
    const char* const usage =
        "usage: scene export N FILE | scene import FILE N | scene show FILE | scene diff A B";
    int mode = 0;
    if (args.size() == 2 && args[0] == "show") return make_scene_show(args[1]);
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
    if (args[0] == "diff") return make_scene_diff(args[1], args[2]);
    error = usage;
    return nullptr;
}

} // namespace vk::ctl
