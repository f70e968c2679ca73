// scene show FILE: a scene file as text, one line per parameter.
// scene diff A B: the parameters (and text slots) that differ between two
// scenes, each a file or a mode number read from the mixer; exit code 0 when
// they are equal and 1 when they differ, as diff does.
#include <QTimer>
#include <cstdio>
#include <optional>

#include "base/console_log.h"
#include "model/param_names.h"
#include "model/scene_file.h"
#include "model/scene_file_io.h"
#include "model/table_diff.h"
#include "tools/ctl/ctl_commands.h"
#include "tools/ctl/scene_command.h"

namespace vk::ctl {

namespace {

std::string show_line(uint16_t id, uint16_t raw) {
    char head[32];
    std::snprintf(head, sizeof head, "%4u  %-8s ", id, param_channel_label(id).c_str());
    char tail[16];
    std::snprintf(tail, sizeof tail, "  %5u  ", raw);
    std::string fn = param_function_label(id);
    if (fn.size() < 22) fn.resize(22, ' ');
    return head + fn + tail + param_value_label(id, raw);
}

// Loads a scene file into `scene`; false with the run failed with `code`.
bool load_scene(ctl_session& s, const std::string& file, scene_buffer& scene, int code) {
    scene_import_result result = scene_file_load(file);
    if (!result.ok) {
        s.fail(code, file + ": " + scene_refusal_text(result));
        return false;
    }
    scene = std::move(result.scene);
    return true;
}

class scene_show : public ctl_command {
public:
    explicit scene_show(std::string file) : file_(std::move(file)) {}
    bool needs_link() const override { return false; }

    void prepare(ctl_session& s) override { load_scene(s, file_, scene_, exit_failed); }

    void start(ctl_session& s) override {
        s.print("# scene \"" + scene_.name + "\"");
        for (uint16_t id = 0; id <= param_last_id; ++id)
            s.print(show_line(id, scene_.values[id]));
        s.finish(exit_ok);
    }

private:
    std::string file_;
    scene_buffer scene_;
};

// One side of a diff: a file, or a mode read from the mixer.
struct diff_side {
    std::string file;
    int mode = 0;
    scene_buffer scene;
};

class scene_diff : public scene_command {
public:
    scene_diff(diff_side a, diff_side b) : sides_{std::move(a), std::move(b)} {}

    bool needs_link() const override { return next_mode_side(0).has_value(); }

    void prepare(ctl_session& s) override {
        for (diff_side& side : sides_) {
            // As with diff, 1 means "different": a file that cannot be used is 2.
            if (side.mode == 0 && !load_scene(s, side.file, side.scene, exit_usage)) return;
        }
    }

    void start(ctl_session& s) override {
        // The export prints the scene's text; the diff is the only output.
        log_set_muted(true);
        if (needs_link())
            scene_command::start(s);
        else
            compare(s);
    }

protected:
    void begin(scene_jobs& jobs) override {
        reading_ = *next_mode_side(0);
        jobs.export_start(sides_[reading_].mode);
    }

    void exported(const std::string& json) override {
        scene_import_result result = scene_file_parse(json);
        sides_[reading_].scene = std::move(result.scene);
        const std::optional<size_t> next = next_mode_side(reading_ + 1);
        if (!next) {
            compare(*session_);
            return;
        }
        reading_ = *next;
        // The job ends its export after this call: the next one starts afterwards.
        QTimer::singleShot(0, [this] { jobs().export_start(sides_[reading_].mode); });
    }

private:
    std::optional<size_t> next_mode_side(size_t from) const {
        for (size_t i = from; i < sides_.size(); ++i)
            if (sides_[i].mode != 0) return i;
        return std::nullopt;
    }

    void compare(ctl_session& s) {
        const scene_buffer& a = sides_[0].scene;
        const scene_buffer& b = sides_[1].scene;
        const std::vector<param_change> changes = table_diff(a.values, b.values);
        for (const param_change& c : changes)
            s.print(param_change_text(c) + "  [id " + std::to_string(c.id) + ": " +
                    std::to_string(c.before) + " → " + std::to_string(c.after) + "]");
        int texts = 0;
        for (size_t i = 0; i < a.text.size(); ++i) {
            if (a.text[i] == b.text[i]) continue;
            s.print("text slot " + std::to_string(i) + ": \"" + a.text[i] + "\" → \"" + b.text[i] +
                    "\"");
            ++texts;
        }
        s.finish(changes.empty() && texts == 0 ? exit_ok : exit_failed);
    }

    std::array<diff_side, 2> sides_;
    size_t reading_ = 0;
};

// A mode number 1 ... 16 names a scene on the mixer; anything else a file.
diff_side side_of(const std::string& word) {
    diff_side side;
    int mode = 0;
    std::string ignored;
    if (word.find_first_not_of("0123456789") == std::string::npos &&
        read_mode_number(word, mode, ignored))
        side.mode = mode;
    else
        side.file = word;
    return side;
}

} // namespace

std::unique_ptr<ctl_command> make_scene_show(const std::string& file) {
    return std::make_unique<scene_show>(file);
}

std::unique_ptr<ctl_command> make_scene_diff(const std::string& a, const std::string& b) {
    return std::make_unique<scene_diff>(side_of(a), side_of(b));
}

} // namespace vk::ctl
