// media ls: the depth-first walk of the player's USB disk, one file per line.
#include "model/media/media_folder.h"
#include "model/media/media_link.h"
#include "tools/ctl/ctl_commands.h"
#include "tools/ctl/ctl_session.h"

namespace vk::ctl {

namespace {

// A walk asks for one entry at a time; a large disk takes a while.
constexpr int media_timeout_ms = 60000;

// "/Folder/Sub/name": the folders from below the root down to the file.
std::string file_path(const media_folder& folder, const char* name) {
    std::string path = std::string("/") + name;
    for (const media_folder* f = &folder; f != nullptr && f->parent != nullptr; f = f->parent)
        path = "/" + f->name + path;
    return path;
}

class media_ls : public ctl_command {
public:
    int default_timeout() const override { return media_timeout_ms; }

    void start(ctl_session& s) override {
        media_link& media = s.host()->media();
        media_events events;
        events.file_found = [&s](const media_folder& folder, const char* name, uint32_t, uint16_t,
                                 bool) { s.print(file_path(folder, name)); };
        events.scan_finished = [&s](int, media_scan_reason reason) { finished(s, reason); };
        media.media_set_events(events);
        media.media_scan_start();
    }

private:
    static void finished(ctl_session& s, media_scan_reason reason) {
        switch (reason) {
        case media_scan_done:
            s.finish(exit_ok);
            break;
        case media_scan_no_answer:
            s.fail(exit_timeout, "the media player stopped answering");
            break;
        default:
            s.fail(exit_failed, "the folder walk ended early");
            break;
        }
    }
};

} // namespace

std::unique_ptr<ctl_command> make_media(const command_args& args, std::string& error) {
    if (args.size() != 1 || args[0] != "ls") {
        error = "usage: media ls";
        return nullptr;
    }
    return std::make_unique<media_ls>();
}

} // namespace vk::ctl
